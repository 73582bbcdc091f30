#include "editor/ConfigDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <climits>

#include "app/AppState.h"
#include "app/BrowseForFolder.h"
#include "app/NumberFormat.h"
#include "app/Settings.h"
#include "editor/FontList.h"
#include "output/ThermalPrint.h"
#include "platform/ini.h"
#include "platform/profile.h"
#include "platform/sink.h"

namespace {

constexpr int kHeadResistanceMin = 1760;
constexpr int kHeadResistanceMax = 2640;

QLineEdit* MakeEdit(QWidget* parent, QRect geometry, Qt::Alignment alignment)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setAlignment(alignment | Qt::AlignVCenter);
    return edit;
}

void MakeGroup(QWidget* parent, const QString& title, QRect geometry)
{
    auto* group = new QGroupBox(title, parent);
    group->setGeometry(geometry);
    group->lower();
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// The framework's reading of an integer: blanks around an optional sign and decimal digits.
bool ParseInteger(const QString& text, int* value)
{
    const QString t = text.trimmed();
    bool ok = false;
    const long long number = t.toLongLong(&ok, 10);
    if (!ok || number < INT_MIN || number > INT_MAX)
        return false;
    *value = int(number);
    return true;
}

// Shows the framework's message for edit and puts the focus on it.
bool Refuse(QLineEdit* edit, const QString& message)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    edit->setFocus();
    edit->selectAll();
    return false;
}

QString RangeMessage(int minimum, int maximum)
{
    return QStringLiteral("Enter an integer between %1 and %2.").arg(minimum).arg(maximum);
}

}  // namespace

CConfigDlg::CConfigDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(tr("Configuration"));
    setFixedSize(DialogUnits(0, 0, 169, 276).size());

    MakeGroup(this, tr("Folder"), DialogUnits(7, 7, 155, 62));
    // The folder labels end where the edits begin, wide enough for every language's word.
    MakeLabel(this, tr("Glf:"), DialogUnits(9, 19, 35, 8), Qt::AlignRight);
    m_editFolderGlf = MakeEdit(this, DialogUnits(45, 17, 96, 14), Qt::AlignLeft);
    QPushButton* browseGlf = AddButton(QStringLiteral("..."), DialogUnits(141, 17, 16, 14));
    MakeLabel(this, tr("Image:"), DialogUnits(9, 35, 35, 8), Qt::AlignRight);
    m_editFolderImage = MakeEdit(this, DialogUnits(45, 33, 96, 14), Qt::AlignLeft);
    QPushButton* browseImage = AddButton(QStringLiteral("..."), DialogUnits(141, 33, 16, 14));
    MakeLabel(this, tr("JPEG:"), DialogUnits(9, 51, 35, 8), Qt::AlignRight);
    m_editFolderJPEG = MakeEdit(this, DialogUnits(45, 49, 96, 14), Qt::AlignLeft);
    QPushButton* browseJpeg = AddButton(QStringLiteral("..."), DialogUnits(141, 49, 16, 14));

    MakeGroup(this, tr("Units"), DialogUnits(7, 77, 73, 28));
    m_radioMm = new QRadioButton(tr("mm"), this);
    m_radioMm->setGeometry(DialogUnits(13, 89, 27, 10));
    m_radioInch = new QRadioButton(tr("inch"), this);
    m_radioInch->setGeometry(DialogUnits(41, 89, 36, 10));
    MakeGroup(this, QString(), DialogUnits(82, 77, 80, 28));
    m_checkPrintQNum = new QCheckBox(tr(" Print item code on\n Impression Label."), this);
    m_checkPrintQNum->setGeometry(DialogUnits(88, 85, 70, 17));

    MakeGroup(this, tr("Default Font"), DialogUnits(7, 112, 155, 28));
    m_comboFont = new QComboBox(this);
    m_comboFont->setGeometry(DialogUnits(18, 123, 132, 12));
    WheelOnlyWithFocus(m_comboFont);

    MakeGroup(this, tr("Ethernet"), DialogUnits(7, 148, 155, 43));
    MakeLabel(this, tr("IP Address:"), DialogUnits(11, 157, 57, 12), Qt::AlignRight);  // room for Thai marks
    for (int i = 0; i < 4; ++i)
        m_editIP[i] = MakeEdit(this, DialogUnits(71 + 20 * i, 158, 19, 12), Qt::AlignHCenter);
    MakeLabel(this, tr("Port No:"), DialogUnits(11, 174, 57, 8), Qt::AlignRight);
    m_editPort = MakeEdit(this, DialogUnits(71, 173, 30, 12), Qt::AlignHCenter);

    MakeGroup(this, tr("Thermal Head Resistance"), DialogUnits(7, 203, 155, 40));
    m_editHeadResistance = MakeEdit(this, DialogUnits(22, 220, 40, 14), Qt::AlignHCenter);
    m_btnGet = AddButton(tr("Get"), DialogUnits(66, 220, 31, 14));
    m_btnUpdate = AddButton(tr("Update"), DialogUnits(98, 220, 49, 14));

    m_btnOK = AddButton(tr("OK"), DialogUnits(7, 250, 98, 19));
    m_btnOK->setDefault(true);
    m_btnCancel = AddButton(tr("Cancel"), DialogUnits(109, 250, 53, 19));

    connect(browseGlf, &QPushButton::clicked, this, &CConfigDlg::OnBrowseGlf);
    connect(browseImage, &QPushButton::clicked, this, &CConfigDlg::OnBrowseImage);
    connect(browseJpeg, &QPushButton::clicked, this, &CConfigDlg::OnBrowseJpeg);
    connect(m_btnGet, &QPushButton::clicked, this, &CConfigDlg::OnGetHeadResistance);
    connect(m_btnUpdate, &QPushButton::clicked, this, &CConfigDlg::OnUpdateHeadResistance);
    connect(m_btnOK, &QPushButton::clicked, this, &CConfigDlg::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &CConfigDlg::OnCancel);
}

