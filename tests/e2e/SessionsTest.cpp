// Whole operator sessions with the real program on its own display.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <ostream>

#include "app/CommandIds.h"
#include "app/Settings.h"
#include "app/StampModel.h"
#include "platform/ini.h"
#include "tests/e2e/FaceFiles.h"
#include "tests/e2e/OperatorSession.h"
#include "tests/e2e/ViewSession.h"

namespace {

// The menu bar's captions, which are the left part of the main window's first line.
QRect MenuBarArea(const ScreenWindow& main)
{
    return QRect(main.geometry.x(), main.geometry.y(), 360, 18);
}

int Colours(const QImage& picture)
{
    QSet<QRgb> seen;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            seen.insert(picture.pixel(x, y));
    return int(seen.size());
}

} // namespace

// The Language menu while no document is open: the menus turn German at once and stay German
// at the next start.
TEST_F(OperatorSession, GermanChosenOnTheLanguageMenuStaysAfterARestart)
{
    const QString languageIni = ProgramFolder() + QStringLiteral("Language.ini");

    // What the menu bar looks like when the program starts in German.
    WriteFile(languageIni, "[Settings]\r\nLanguage=6\r\n");
    Start(kStandard);
    ParkMouse();
    Step(QStringLiteral("look at the German menu bar"));
    const QImage german = SteadyPicture(MenuBarArea(MainWindow()));
    Exit();
    QFile::remove(languageIni);

    const int english = Start(kStandard);
    ParkMouse();
    Step(QStringLiteral("look at the English menu bar"));
    const QImage englishBar = SteadyPicture(MenuBarArea(MainWindow(english)));
    EXPECT_NE(englishBar, german);

    Step(QStringLiteral("Language > German, Deutsch"));
    // File, Help, Language; German is the fourth entry.
    Keys(QStringLiteral("alt Right Right Down"));
    WaitForPopup();
    Screenshot(QStringLiteral("language-menu"));
    Keys(QStringLiteral("Down Down Down Return"));
    ParkMouse();
    WaitUntil([&] { return m_desktop->Screenshot().copy(MenuBarArea(MainWindow(english))) == german; }, 10000,
        QStringLiteral("the menu bar to read German"));
    Screenshot(QStringLiteral("german"));
    EXPECT_EQ(
        ini::GetPrivateProfileInt(QStringLiteral("Settings"), QStringLiteral("Language"), 0, languageIni),
        6u);

    Exit(english);
    const int restarted = Start(kStandard);
    ParkMouse();
    Step(QStringLiteral("look at the menu bar after the restart"));
    WaitUntil([&] { return m_desktop->Screenshot().copy(MenuBarArea(MainWindow(restarted))) == german; },
        10000, QStringLiteral("the menu bar to read German after the restart"));
}

// A damaged document on the command line is reported and the program goes on; a second copy of
// the same edition ends at once while the first runs, and another edition runs beside it.
TEST_F(OperatorSession, DamagedDocumentOnTheCommandLineIsReportedAndOneCopyRuns)
{
    QByteArray damaged = FaceFileWithText(QStringLiteral("M60"), QStringLiteral("Approved"));
    damaged.truncate(damaged.size() / 2);
    const QString path = WorkFolder() + QStringLiteral("/damaged.glf");
    WriteFile(path, damaged);

    Launch(kStandard, { path });
    Step(QStringLiteral("the error about the damaged document"));
    const ScreenWindow message = WaitForActiveDialog(QStringLiteral("the program's message box"), 30000);
    EXPECT_EQ(message.title, QLatin1String(kMainTitle));
    // Painted: more than its background.
    EXPECT_GT(Colours(Screenshot(QStringLiteral("error")).copy(message.geometry)), 2);

    Step(QStringLiteral("OK the message"));
    WaitForSplashGone();
    Keys(QStringLiteral("Return"));
    WaitForDialogsGone();
    WaitForMainTitle(QLatin1String(kMainTitle));
    EXPECT_TRUE(Program(0).Running());

    Step(QStringLiteral("start the same edition again"));
    ChildProcess& second = Launch(kStandard);
    WaitUntil([&] { return !second.Running(); }, 30000, QStringLiteral("the second copy to end"));
    EXPECT_EQ(second.ExitCode(), 0);
    EXPECT_TRUE(WindowsOf(1).empty());
    EXPECT_TRUE(Program(0).Running());

    Step(QStringLiteral("the first copy still works: File > New"));
    const unsigned long main = MainWindow().id;
    WaitUntil(
        [&] { return m_desktop->ActiveWindow() == main; }, 10000, QStringLiteral("the main window active"));
    Keys(QStringLiteral("ctrl+n"));
    WaitForActiveWindow(QStringLiteral("Select Item"));
    Keys(QStringLiteral("Escape"));
    WaitForWindowGone(QStringLiteral("Select Item"));

    Start(kLV);
    EXPECT_TRUE(Program(0).Running());
    EXPECT_TRUE(Program(2).Running());
}

