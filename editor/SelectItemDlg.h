// The model picker of File New: one model of the edition's table and an orientation; the result
// is the model code and the face size in millimetres, turned for a portrait choice.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include "model/ModelPicker.h"

class QGroupBox;
class QPushButton;
class QTableWidget;

class CSelectItemDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 163, IDC_LIST_DATA = 1015, IDC_LANDSCAPE = 1016, IDC_PORTRAIT = 1017, IDC_LIST_SHOWN = 1018 };

    explicit CSelectItemDlg(QWidget* parent = nullptr);
    ~CSelectItemDlg() override;

    // OnInitDialog, then the dialog until OK or Cancel: IDOK (the results are set) or IDCANCEL.
    int DoModal();
    // Fills both lists from the model table in the working unit and the UI language, selects the
    // first row and checks Landscape.
    void OnInitDialog();
    // Takes the row of the selection mark; nothing without one.
    void OnOK();

    QPixmap m_bmpLandscape;  // 20 x 10
    QPixmap m_bmpPortrait;   // 10 x 20
    QString m_strModel;
    double m_dWidth = 0.0;   // mm
    double m_dHeight = 0.0;

    QTableWidget* m_listShown;  // what the operator sees
    QTableWidget* m_listData;   // never shown: code, size text, width, height, shape per row
    QGroupBox* m_groupOrientation;
    QPushButton* m_btnLandscape;
    QPushButton* m_btnPortrait;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

private:
    void OnItemChangedListShown();
};

// File New's model picker: the dialog above, modal over the active window.
class CSelectItemPicker : public CModelPickerLink {
public:
    bool PickModel(ModelChoice& choice) override;
};