void CConfigDlg::OnInitDialog()
{
    KeepLeftToRight({m_editIP, m_editIP + 4});
    m_strFolderGlf = AppSettings.FolderGlf;
    m_strFolderImage = AppSettings.FolderImage;
    m_strFolderJPEG = AppSettings.FolderJPEG;
    (AppSettings.UNIT == 1 ? m_radioMm : m_radioInch)->setChecked(true);
    m_bPrintQNum = AppSettings.PrintQNum;
    FillFontList();
    m_byIP[0] = NetworkSettings.IP1;
    m_byIP[1] = NetworkSettings.IP2;
    m_byIP[2] = NetworkSettings.IP3;
    m_byIP[3] = NetworkSettings.IP4;
    m_nPort = NetworkSettings.PortNo;
    UpdateData(false);
    EnableHeadResistance(false);
}

void CConfigDlg::FillFontList()
{
    ::FillFontList(m_comboFont);
}

bool CConfigDlg::UpdateData(bool saveAndValidate)
{
    if (!saveAndValidate) {
        for (int i = 0; i < 4; ++i)
            m_editIP[i]->setText(FormatInteger(m_byIP[i]));
        m_editPort->setText(FormatInteger(m_nPort));
        m_editFolderGlf->setText(m_strFolderGlf);
        m_editFolderImage->setText(m_strFolderImage);
        ShowHeadResistance();
        m_checkPrintQNum->setChecked(m_bPrintQNum != 0);
        m_editFolderJPEG->setText(m_strFolderJPEG);
        return true;
    }
    const QString notInteger = QStringLiteral("Enter an integer.");
    for (int i = 0; i < 4; ++i) {
        int value = 0;
        if (!ParseInteger(m_editIP[i]->text(), &value))
            return Refuse(m_editIP[i], notInteger);
        if (value < 0 || value > 255)
            return Refuse(m_editIP[i], RangeMessage(0, 255));
        m_byIP[i] = BYTE(value);
    }
    if (!ParseInteger(m_editPort->text(), &m_nPort))
        return Refuse(m_editPort, notInteger);
    if (m_nPort < 0 || m_nPort > 65535)
        return Refuse(m_editPort, RangeMessage(0, 65535));
    m_strFolderGlf = m_editFolderGlf->text();
    m_strFolderImage = m_editFolderImage->text();
    // The head resistance is a value only between a Get that read one and its Update.
    if (m_editHeadResistance->isEnabled()) {
        if (!ParseInteger(m_editHeadResistance->text(), &m_nHeadResistance))
            return Refuse(m_editHeadResistance, notInteger);
        if (m_nHeadResistance < kHeadResistanceMin || m_nHeadResistance > kHeadResistanceMax)
            return Refuse(m_editHeadResistance, RangeMessage(kHeadResistanceMin, kHeadResistanceMax));
    }
    m_bPrintQNum = m_checkPrintQNum->isChecked() ? 1 : 0;
    m_strFolderJPEG = m_editFolderJPEG->text();
    return true;
}

