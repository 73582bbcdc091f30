#include <gtest/gtest.h>

#include "app/AppState.h"
#include "app/GlyphoryApp.h"
#include "app/Language.h"
#include "platform/profile.h"
#include "tests/support/TestSupport.h"

namespace {

// Runs start-up in-process for an executable of the given file name in a temporary program folder.
struct Startup : ::testing::Test {
    TempProgramFolder folder;
    QString openedPath;
    bool frameCreated = false;

    BOOL Start(const QString& exeFileName, const QStringList& args = {})
    {
        theApp.m_hooks = {};
        theApp.m_hooks.createMainFrame = [this] { return frameCreated = true; };
        theApp.m_hooks.openDocumentFile = [this](const QString& p) { openedPath = p; };
        theApp.m_strModulePath = folder.Path() + exeFileName;
        return theApp.InitInstance(args);
    }
    void TearDown() override
    {
        theApp.ExitInstance();
        theApp.m_hooks = {};
        theApp.m_strModulePath.clear();
    }
};

TEST_F(Startup, EditionFollowsTheExactFileName)
{
    struct Case {
        const char* name;
        int edition, models;
        double minSize;
        int unit, printQNum;
    } cases[] = {
        {"Glyphory", 1, 24, 8.0, 1, 0},      {"GlyphoryLV", 3, 6, 6.0, 2, 1},
        {"GlyphoryPVN", 4, 29, 8.0, 1, 0},   {"GlyphoryLV.exe", 3, 6, 6.0, 2, 1},
        {"GlyphoryPVN.exe", 4, 29, 8.0, 1, 0}, {"glyphorylv", 1, 24, 8.0, 1, 0},
        {"GlyphoryLV.EXE", 1, 24, 8.0, 1, 0}, {"GlyphoryLV2", 1, 24, 8.0, 1, 0},
        {"Glyphory.exe", 1, 24, 8.0, 1, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start(QString::fromLatin1(c.name))) << c.name;
        EXPECT_EQ(Edition, c.edition) << c.name;
        EXPECT_EQ(StampModelCount, c.models) << c.name;
        EXPECT_EQ(MinimumFontSize, c.minSize) << c.name;
        EXPECT_EQ(AppSettings.UNIT, c.unit) << c.name;
        EXPECT_EQ(Units, c.unit) << c.name;
        EXPECT_EQ(AppSettings.PrintQNum, c.printQNum) << c.name;
        EXPECT_EQ(StampModelTable[StampModelCount - 1].m_nIndex, c.models) << c.name;
        theApp.ExitInstance();
    }
}

TEST_F(Startup, ProgramFolderAndNames)
{
    RenderForProof = 1;
    PurpleInk = 1;
    ASSERT_TRUE(Start("GlyphoryPVN"));
    EXPECT_EQ(BaseFolder, folder.Path());
    EXPECT_TRUE(BaseFolder.endsWith(u'/'));
    EXPECT_EQ(theApp.m_strExeName, "GlyphoryPVN");
    EXPECT_TRUE(frameCreated);
    EXPECT_EQ(RenderForProof, 0);
    EXPECT_EQ(PurpleInk, 0);
}

TEST_F(Startup, LanguageFromLanguageIni)
{
    const LANGID ids[] = {0x0409, 0x040A, 0x0410, 0x040C, 0x0401, 0x041E, 0x0407};
    for (int i = 0; i <= 6; ++i) {
        folder.WriteFile("Language.ini", "[Settings]\r\nLanguage=" + QByteArray::number(i) + "\r\n");
        ASSERT_TRUE(Start("Glyphory"));
        EXPECT_EQ(LanguageIndex, i);
        EXPECT_EQ(CurrentUiLanguage(), ids[i]);
        theApp.ExitInstance();
    }
    folder.WriteFile("Language.ini", "[Settings]\r\nLanguage=9\r\n");
    ASSERT_TRUE(Start("Glyphory"));
    EXPECT_EQ(LanguageIndex, 9);
    EXPECT_EQ(CurrentUiLanguage(), 0x0409);
    theApp.ExitInstance();

    QFile::remove(folder.File("Language.ini"));
    ASSERT_TRUE(Start("Glyphory"));
    EXPECT_EQ(LanguageIndex, 0);
}

TEST_F(Startup, CommandLineAndSplashSwitch)
{
    // The command-line text is one path, its quotes taken off before the document manager sees it.
    struct Case {
        QStringList args;
        const char* opened;
    } cases[] = {
        {{"\"/home/op/My", "face.glf\""}, "/home/op/My face.glf"},
        {{"\"/home/op/a.glf\"", "/print"}, "/home/op/a.glf"},
        {{"/home/op/say", "\"hi\".glf"}, "/home/op/say \"hi"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start("Glyphory", c.args));
        EXPECT_EQ(openedPath, QString::fromUtf8(c.opened));
        EXPECT_TRUE(theApp.m_bShowSplash);
        theApp.ExitInstance();
    }

    openedPath.clear();
    ASSERT_TRUE(Start("Glyphory", {}));
    EXPECT_TRUE(openedPath.isEmpty());

    EXPECT_EQ(StripCommandLineQuotes("\"a.glf\" tail"), "a.glf");
    EXPECT_EQ(StripCommandLineQuotes("a.glf tail"), "a.glf tail");
    EXPECT_EQ(StripCommandLineQuotes("a\"b\"c"), "a\"b");
    for (const char* s : {"/Embedding", "-embedding", "/AUTOMATION", "-Automation"})
        EXPECT_FALSE(ShowSplashForArguments({"x.glf", s})) << s;
    for (const char* s : {"/Embed", "Embedding", "--Automation", "/dde"})
        EXPECT_TRUE(ShowSplashForArguments({s})) << s;
}

TEST_F(Startup, MainFrameFailureEndsStartup)
{
    theApp.m_hooks = {};
    theApp.m_hooks.createMainFrame = [] { return false; };
    theApp.m_strModulePath = folder.Path() + "Glyphory";
    EXPECT_FALSE(theApp.InitInstance({}));
}

TEST_F(Startup, RecentFilesLoadedAndWrittenBack)
{
    Profile().WriteProfileString("Recent File List", "File1", "/a.glf");
    Profile().WriteProfileString("Recent File List", "File2", "/b.glf");
    ASSERT_TRUE(Start("Glyphory"));
    EXPECT_EQ(theApp.m_RecentFiles.Paths(), (QStringList{"/a.glf", "/b.glf"}));
    for (const char* p : {"/c.glf", "/d.glf", "/e.glf", "/b.glf"})
        theApp.m_RecentFiles.Add(p);
    theApp.ExitInstance();
    EXPECT_EQ(Profile().GetProfileString("Recent File List", "File1", ""), "/b.glf");
    EXPECT_EQ(Profile().GetProfileString("Recent File List", "File2", ""), "/e.glf");
    EXPECT_EQ(Profile().GetProfileString("Recent File List", "File4", ""), "/c.glf");
    EXPECT_EQ(Profile().GetProfileString("Recent File List", "File5", "none"), "none");
}

}  // namespace
