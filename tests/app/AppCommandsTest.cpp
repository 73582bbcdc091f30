// The application's commands: File Open's dialog, the recent files, the languages with their
// check marks and Language.ini, the Configuration command's reload, the stock title's copy.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>

#include "app/AppState.h"
#include "app/CommandIds.h"
#include "app/DocManager.h"
#include "app/GlyphoryApp.h"
#include "app/Language.h"
#include "platform/ini.h"
#include "platform/profile.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

// A document that only remembers what it was opened from and whether the file was there.
class OpenedDoc : public CDocument {
public:
    BOOL OnOpenDocument(const QString& path) override
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return FALSE;
        bytes = f.readAll();
        return TRUE;
    }
    QByteArray bytes;
};

struct AppCommands : ::testing::Test {
    TempProgramFolder program;
    DocumentFolder documents;
    RecordingSink sink;
    ScriptedFileDialogs dialogs;
    int reloads = 0;

    void SetUp() override
    {
        theApp.m_hooks = {};
        theApp.m_hooks.reloadLanguageResources = [this] { ++reloads; };
        theApp.m_RecentFiles = RecentFileList(4);
        AppSettings.FolderGlf = documents.Path();
        LanguageIndex = 0;
        Edition = kEditionStandard;
        DocManager().AddDocTemplate(std::make_unique<CDocTemplate>(
            129, QStringLiteral("Glyphory\nGlyphory\nGlyphory\nGLF file(*.glf)\n.glf\nGlyphory.Document\nGlyphory Document"),
            [] { return std::make_unique<OpenedDoc>(); }));
    }
    void TearDown() override
    {
        DocManager().RemoveAllTemplates();
        theApp.m_hooks = {};
        theApp.m_RecentFiles = RecentFileList(4);
        SetThreadUILanguage(0x0409);
        LanguageIndex = 0;
        Units = 1;
    }
    static CCmdUI State(UINT id)
    {
        CCmdUI ui(id);
        ui.m_bEnabled = theApp.OnUpdateCmdUI(ui) ? ui.m_bEnabled : FALSE;
        return ui;
    }
    OpenedDoc* OnlyDocument() const
    {
        std::vector<CDocument*> docs = DocManager().GetDocuments();
        return docs.size() == 1 ? dynamic_cast<OpenedDoc*>(docs[0]) : nullptr;
    }
};

// What Qt's dialog shows of a filter: each description as the filter text writes it, while the
// dialog still filters by the patterns.
TEST(FileDialogFilter, ShowsEachDescriptionAsWrittenAndFiltersByItsPatterns)
{
    const CFileDialog d(TRUE, QStringLiteral("glf"), QStringLiteral("*.glf"), OFN_HIDEREADONLY,
                        QStringLiteral("GLF file(*.glf)|*.glf|Tiff File (tif;tiff)|*.tif;*.tiff||"));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    PrepareFileDialog(dialog, d);
    const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_TRUE(types);
    QStringList shown;
    for (int i = 0; i < types->count(); ++i)
        shown << types->itemText(i);
    EXPECT_EQ(shown, (QStringList{"GLF file(*.glf)", "Tiff File (tif;tiff)"}));
    EXPECT_EQ(dialog.nameFilters(), d.NameFilters());
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.defaultSuffix(), "glf");
}

