#include "app/GlyphoryApp.h"

#include <QFileInfo>

#include "app/AppState.h"
#include "app/ImageKitBinding.h"
#include "app/Language.h"
#include "platform/ini.h"
#include "platform/instance.h"
#include "platform/profile.h"
#include "platform/sink.h"

CGlyphoryApp theApp;

CGlyphoryApp::CGlyphoryApp()
{
    RenderForOutput = 0;
    RenderPass = 0;
    RenderLabel = 0;
}

bool ShowSplashForArguments(const QStringList& arguments)
{
    for (const QString& a : arguments) {
        if (a.size() < 2 || (a[0] != u'/' && a[0] != u'-'))
            continue;
        QString flag = a.mid(1);
        if (flag.compare(u"Embedding", Qt::CaseInsensitive) == 0 ||
            flag.compare(u"Automation", Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

QString StripCommandLineQuotes(const QString& text)
{
    QString path = text;
    if (path.startsWith(u'"'))
        path.remove(0, 1);
    int last = path.lastIndexOf(u'"');
    if (last >= 0)
        path.truncate(last);
    return path;
}

void CGlyphoryApp::AddStampModel(int index, const QString& code, int shape, int dieOrientation,
                                 double widthMm, double heightMm, int widthDots, int heightDots,
                                 const QString& widthText, const QString& heightText)
{
    if (index < 1 || index > kStampModelSlots)
        return;
    CStampModel& m = StampModelTable[index - 1];
    m.m_nIndex = index;
    m.m_strCode = code;
    m.m_nShape = shape;
    m.m_nDieOrientation = dieOrientation;
    m.m_dWidthMm = widthMm;
    m.m_dHeightMm = heightMm;
    m.m_nWidthDots = widthDots;
    m.m_nHeightDots = heightDots;
    m.m_strWidthInch = widthText;
    m.m_strHeightInch = heightText;
}

BOOL CGlyphoryApp::InitInstance(const QStringList& arguments)
{
    // 1. The display depth is not the program's to change here.

    // 5 (needed by 2). The program folder and the executable's names.
    QString modulePath = m_strModulePath.isEmpty() ? QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()
                                                   : m_strModulePath;
    int slash = modulePath.lastIndexOf(u'/');
    BaseFolder = slash >= 0 ? modulePath.left(slash + 1) : QString();
    m_strExeFileName = slash >= 0 ? modulePath.mid(slash + 1) : modulePath;
    m_strExeName = m_strExeFileName;
    if (int dot = m_strExeName.lastIndexOf(u'.'); dot > 0)
        m_strExeName.truncate(dot);

    // 2. One copy per executable name.
    if (!instance::AcquireInstanceLock(m_strExeName))
        return FALSE;

    // 3. Splash switch.
    m_bShowSplash = ShowSplashForArguments(arguments);
    if (m_hooks.setSplashEnabled)
        m_hooks.setSplashEnabled(m_bShowSplash);

    // 6. Language.
    LanguageIndex = int(ini::GetPrivateProfileInt(QString::fromUtf16(kSectionSettings), QStringLiteral("Language"),
                                                  0, BaseFolder + QString::fromUtf16(kLanguageIni)));
    SetThreadUILanguage(LanguageIdForIndex(LanguageIndex));

    // 7.
    RenderForProof = 0;

    // 8. Profile.
    if (!Profile().IsOpen())
        Profile().SetRegistryKey(QStringLiteral("Quarnefold"), QString::fromUtf16(kApplicationTitle));

    // 9. Imaging kit.
    LoadImageKitLibraries(BaseFolder + QStringLiteral("Lib/"));
    m_bKitLoaded = true;

    // 10. Edition.
    Edition = EditionFromFileName(m_strExeFileName);

    // 11. Settings.
    LoadSettings();
    Units = AppSettings.UNIT;
    PurpleInk = 0;
    MinimumFontSize = MinimumFontSizeForEdition(Edition);
    StampModelCount = StampModelCountForEdition(Edition);

    // 12. Recent files.
    m_RecentFiles.ReadList(Profile());
    m_bRecentLoaded = true;

    // 13. Model table.
    FillStampModelTable(Edition);

    // 14. Document template.
    if (m_hooks.registerDocumentTemplate)
        m_hooks.registerDocumentTemplate();

    // 15. Main frame.
    if (m_hooks.createMainFrame && !m_hooks.createMainFrame())
        return FALSE;

    // 16. No shell command; the main window shows maximized.
    if (m_hooks.showMainFrame)
        m_hooks.showMainFrame();

    // 17. The command line as one document path, its quotes taken off.
    m_lpCmdLine = arguments.join(u' ');
    if (!m_lpCmdLine.isEmpty() && m_hooks.openDocumentFile)
        m_hooks.openDocumentFile(StripCommandLineQuotes(m_lpCmdLine));

    return TRUE;
}

int CGlyphoryApp::ExitInstance()
{
    if (m_bKitLoaded) {
        FreeImageKitLibraries();
        m_bKitLoaded = false;
    }
    if (m_bRecentLoaded) {
        m_RecentFiles.WriteList(Profile());
        m_bRecentLoaded = false;
    }
    if (m_hooks.releaseItemClipboard)
        m_hooks.releaseItemClipboard();
    return 0;
}
