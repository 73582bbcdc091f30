// Machine settings outside a print job, over USB: the print counter, and the machine's own
// network address, subnet mask, gateway and TCP port. A value that was not read from the machine
// shows as an empty field, never as a number.
#pragma once

#include "platform/Dialog.h"
#include "platform/win.h"

class QLineEdit;
class QPushButton;

class CPrinterInformationDlg : public CDialog {
    Q_OBJECT
public:
    enum { IDD = 271, IDC_COUNTER = 1269 };

    explicit CPrinterInformationDlg(QWidget* parent = nullptr);

    void OnOK() override;
    // Between m_nCounter and its edit; reading fails (with the framework's message) on a wrong entry.
    // A counter that was not read shows empty, and an edit left empty then passes.
    bool UpdateData(bool saveAndValidate);

    int m_nCounter = 0;
    int m_bCounterRead = 0;

    QLineEdit* m_editCounter;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

protected:
    void OnInitDialog() override;
};

class CSetupNetworkPrinter : public CDialog {
    Q_OBJECT
public:
    enum {
        IDD = 233,
        IDC_FIRST_EDIT = 1083,  // 1083 to 1094 the address bytes, 1095 the port
        IDC_GET_CURRENT_SETTING = 1101,
        IDC_UPDATE = 1102,
    };

    explicit CSetupNetworkPrinter(QWidget* parent = nullptr);

    void OnGetCurrentSetting();
    void OnUpdate();
    void EnableControls();
    // Enter: checks the entries and closes the dialog without writing; before the settings were
    // read there is nothing to check.
    void OnOK() override;
    // Between the members and the thirteen edits, which stay empty until the settings were read;
    // reading stops at the first wrong entry with the framework's message and the focus on that
    // edit.
    bool UpdateData(bool saveAndValidate);

    int m_bSettingRead = 0;
    BYTE m_byAddress[4] = {};
    BYTE m_bySubnetMask[4] = {};
    BYTE m_byGateway[4] = {};
    int m_nPort = 0;

    QLineEdit* m_editBytes[12];  // 1083 to 1094
    QLineEdit* m_editPort;       // 1095
    QPushButton* m_btnGetCurrentSetting;
    QPushButton* m_btnUpdate;
    QPushButton* m_btnExit;

protected:
    void OnInitDialog() override;

private:
    BYTE* Byte(int i);
};