TEST_F(AppCommands, FileOpenShowsTheDocumentFolderWithAFilterForEveryKindItOpens)
{
    EXPECT_TRUE(theApp.OnCmdMsg(ID_FILE_OPEN));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const CFileDialog& d = dialogs.shown[0];
    EXPECT_TRUE(d.m_bOpenFileDialog);
    EXPECT_EQ(d.m_strDefExt, "glf");
    EXPECT_EQ(d.m_strFileName, "*.glf");
    EXPECT_EQ(d.m_dwFlags, DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    EXPECT_EQ(d.m_strFilter, "GLF file(*.glf)|*.glf|Tiff File (tif;tiff)|*.tif;*.tiff|Bitmap File (bmp)|*.bmp|"
                             "JPEG File (jpg;jpeg)|*.jpg;*.jpeg||");
    // Documents and every picture that opening makes a face of, one filter each, in any case as
    // the dialog matches names.
    const QStringList filters = d.NameFilters();
    ASSERT_EQ(filters.size(), 4);
    const char* const names[][3] = {{"face.glf", "FACE.GLF", nullptr},
                                    {"scan.tif", "scan.tiff", "SCAN.TIF"},
                                    {"logo.bmp", "LOGO.BMP", nullptr},
                                    {"photo.jpg", "photo.jpeg", "PHOTO.JPEG"}};
    for (int f = 0; f < filters.size(); ++f) {
        const QString patterns = filters[f].mid(filters[f].lastIndexOf(u'(') + 1).chopped(1);
        for (const char* name : names[f]) {
            if (!name)
                continue;
            bool matched = false;
            for (const QString& pattern : patterns.split(u' ', Qt::SkipEmptyParts))
                matched = matched
                    || QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                          QRegularExpression::CaseInsensitiveOption)
                           .match(QString::fromLatin1(name))
                           .hasMatch();
            EXPECT_TRUE(matched) << name << " in " << filters[f].toStdString();
        }
    }
    EXPECT_EQ(d.m_strInitialDir, documents.Path());
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 0);  // cancelled

    ASSERT_TRUE(documents.Write("face.glf", "bytes"));
    dialogs.answers = {documents.File("face.glf")};
    theApp.OnCmdMsg(ID_FILE_OPEN);
    ASSERT_TRUE(OnlyDocument());
    EXPECT_EQ(OnlyDocument()->GetPathName(), documents.File("face.glf"));
    EXPECT_EQ(theApp.m_RecentFiles.Paths(), QStringList{documents.File("face.glf")});

    // The recent files: enabled as far as the list goes, and opened by their command.
    EXPECT_TRUE(State(ID_FILE_MRU_FILE1).m_bEnabled);
    EXPECT_FALSE(State(ID_FILE_MRU_FILE1 + 1).m_bEnabled);
    DocManager().CloseAllDocuments();
    EXPECT_TRUE(theApp.OnCmdMsg(ID_FILE_MRU_FILE1));
    EXPECT_TRUE(OnlyDocument());
}