void CConfigDlg::Browse(const QString& title, QString& folder, QLineEdit* edit)
{
    QString displayName;
    const QString chosen = BrowseForFolder(title, &displayName, this, folder);
    if (chosen.isEmpty())
        return;
    // Only the chosen folder changes: what was typed into the other fields stays.
    folder = chosen;
    edit->setText(folder);
}

void CConfigDlg::OnBrowseGlf() { Browse(QStringLiteral("Glf"), m_strFolderGlf, m_editFolderGlf); }
void CConfigDlg::OnBrowseImage() { Browse(tr("Image"), m_strFolderImage, m_editFolderImage); }
void CConfigDlg::OnBrowseJpeg() { Browse(QStringLiteral("JPEG"), m_strFolderJPEG, m_editFolderJPEG); }

void CConfigDlg::ShowHeadResistance()
{
    m_editHeadResistance->setText(FormatInteger(m_nHeadResistance));
}

void CConfigDlg::EnableHeadResistance(bool enable)
{
    m_editHeadResistance->setEnabled(enable);
    m_btnUpdate->setEnabled(enable);
}

void CConfigDlg::OnGetHeadResistance()
{
    m_nHeadResistance = CThermalPrint().GetHeadResistance();
    ShowHeadResistance();
    // A Get that read nothing leaves no value to check or send, whatever an earlier Get read.
    EnableHeadResistance(m_nHeadResistance > 0);
}

void CConfigDlg::OnUpdateHeadResistance()
{
    const int kept = m_nHeadResistance;
    const bool read = UpdateData(true);
    if (m_nHeadResistance < kHeadResistanceMin || m_nHeadResistance > kHeadResistanceMax) {
        m_nHeadResistance = kept;
        ShowHeadResistance();
        return;
    }
    // A wrong entry elsewhere has been reported; nothing is sent then.
    if (!read)
        return;
    const BOOL sent = CThermalPrint().SetHeadResistance(WORD(m_nHeadResistance));
    AfxMessageBox(sent ? QStringLiteral("result : successful") : QStringLiteral("result : failed"), MB_OK);
    EnableHeadResistance(false);
}

void CConfigDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    const QString settings = QString::fromUtf16(kSectionSettings);
    ProfileStore& profile = Profile();
    profile.WriteProfileString(settings, QString::fromUtf16(kKeyFolderGlf), m_strFolderGlf);
    profile.WriteProfileString(settings, QString::fromUtf16(kKeyFolderImage), m_strFolderImage);
    profile.WriteProfileString(settings, QString::fromUtf16(kKeyFolderJPEG), m_strFolderJPEG);
    if (m_radioMm->isChecked())
        profile.WriteProfileInt(settings, QString::fromUtf16(kKeyUnit), 1);
    else if (m_radioInch->isChecked())
        profile.WriteProfileInt(settings, QString::fromUtf16(kKeyUnit), 2);
    profile.WriteProfileInt(settings, QString::fromUtf16(kKeyPrintQNum), m_bPrintQNum);
    profile.WriteProfileString(settings, QString::fromUtf16(kKeyDefaultFont), m_comboFont->currentText());

    const QString ipIni = BaseFolder + QString::fromUtf16(kIpIni);
    const char* keys[] = {"IP1", "IP2", "IP3", "IP4"};
    for (int i = 0; i < 4; ++i)
        ini::WritePrivateProfileString(settings, QLatin1String(keys[i]), FormatInteger(m_byIP[i]), ipIni);
    ini::WritePrivateProfileString(settings, QStringLiteral("PortNo"), FormatInteger(m_nPort), ipIni);
    EndDialog(IDOK);
}