// A new user's first document: Save As and Open start in the document folder of the profile,
// which the program makes on first use.
TEST_F(OperatorSession, FirstSaveAndOpenUseTheDocumentFolder)
{
    ASSERT_FALSE(QFileInfo::exists(Home() + QStringLiteral("/Quarnefold")));
    Start(kStandard);

    Step(QStringLiteral("File > New, the first model"));
    Keys(QStringLiteral("ctrl+n"));
    WaitForActiveWindow(QStringLiteral("Select Item"));
    Keys(QStringLiteral("Return"));
    FillStampModelTable(1);
    const QString first = StampModelTable[0].m_strCode;
    WaitForMainTitle(MainTitleWith(first));

    Step(QStringLiteral("File > Save, a name without a folder"));
    Keys(QStringLiteral("ctrl+s"));
    WaitForActiveWindow(QStringLiteral("Save As"));
    Screenshot(QStringLiteral("save-as"));
    Type(QStringLiteral("approved\n"));
    const QString saved = DocumentFolder() + QStringLiteral("/approved.glf");
    WaitForFile(saved);
    WaitForMainTitle(MainTitleWith(QStringLiteral("approved.glf")));
    QString error;
    std::unique_ptr<CStamper> face = ReadFaceFile(saved, &error);
    ASSERT_TRUE(face) << error.toStdString();
    EXPECT_EQ(face->m_strModel, first);
    EXPECT_FALSE(QFileInfo::exists(WorkFolder() + QStringLiteral("/approved.glf")));

    CloseDocument();
    WaitForMainTitle(QLatin1String(kMainTitle));
    // The name alone: the open dialog starts in the document folder.
    OpenDocument(QStringLiteral("approved.glf"));
}

struct EditionRun {
    const char* executable;
    int number;
};

void PrintTo(const EditionRun& edition, std::ostream* out)
{
    *out << edition.executable;
}

// Each edition starts and offers the models of its own table in File > New.
class EditionSession : public OperatorSession, public ::testing::WithParamInterface<EditionRun> {
protected:
    // The new face in the view: its grid at the face's proportions, in the middle of the view.
    void ExpectFaceShown(const StampModelRow& model, int edition)
    {
        Step(QStringLiteral("the face of %1 in the view").arg(QString::fromUtf16(model.code)));
        ParkMouse();
        const int step = DefaultUnit(edition) == 2 ? 254 : 100;
        const FaceMap face = WaitForFace(int(model.widthMm * 100), int(model.heightMm * 100), step);
        EXPECT_NEAR(face.sx / face.sy, 1.0, 0.03);
        const QRect view = ViewArea();
        EXPECT_NEAR(face.Rect().center().x(), view.center().x(), 3);
        EXPECT_NEAR(face.Rect().center().y(), view.center().y(), 3);
    }
};