TEST_F(AppCommands, FileOpenAndRecentFilesOpenANameWithDoubleQuotesAsItIs)
{
    ASSERT_TRUE(documents.Write("say \"hi\".glf", "quoted"));
    ASSERT_TRUE(documents.Write("say \"hi", "cut"));
    dialogs.answers = {documents.File("say \"hi\".glf")};
    theApp.OnCmdMsg(ID_FILE_OPEN);
    ASSERT_TRUE(OnlyDocument());
    EXPECT_EQ(OnlyDocument()->bytes, "quoted");
    DocManager().CloseAllDocuments();
    theApp.OnCmdMsg(ID_FILE_MRU_FILE1);
    ASSERT_TRUE(OnlyDocument());
    EXPECT_EQ(OnlyDocument()->GetPathName(), documents.File("say \"hi\".glf"));
    EXPECT_EQ(OnlyDocument()->bytes, "quoted");
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(AppCommands, OpenAndSaveAsStartInTheDocumentFolderMadeOnFirstUse)
{
    const QString folder = documents.File("Quarnefold/Glf");
    AppSettings.FolderGlf = folder;
    theApp.OnCmdMsg(ID_FILE_OPEN);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].m_strInitialDir, folder);
    EXPECT_TRUE(QDir(folder).exists());

    // The framework's Save As of a document without a path.
    QDir(documents.File("Quarnefold")).removeRecursively();
    OpenedDoc untitled;
    EXPECT_FALSE(untitled.DoSave(QString()));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].m_strInitialDir, folder);
    EXPECT_TRUE(QDir(folder).exists());

    // A folder written for another system is no place in the working folder.
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(documents.Path()));
    AppSettings.FolderGlf = QStringLiteral("C:\\Quarnefold\\Glf");
    theApp.OnCmdMsg(ID_FILE_OPEN);
    QDir::setCurrent(working);
    EXPECT_EQ(QDir(documents.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Quarnefold"});
}

TEST_F(AppCommands, LanguagesAreStoredCheckedAndReloaded)
{
    const struct {
        UINT id;
        int index;
        LANGID langid;
    } languages[] = {
        {ID_LANGUAGE_SPANISH, 1, 0x040A}, {ID_LANGUAGE_ITALIAN, 2, 0x0410}, {ID_LANGUAGE_FRENCH, 3, 0x040C},
        {ID_LANGUAGE_ARABIC, 4, 0x0401},  {ID_LANGUAGE_THAI, 5, 0x041E},    {ID_LANGUAGE_GERMAN, 6, 0x0407},
        {ID_LANGUAGE_ENGLISH, 0, 0x0409},
    };
    for (const auto& l : languages) {
        EXPECT_TRUE(theApp.OnCmdMsg(l.id));
        EXPECT_EQ(LanguageIndex, l.index);
        EXPECT_EQ(CurrentUiLanguage(), l.langid);
        EXPECT_EQ(ini::GetPrivateProfileString("Settings", "Language", "", program.File("Language.ini")),
                  QString::number(l.index));
        for (const auto& other : languages) {
            const CCmdUI ui = State(other.id);
            EXPECT_TRUE(ui.m_bEnabled);
            EXPECT_EQ(ui.m_nCheck, other.index == l.index ? 1 : 0) << l.index << " " << other.index;
        }
    }
    EXPECT_EQ(reloads, 7);
    EXPECT_EQ(program.ReadFile("Language.ini"), "[Settings]\r\nLanguage=0\r\n");

    // An index that start-up read but no command has: no check mark anywhere.
    LanguageIndex = 9;
    for (const auto& l : languages)
        EXPECT_EQ(State(l.id).m_nCheck, 0);
}

TEST_F(AppCommands, ConfigurationReloadsTheSettingsOnlyWhenConfirmed)
{
    int refreshes = 0;
    int answer = IDCANCEL;
    theApp.m_hooks.runConfigDialog = [&] {
        Profile().WriteProfileInt("Settings", "UNIT", 2);
        return answer;
    };
    theApp.m_hooks.refreshUnitFields = [&] { ++refreshes; };
    Units = 1;
    theApp.OnCmdMsg(ID_CONFIGURATION);
    EXPECT_EQ(Units, 1);
    EXPECT_EQ(refreshes, 0);
    answer = IDOK;
    theApp.OnCmdMsg(ID_CONFIGURATION);
    EXPECT_EQ(AppSettings.UNIT, 2);
    EXPECT_EQ(Units, 2);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(AppCommands, TheDialogCommandsGoToTheirHooks)
{
    int about = 0, network = 0;
    theApp.m_hooks.showAboutBox = [&] { ++about; };
    theApp.m_hooks.runSetupNetworkPrinter = [&] { ++network; };
    for (UINT id : std::initializer_list<UINT>{ID_APP_ABOUT, ID_SETUP_NETWORK_PRINTER, ID_FILE_NEW, ID_STOCK_TITLE,
                                               ID_CONFIGURATION})
        EXPECT_TRUE(State(id).m_bEnabled) << id;
    EXPECT_FALSE(State(ID_FILE_SAVE).m_bEnabled);  // the document's, not the application's
    EXPECT_FALSE(theApp.OnCmdMsg(ID_FILE_SAVE));
    theApp.OnCmdMsg(ID_APP_ABOUT);
    theApp.OnCmdMsg(ID_SETUP_NETWORK_PRINTER);
    EXPECT_EQ(about, 1);
    EXPECT_EQ(network, 1);
}

TEST_F(AppCommands, AStockTitleOpensAsANewFaceNamedInTheDocumentFolder)
{
    QDir().mkpath(program.File("Bin/Glt/Eng/M61"));
    const QString title = program.File("Bin/Glt/Eng/M61/007_Thank you.glt");
    program.WriteFile("Bin/Glt/Eng/M61/007_Thank you.glt", "BM picture");
    ASSERT_TRUE(documents.Write("M61_007.bmp", "an operator's own file"));
    bool cancel = false;
    theApp.m_hooks.runStockTitle = [&](StockTitleChoice& choice) {
        choice.m_strModel = "M61";
        choice.m_strNumber = "007";
        choice.m_strPath = title;
        return !cancel;
    };

    theApp.OnCmdMsg(ID_STOCK_TITLE);
    OpenedDoc* doc = OnlyDocument();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->bytes, "BM picture");
    EXPECT_EQ(doc->GetPathName(), documents.File("M61_007.bmp"));
    EXPECT_EQ(doc->GetTitle(), "M61_007.bmp");
    // The document folder's file of that name is neither replaced nor deleted, and no copy is left
    // on the recent-file list.
    EXPECT_EQ(documents.Read("M61_007.bmp"), "an operator's own file");
    EXPECT_TRUE(theApp.m_RecentFiles.Paths().isEmpty());
    EXPECT_TRUE(QFile::exists(title));

    DocManager().CloseAllDocuments();
    cancel = true;
    theApp.OnCmdMsg(ID_STOCK_TITLE);
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 0);

    // A number that would lead out of the copy's folder copies and opens nothing.
    theApp.m_hooks.runStockTitle = [&](StockTitleChoice& choice) {
        choice = {"M61", "../../007", title};
        return true;
    };
    theApp.OnCmdMsg(ID_STOCK_TITLE);
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 0);
    EXPECT_TRUE(sink.shown.empty());
}

}  // namespace
