// The Configuration dialog: the three working folders, the unit, the model code on the index
// label, the default font, the machine's address and port in IP.ini, and the machine's thermal
// head resistance, which its own buttons read and write at once.
#pragma once

#include <QString>

#include "platform/Dialog.h"
#include "platform/win.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CConfigDlg : public CDialog {
    Q_OBJECT
public:
    enum {
        IDD = 168,
        IDC_FOLDER_GLF = 1018,
        IDC_FOLDER_IMAGE = 1019,
        IDC_FOLDER_JPEG = 1020,
        IDC_BROWSE_GLF = 1021,
        IDC_BROWSE_IMAGE = 1022,
        IDC_BROWSE_JPEG = 1023,
        IDC_IP1 = 1083,  // to 1086
        IDC_PORT = 1095,
        IDC_PRINT_QNUM = 1113,
        IDC_GET_HEAD_RESISTANCE = 1115,
        IDC_UPDATE_HEAD_RESISTANCE = 1116,
        IDC_HEAD_RESISTANCE = 1117,
        IDC_UNIT_MM = 1127,
        IDC_UNIT_INCH = 1128,
        IDC_DEFAULT_FONT = 1135,
    };

    explicit CConfigDlg(QWidget* parent = nullptr);

    // Between the members and the controls, in the resource's order. Reading stops at the first
    // wrong entry with the framework's message and the focus on it; the fields before it are read.
    bool UpdateData(bool saveAndValidate);
    void FillFontList();

    void OnBrowseGlf();
    void OnBrowseImage();
    void OnBrowseJpeg();
    void OnGetHeadResistance();
    void OnUpdateHeadResistance();
    // Writes the profile and IP.ini and ends with IDOK; a wrong entry keeps the dialog open.
    void OnOK() override;

    BYTE m_byIP[4] = {};
    int m_nPort = 0;
    QString m_strFolderGlf;
    QString m_strFolderImage;
    int m_nHeadResistance = 2000;
    int m_bPrintQNum = 0;
    QString m_strFolderJPEG;

    QLineEdit* m_editFolderGlf;
    QLineEdit* m_editFolderImage;
    QLineEdit* m_editFolderJPEG;
    QRadioButton* m_radioMm;
    QRadioButton* m_radioInch;
    QCheckBox* m_checkPrintQNum;
    QComboBox* m_comboFont;
    QLineEdit* m_editIP[4];
    QLineEdit* m_editPort;
    QLineEdit* m_editHeadResistance;
    QPushButton* m_btnGet;
    QPushButton* m_btnUpdate;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

protected:
    void OnInitDialog() override;

private:
    // The browser for one folder; a chosen folder goes into its member and its edit only.
    void Browse(const QString& title, QString& folder, QLineEdit* edit);
    // The head resistance's edit from its member, the other fields as they are.
    void ShowHeadResistance();
    void EnableHeadResistance(bool enable);
};