TEST_P(EditionSession, FileNewOffersTheEditionsModels)
{
    const auto [executable, edition] = GetParam();
    const StampModelRows rows = StampModelRowsForEdition(edition);
    ASSERT_GT(rows.count, 1);
    Start(executable);

    Step(QStringLiteral("File > New, the last model of the list"));
    Keys(QStringLiteral("ctrl+n"));
    WaitForActiveWindow(QStringLiteral("Select Item"));
    Screenshot(QStringLiteral("models"));
    // One step more than the list has rows: the selection stays on the last one.
    for (int i = 0; i < rows.count; ++i)
        Keys(QStringLiteral("Down"));
    Keys(QStringLiteral("Return"));
    const StampModelRow& last = rows.rows[rows.count - 1];
    WaitForMainTitle(MainTitleWith(QString::fromUtf16(last.code)));
    ExpectFaceShown(last, edition);

    Step(QStringLiteral("File > New, the first model"));
    Keys(QStringLiteral("ctrl+n"));
    WaitForActiveWindow(QStringLiteral("Select Item"));
    Keys(QStringLiteral("Return"));
    WaitForMainTitle(MainTitleWith(QString::fromUtf16(rows.rows[0].code)));
    ExpectFaceShown(rows.rows[0], edition);
    Screenshot(QStringLiteral("first-model"));

    Step(QStringLiteral("Show Grid off and on again"));
    const QPoint showGrid = ToolbarButton(ID_SHOW_GRID, QSize(35, 33));
    const StampModelRow& first = rows.rows[0];
    const int step = DefaultUnit(edition) == 2 ? 254 : 100;
    m_desktop->Click(showGrid);
    ParkMouse();
    WaitUntil(
        [&] {
            const QImage shot = m_desktop->Screenshot();
            return !FindFace(shot, WhiteArea(shot, MainWindow().geometry), int(first.widthMm * 100),
                int(first.heightMm * 100), step);
        },
        10000, QStringLiteral("the grid to go"));
    m_desktop->Click(showGrid);
    ParkMouse();
    const FaceMap shown = WaitForFace(int(first.widthMm * 100), int(first.heightMm * 100), step);

    Step(QStringLiteral("Ctrl with the keypad's minus: Zoom Out to 75 %"));
    Keys(QStringLiteral("ctrl+KP_Subtract"));
    WaitUntil(
        [&] {
            const QImage shot = m_desktop->Screenshot();
            const std::optional<FaceMap> face = FindFace(shot, WhiteArea(shot, MainWindow().geometry),
                int(first.widthMm * 100), int(first.heightMm * 100), step);
            return face && std::abs(face->sx - shown.sx * 0.75) < shown.sx * 0.03;
        },
        10000, QStringLiteral("the face at three quarters of its size"));
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionSession,
    ::testing::Values(EditionRun { kStandard, 1 }, EditionRun { kLV, 3 }, EditionRun { kPVN, 4 }),
    [](const auto& info) { return std::string(info.param.executable); });

// Three edits undone and redone with the keyboard; closing with changes asks, and Cancel
// keeps the document.
TEST_F(ViewSession, UndoRedoByKeysAndCancelOnTheSaveQuestionKeepTheDocument)
{
    Start(kStandard);
    NewFace();

    Step(QStringLiteral("three edits: typing a, b, c"));
    Type(QStringLiteral("abc"));
    Step(QStringLiteral("Ctrl+Z twice, Ctrl+Shift+Z once"));
    Keys(QStringLiteral("ctrl+z ctrl+z ctrl+shift+z"));
    const QString path = SaveAs(QStringLiteral("undo.glf"));
    auto text = [](const CStamper& face) {
        QString all;
        for (const CItem* item : face.m_items)
            if (item->m_nKind == kItemText)
                all += ItemText(*item);
        return all;
    };
    std::unique_ptr<CStamper> saved = ReadFaceFile(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(text(*saved), u"ab");

    Step(QStringLiteral("a change"));
    Type(QStringLiteral("d"));
    CloseDocument();
    Step(QStringLiteral("the save question: Cancel"));
    WaitForActiveDialog(QStringLiteral("the question to save the changes"));
    Screenshot(QStringLiteral("question"));
    Keys(QStringLiteral("Escape"));
    WaitForDialogsGone();
    WaitForMainTitle(MainTitleWith(QStringLiteral("undo.glf")));

    Step(QStringLiteral("the document is still open: Ctrl+S saves the change"));
    Keys(QStringLiteral("ctrl+s"));
    WaitForSavedFace(
        path, [&](const CStamper& face) { return text(face) == u"abd"; },
        QStringLiteral("undo.glf holding \"abd\""));
}
