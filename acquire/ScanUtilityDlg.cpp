#include "acquire/ScanUtilityDlg.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <algorithm>
#include <cstring>

#include "acquire/ScanSettingsDlg.h"
#include "acquire/StockFiles.h"
#include "app/AppState.h"
#include "app/ImageKitBinding.h"
#include "platform/codepage.h"

CScanUtilityDlg* g_pScanDlg = nullptr;

namespace {

const char* const kEmpty = "";
// The source name's buffer of the scan record, terminator included.
constexpr int kSourceNameSize = 256;

// Entries ordered as a sorted list box orders them: without regard to case.
bool ComesBefore(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

}  // namespace

CScanUtilityDlg::CScanUtilityDlg(QWidget* parent) : CDialog(parent)
{
    setLayoutDirection(Qt::LeftToRight);  // English in every language
    setWindowTitle(QStringLiteral("Scan"));
    setFixedSize(300, 120);
    auto* group = new QGroupBox(QStringLiteral("Scanner"), this);
    group->setGeometry(10, 6, 280, 62);
    m_comboScanner = new QComboBox(this);
    m_comboScanner->setGeometry(22, 30, 256, 26);
    WheelOnlyWithFocus(m_comboScanner);
    AddOkCancelButtons(QStringLiteral("Scan"), 108, 80, &m_btnScan, &m_btnCancel);
}

CScanUtilityDlg::~CScanUtilityDlg() { ReleaseKit(); }

QString CScanUtilityDlg::ScanImagePath() { return WorkFile(QStringLiteral("ScanImage.tif")); }

void CScanUtilityDlg::OnInitDialog()
{
    m_hKeptImage = nullptr;
    m_nScan = IKScanInitialize(this, 1, 0, "Glyphory", "Quarnefold Inc.", "Glyphory", "Glyphory");
    m_bKitStarted = true;
    FillScannerList();
}

void CScanUtilityDlg::FillScannerList()
{
    m_comboScanner->clear();
    char buffer[IK_SCAN_LIST_SIZE] = {};
    int length = 0;
    if (!IKScanList(m_nScan, buffer, &length))
        return;
    buffer[IK_SCAN_LIST_SIZE - 1] = '\0';
    const QString text = codepage::DecodeCp1252(buffer, qsizetype(std::strlen(buffer)));
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return;
    const QString defaultSource = text.left(comma);
    QStringList sources;
    for (const QString& name : text.mid(comma + 1).split(u','))
        if (!name.isEmpty())
            sources << name;
    std::stable_sort(sources.begin(), sources.end(), ComesBefore);
    m_comboScanner->addItems(sources);
    // The first entry that begins with the default source's name, in any case.
    const auto found = std::find_if(sources.cbegin(), sources.cend(), [&](const QString& name) {
        return name.startsWith(defaultSource, Qt::CaseInsensitive);
    });
    m_comboScanner->setCurrentIndex(found == sources.cend() ? -1 : int(found - sources.cbegin()));
}

void CScanUtilityDlg::OnOK()
{
    if (m_comboScanner->count() == 0) {
        AfxMessageBox(tr("No scanner was found."), MB_OK | MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return;
    }
    // A list without a choice: the operator picks a scanner first.
    if (m_comboScanner->currentIndex() < 0) {
        m_comboScanner->setFocus(Qt::OtherFocusReason);
        return;
    }
    EndDialog(Scan() ? IDOK : IDCANCEL);
}

BOOL CScanUtilityDlg::Scan()
{
    if (m_comboScanner->currentIndex() < 0)
        return FALSE;
    const QByteArray name = codepage::EncodeCp1252(m_comboScanner->currentText());
    QFile::remove(ScanImagePath());

    char source[kSourceNameSize] = {};
    std::memcpy(source, name.constData(), std::min<std::size_t>(std::size_t(name.size()), kSourceNameSize - 1));
    // The source's own settings window: a device that does not answer, or Cancel, scans nothing.
    CScanSettingsDlg settings(m_nScan, QByteArray(source), m_comboScanner->currentText(), this);
    if (!settings.Load()) {
        AfxMessageBox(tr("The scanner did not answer."), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (settings.DoModal() != IDOK)
        return FALSE;
    const QByteArray chosen = settings.Settings();
    IKSCANPARAM param {};
    param.wSize = sizeof param;
    param.pszSource = source;
    param.wShowUI = 1;
    param.pszSettings = chosen.constData();

    g_pScanDlg = this;
    const int images = IKScanExec(m_nScan, 0, &param, 0, 0, &CScanUtilityDlg::ScanCallback, 0);
    g_pScanDlg = nullptr;
    if (images <= 0 || !m_hKeptImage) {
        AfxMessageBox(tr("The scanner delivered no picture."), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!SaveKeptImage()) {
        AfxMessageBox(stock::FileFailureText(ScanImagePath()), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

int CScanUtilityDlg::ScanCallback(HIKIMAGE image, int, int, intptr_t)
{
    CScanUtilityDlg* dialog = g_pScanDlg;
    if (!dialog)
        return 0;
    if (dialog->m_hKeptImage)
        IKFreeMemory(dialog->m_hKeptImage);
    dialog->m_hKeptImage = IKCopyImage(image);
    return 1;
}

BOOL CScanUtilityDlg::SaveKeptImage()
{
    if (!m_hKeptImage)
        return FALSE;
    IKIMAGEINFO info {};
    IKGetImageType(m_hKeptImage, &info);
    if (info.wBitCount != 1) {
        HIKIMAGE mono = IKConvertColor(m_hKeptImage, IK_CONVERT_MONO, 0, 0, 128, 0, kEmpty, kEmpty, kEmpty);
        IKFreeMemory(m_hKeptImage);
        m_hKeptImage = mono;
    }
    const BOOL saved = m_hKeptImage && IKTiffFileSave(ScanImagePath(), m_hKeptImage, 0, 0, 0, kEmpty, 1, 0, kEmpty, kEmpty, kEmpty);
    if (m_hKeptImage)
        IKFreeMemory(m_hKeptImage);
    m_hKeptImage = nullptr;
    return saved && QFile::exists(ScanImagePath());
}

void CScanUtilityDlg::OnDestroy() { ReleaseKit(); }

void CScanUtilityDlg::ReleaseKit()
{
    if (m_bKitStarted) {
        m_bKitStarted = false;
        IKScanTerminate(m_nScan);
    }
    if (m_hKeptImage) {
        IKFreeMemory(m_hKeptImage);
        m_hKeptImage = nullptr;
    }
}
