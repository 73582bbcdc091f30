#include "output/PrinterSetupDialogs.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <climits>
#include <cstring>

#include "output/ThermalPrint.h"
#include "platform/sink.h"

namespace {

QLineEdit* MakeEdit(QRect geometry, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

void MakeLabel(const QString& text, QRect geometry, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
}

// The framework's exchange of an integer edit: an optional sign and decimal digits between
// blanks, within [minimum, maximum]; otherwise its message, the focus on the edit and false.
bool ReadInteger(QLineEdit* edit, int minimum, int maximum, const QString& message, int* value)
{
    bool ok = false;
    const QString text = edit->text().trimmed();
    const long long number = text.toLongLong(&ok, 10);
    if (!ok || number < minimum || number > maximum) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    *value = int(number);
    return true;
}

const QString kEnterInteger = QStringLiteral("Please enter an integer.");

}  // namespace

// --- printer information -----------------------------------------------------------------------

CPrinterInformationDlg::CPrinterInformationDlg(QWidget* parent) : CDialog(parent)
{
    setLayoutDirection(Qt::LeftToRight);  // English in every language
    setWindowTitle(QStringLiteral("Printer Information"));
    setFixedSize(DialogUnits(0, 0, 118, 63).size());
    MakeLabel(QStringLiteral("Counter"), DialogUnits(14, 21, 26, 8), this);
    m_editCounter = MakeEdit(DialogUnits(46, 19, 30, 12), this);
    m_editCounter->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_btnOK = AddButton(QStringLiteral("OK"), DialogUnits(7, 42, 50, 14));
    m_btnOK->setDefault(true);
    m_btnCancel = AddButton(QStringLiteral("Cancel"), DialogUnits(61, 42, 50, 14));
    connect(m_btnOK, &QPushButton::clicked, this, &CPrinterInformationDlg::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &CPrinterInformationDlg::OnCancel);
}

void CPrinterInformationDlg::OnInitDialog()
{
    WORD counter = 0;
    m_bCounterRead = CThermalPrint().ReadCounter(&counter);
    m_nCounter = counter;
    UpdateData(false);
    if (!m_bCounterRead)
        AfxMessageBox(tr("The counter could not be read from the machine."), MB_OK | MB_ICONEXCLAMATION);
}

bool CPrinterInformationDlg::UpdateData(bool saveAndValidate)
{
    if (!saveAndValidate) {
        m_editCounter->setText(m_bCounterRead ? QString::number(m_nCounter) : QString());
        return true;
    }
    if (!m_bCounterRead && m_editCounter->text().trimmed().isEmpty())
        return true;
    return ReadInteger(m_editCounter, INT_MIN, INT_MAX, kEnterInteger, &m_nCounter);
}

void CPrinterInformationDlg::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

// --- network set-up ----------------------------------------------------------------------------

CSetupNetworkPrinter::CSetupNetworkPrinter(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(tr("Setup Network Printer"));
    setFixedSize(DialogUnits(0, 0, 191, 112).size());
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(DialogUnits(7, 7, 177, 72));

    const int rows[4] = {14, 29, 44, 59};
    const QString labels[4] = {tr("IP Address:"), tr("Subnet Mask:"), tr("Default Gateway:"), tr("Port No:")};
    const int columns[4] = {82, 102, 122, 142};
    for (int row = 0; row < 4; ++row) {
        // Wider than the English copy's 57 units from x 21, for the other languages' labels.
        // As high as the edits beside it, for the marks above Thai letters.
        MakeLabel(labels[row], DialogUnits(11, rows[row], 69, 12), this);
        if (row < 3)
            for (int column = 0; column < 4; ++column)
                m_editBytes[row * 4 + column] = MakeEdit(DialogUnits(columns[column], rows[row], 19, 12), this);
    }
    m_editPort = MakeEdit(DialogUnits(82, rows[3], 30, 12), this);

    m_btnGetCurrentSetting = AddButton(tr("Get Current Setting"), DialogUnits(7, 91, 71, 14));
    m_btnUpdate = AddButton(tr("Update"), DialogUnits(82, 91, 49, 14));
    m_btnExit = AddButton(tr("Exit"), DialogUnits(135, 91, 49, 14));
    connect(m_btnGetCurrentSetting, &QPushButton::clicked, this, &CSetupNetworkPrinter::OnGetCurrentSetting);
    connect(m_btnUpdate, &QPushButton::clicked, this, &CSetupNetworkPrinter::OnUpdate);
    connect(m_btnExit, &QPushButton::clicked, this, &CSetupNetworkPrinter::OnCancel);
}

BYTE* CSetupNetworkPrinter::Byte(int i)
{
    BYTE* blocks[3] = {m_byAddress, m_bySubnetMask, m_byGateway};
    return blocks[i / 4] + i % 4;
}

void CSetupNetworkPrinter::OnInitDialog()
{
    for (int row = 0; row < 3; ++row)
        KeepLeftToRight({m_editBytes + row * 4, m_editBytes + row * 4 + 4});
    m_bSettingRead = 0;
    UpdateData(false);
    EnableControls();
}

bool CSetupNetworkPrinter::UpdateData(bool saveAndValidate)
{
    if (!saveAndValidate) {
        for (int i = 0; i < 12; ++i)
            m_editBytes[i]->setText(m_bSettingRead ? QString::number(*Byte(i)) : QString());
        m_editPort->setText(m_bSettingRead ? QString::number(m_nPort) : QString());
        return true;
    }
    // Read into copies so that a wrong entry leaves every member as it was.
    BYTE bytes[12];
    for (int i = 0; i < 12; ++i) {
        int value = 0;
        if (!ReadInteger(m_editBytes[i], 0, 255, QStringLiteral("Please enter an integer between 0 and 255."), &value))
            return false;
        bytes[i] = BYTE(value);
    }
    int port = 0;
    if (!ReadInteger(m_editPort, INT_MIN, INT_MAX, kEnterInteger, &port))
        return false;
    if (port < 0 || port > 65535) {
        AfxMessageBox(QStringLiteral("Please enter an integer between 0 and 65535."), MB_OK | MB_ICONEXCLAMATION);
        m_editPort->setFocus();
        m_editPort->selectAll();
        return false;
    }
    for (int i = 0; i < 12; ++i)
        *Byte(i) = bytes[i];
    m_nPort = port;
    return true;
}

void CSetupNetworkPrinter::EnableControls()
{
    const bool enable = m_bSettingRead != 0;
    for (QLineEdit* edit : m_editBytes)
        edit->setEnabled(enable);
    m_editPort->setEnabled(enable);
    m_btnUpdate->setEnabled(enable);
}

void CSetupNetworkPrinter::OnGetCurrentSetting()
{
    NetworkSetting record;
    if (!CThermalPrint().GetNetworkSetting(&record))
        return;
    std::memcpy(m_byAddress, record.address, 4);
    std::memcpy(m_bySubnetMask, record.mask, 4);
    std::memcpy(m_byGateway, record.gateway, 4);
    m_nPort = record.port;
    m_bSettingRead = 1;
    UpdateData(false);
    EnableControls();
}

void CSetupNetworkPrinter::OnUpdate()
{
    if (!UpdateData(true))
        return;
    NetworkSetting record;
    std::memcpy(record.address, m_byAddress, 4);
    std::memcpy(record.mask, m_bySubnetMask, 4);
    std::memcpy(record.gateway, m_byGateway, 4);
    record.port = WORD(m_nPort);
    CThermalPrint().SetNetworkSetting(&record);
}

void CSetupNetworkPrinter::OnOK()
{
    if (!m_bSettingRead || UpdateData(true))
        EndDialog(IDOK);
}
