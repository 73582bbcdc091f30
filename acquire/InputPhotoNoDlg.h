// The receipt-number dialog of the photo download: four groups of at most 4 characters, joined
// without separator; the focus moves on when a group is full.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class CInputPhotoNoDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 241, IDC_RECEIPT_PART1 = 1119, IDC_RECEIPT_PART2 = 1120, IDC_RECEIPT_PART3 = 1121,
           IDC_RECEIPT_PART4 = 1122 };
    static constexpr int kGroups = 4;
    static constexpr int kGroupLength = 4;

    explicit CInputPhotoNoDlg(QWidget* parent = nullptr);
    ~CInputPhotoNoDlg() override;

    // The groups shown, then the dialog until OK or Cancel (through the installed runner).
    int DoModal();
    // Controls to members (save) or members to controls.
    void DoDataExchange(bool save);
    void OnOK();
    void OnChangeReceiptPart1();
    void OnChangeReceiptPart2();
    void OnChangeReceiptPart3();
    void OnChangeReceiptPart4();

    QString m_strReceiptPart[kGroups];
    QString m_strReceiptNumber;

    QLineEdit* m_editPart[kGroups];
    QLabel* m_label;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

private:
    void MoveFocusWhenFull(int group);
};

// Runs the dialog for the operator: IDOK after OnOK, or IDCANCEL. Tests install their own.
class ReceiptDialogRunner {
public:
    virtual ~ReceiptDialogRunner() = default;
    virtual int Run(CInputPhotoNoDlg& dialog) = 0;
};

// Installs runner (nullptr restores the modal dialog); returns the previous one.
ReceiptDialogRunner* SetReceiptDialogRunner(ReceiptDialogRunner* runner);
