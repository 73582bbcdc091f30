// The application's commands: File New and Open, the recent files, Configuration, the network
// set-up, the stock titles, the seven languages and the About box.
#include <QFile>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "app/CommandIds.h"
#include "app/DocManager.h"
#include "app/FileDialog.h"
#include "app/GlyphoryApp.h"
#include "app/Language.h"
#include "app/NumberFormat.h"
#include "app/Settings.h"
#include "platform/ini.h"
#include "platform/sink.h"

BOOL CGlyphoryApp::OnCmdMsg(UINT id)
{
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4) {
        OnOpenRecentFile(int(id - ID_FILE_MRU_FILE1));
        return TRUE;
    }
    switch (id) {
    case ID_APP_ABOUT: OnAppAbout(); return TRUE;
    case ID_FILE_NEW: OnFileNew(); return TRUE;
    case ID_FILE_OPEN: OnFileOpen(); return TRUE;
    case ID_CONFIGURATION: OnConfiguration(); return TRUE;
    case ID_SETUP_NETWORK_PRINTER: OnSetupNetworkPrinter(); return TRUE;
    case ID_STOCK_TITLE: OnStockTitle(); return TRUE;
    case ID_LANGUAGE_ENGLISH: OnLanguageEnglish(); return TRUE;
    case ID_LANGUAGE_SPANISH: OnLanguageSpanish(); return TRUE;
    case ID_LANGUAGE_ITALIAN: OnLanguageItalian(); return TRUE;
    case ID_LANGUAGE_FRENCH: OnLanguageFrench(); return TRUE;
    case ID_LANGUAGE_ARABIC: OnLanguageArabic(); return TRUE;
    case ID_LANGUAGE_THAI: OnLanguageThai(); return TRUE;
    case ID_LANGUAGE_GERMAN: OnLanguageGerman(); return TRUE;
    default: return FALSE;
    }
}

BOOL CGlyphoryApp::OnUpdateCmdUI(CCmdUI& ui)
{
    if (ui.m_nID >= ID_FILE_MRU_FILE1 && ui.m_nID <= ID_FILE_MRU_FILE4) {
        ui.Enable(int(ui.m_nID - ID_FILE_MRU_FILE1) < m_RecentFiles.Paths().size());
        return TRUE;
    }
    switch (ui.m_nID) {
    case ID_LANGUAGE_ENGLISH: OnUpdateLanguageEnglish(&ui); return TRUE;
    case ID_LANGUAGE_SPANISH: OnUpdateLanguageSpanish(&ui); return TRUE;
    case ID_LANGUAGE_ITALIAN: OnUpdateLanguageItalian(&ui); return TRUE;
    case ID_LANGUAGE_FRENCH: OnUpdateLanguageFrench(&ui); return TRUE;
    case ID_LANGUAGE_ARABIC: OnUpdateLanguageArabic(&ui); return TRUE;
    case ID_LANGUAGE_THAI: OnUpdateLanguageThai(&ui); return TRUE;
    case ID_LANGUAGE_GERMAN: OnUpdateLanguageGerman(&ui); return TRUE;
    case ID_APP_ABOUT:
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_CONFIGURATION:
    case ID_SETUP_NETWORK_PRINTER:
    case ID_STOCK_TITLE: return TRUE;
    default: return FALSE;
    }
}

int CGlyphoryApp::LanguageChecked(int index)
{
    return LanguageIndex == index ? 1 : 0;
}

void CGlyphoryApp::OnAppAbout()
{
    if (m_hooks.showAboutBox)
        m_hooks.showAboutBox();
}

void CGlyphoryApp::OnFileNew()
{
    DocManager().OnFileNew();
}

void CGlyphoryApp::OnFileOpen()
{
    // Every kind of file that opening takes: documents, and pictures that become a new face.
    CFileDialog dialog(TRUE, QStringLiteral("glf"), QStringLiteral("*.glf"), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       QStringLiteral("GLF file(*.glf)|*.glf|Tiff File (tif;tiff)|*.tif;*.tiff|Bitmap File (bmp)|*.bmp|"
                                      "JPEG File (jpg;jpeg)|*.jpg;*.jpeg||"));
    dialog.m_strInitialDir = ProfileFolderForDialog(AppSettings.FolderGlf);
    if (dialog.DoModal() == IDOK)
        DocManager().OpenDocumentFile(dialog.GetPathName());
}

void CGlyphoryApp::OnOpenRecentFile(int index)
{
    DocManager().OnOpenRecentFile(index);
}

void CGlyphoryApp::OnConfiguration()
{
    if (!m_hooks.runConfigDialog || m_hooks.runConfigDialog() != IDOK)
        return;
    LoadSettings();
    Units = AppSettings.UNIT;
    if (m_hooks.refreshUnitFields)
        m_hooks.refreshUnitFields();
}

void CGlyphoryApp::OnSetupNetworkPrinter()
{
    if (m_hooks.runSetupNetworkPrinter)
        m_hooks.runSetupNetworkPrinter();
}

void CGlyphoryApp::OnStockTitle()
{
    StockTitleChoice choice;
    if (!m_hooks.runStockTitle || !m_hooks.runStockTitle(choice))
        return;
    if (choice.m_strModel.contains(u'/') || choice.m_strNumber.contains(u'/'))
        return;
    // The copy is made in a folder of its own, so that no file of the document folder is replaced
    // or deleted; the face is then named as if it had been opened there.
    const QString name = choice.m_strModel + u'_' + choice.m_strNumber + QStringLiteral(".bmp");
    QTemporaryDir work;
    const QString copy = work.filePath(name);
    QFile::copy(choice.m_strPath, copy);
    if (CDocument* document = DocManager().OpenDocumentFile(copy, FALSE))
        document->SetPathName(AppSettings.FolderGlf + u'/' + name, FALSE);
    QFile::remove(copy);
}

void CGlyphoryApp::SetLanguage(int index)
{
    LanguageIndex = index;
    ini::WritePrivateProfileString(QString::fromUtf16(kSectionSettings), QStringLiteral("Language"),
                                   FormatInteger(index), BaseFolder + QString::fromUtf16(kLanguageIni));
    SetThreadUILanguage(LanguageIdForIndex(index));
    if (m_hooks.reloadLanguageResources)
        m_hooks.reloadLanguageResources();
}
