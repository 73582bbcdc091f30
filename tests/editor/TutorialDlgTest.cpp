// The assembly tutorial: its steps, pictures, press count and timer, how it ends, and pictures
// that are missing or damaged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <tuple>
#include <vector>

#include "tests/support/TestSupport.h"
#include "app/AppState.h"
#include "editor/TutorialDlg.h"
#include "tests/support/TestSupport.h"

namespace {

using Step = std::tuple<int, QString, QString, int>;  // step, picture, press count, timer interval

class Tutorial : public ::testing::Test {
protected:
    // The pictures that the build drew into the program folder.
    static void UseProgramPictures() { BaseFolder = QStringLiteral(GLYPHORY_PROGRAM_DIR "/"); }
    static QString Name(const CTutorialDlg& d) { return d.PictureFile().section(u'/', -1); }

    TempProgramFolder folder;  // no pictures in its Bin/
    ScriptedDialogs script;
};

bool IsCountRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

int RedPixels(const QImage& image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.rect().contains(x, y) && IsCountRed(image.pixel(x, y));
    return count;
}

bool AllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return false;
    return true;
}

TEST_F(Tutorial, StepsPicturesCountAndTimerUntilItClosesItself)
{
    std::vector<Step> steps;
    int ended = -1;
    script.answer = [&](QDialog& dialog) {
        auto& d = static_cast<CTutorialDlg&>(dialog);
        for (int tick = 0; ended == -1 && tick < 20; ++tick) {
            steps.emplace_back(d.Step(), Name(d), d.PressCount(), d.TimerInterval());
            ended = EndsWith(d, [&] { d.OnTimer(); });
        }
        EXPECT_EQ(d.TimerInterval(), 0);
        return ended;
    };
    CTutorialDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(ended, IDCANCEL);

    const std::vector<Step> expected = {
        {1, "PM01.bin", "", 1500}, {2, "PM02.bin", "", 1200}, {3, "PM03.bin", "", 1200},
        {4, "PM04.bin", "", 1200}, {5, "PM05.bin", "", 600},  {6, "PM06.bin", "1", 600},
        {7, "PM05.bin", "1", 600}, {8, "PM06.bin", "2", 600}, {9, "PM05.bin", "2", 600},
        {10, "PM06.bin", "3", 600}, {11, "PM05.bin", "3", 600}, {12, "PM06.bin", "4", 600},
        {13, "PM05.bin", "4", 600}, {14, "PM06.bin", "5", 600}, {15, "PM05.bin", "5", 600},
    };
    EXPECT_EQ(steps, expected);
    int total = 0;
    for (const Step& s : steps)
        total += std::get<3>(s);
    EXPECT_EQ(total, 11700);
    EXPECT_EQ(dialog.PictureFile(), folder.File(QStringLiteral("Bin/PM06.bin")));  // step 16, never shown
}

TEST_F(Tutorial, PaintsTheStepsPictureAtTheFrameAndTheCountInRed)
{
    UseProgramPictures();
    script.answer = [&](QDialog& dialog) {
        auto& d = static_cast<CTutorialDlg&>(dialog);
        const QPoint corner = d.PictureCorner();
        const QRect countArea(corner + QPoint(50, 50), QSize(40, 40));
        while (d.Step() <= CTutorialDlg::kLastStep) {
            QImage picture;
            EXPECT_TRUE(picture.load(d.PictureFile(), "BMP")) << d.Step();
            // Every picture fits the frame, and is copied at its own size to the frame's corner.
            EXPECT_EQ(corner, QPoint(0, 53));
            EXPECT_LE(picture.width(), 394);
            EXPECT_LE(picture.height(), 255);
            const QImage client = d.RenderClient();
            const QRect outsideCount(picture.width() / 2, 0, picture.width() / 2, picture.height());
            EXPECT_EQ(client.copy(outsideCount.translated(corner)).convertToFormat(QImage::Format_RGB32),
                      picture.copy(outsideCount).convertToFormat(QImage::Format_RGB32))
                << d.Step();
            EXPECT_EQ(RedPixels(client, countArea) > 20, d.Step() >= 6) << d.Step();
            EXPECT_EQ(RedPixels(client, QRect(QPoint(0, 0), QSize(d.width(), corner.y()))), 0);
            d.OnTimer();
        }
        return d.result();
    };
    CTutorialDlg dialog;
    dialog.DoModal();
}

TEST_F(Tutorial, MissingOrDamagedPicturesLeaveWhiteAndTheSequenceGoesOn)
{
    // PM06 is not a picture at all; the others are missing.
    QDir().mkpath(folder.File(QStringLiteral("Bin")));
    static const char damaged[] = "BM\x10\0\0\0garbage";
    folder.WriteFile(QStringLiteral("Bin/PM06.bin"), QByteArray(damaged, sizeof damaged - 1));
    int steps = 0;
    script.answer = [&](QDialog& dialog) {
        auto& d = static_cast<CTutorialDlg&>(dialog);
        int ended = -1;
        while (ended == -1) {
            ++steps;
            EXPECT_TRUE(AllWhite(d.RenderClient())) << d.Step();
            ended = EndsWith(d, [&] { d.OnTimer(); });
        }
        return ended;
    };
    CTutorialDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(steps, 15);
}

TEST_F(Tutorial, EnterDoesNothingWhileCloseAndEscEndItAtOnce)
{
    enum Way { kEnter, kEsc, kClose };
    for (Way way : {kEnter, kEsc, kClose}) {
        int code = 0;
        script.answer = [&](QDialog& dialog) {
            auto& d = static_cast<CTutorialDlg&>(dialog);
            d.OnTimer();
            code = EndsWith(d, [&] {
                if (way == kClose) {
                    d.m_btnClose->click();
                    return;
                }
                QKeyEvent key(QEvent::KeyPress, way == kEnter ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(d.m_btnClose, &key);
            });
            EXPECT_EQ(d.Step(), 2);
            return code == -1 ? EndsWith(d, [&] { d.m_btnClose->click(); }) : code;
        };
        CTutorialDlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(code, way == kEnter ? -1 : IDCANCEL) << way;
        EXPECT_EQ(dialog.TimerInterval(), 0) << way;
    }
}

TEST_F(Tutorial, TheEntryPointShowsItModallyOnTopAndItsTimerRuns)
{
    // The program's own runner: the dialog's real timer moves it on after 1.5 s.
    SetDialogRunner(nullptr);
    int step = 0, interval = 0;
    Qt::WindowFlags flags;
    QString caption;
    QTimer::singleShot(1700, [&] {
        auto* d = qobject_cast<CTutorialDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        step = d->Step();
        interval = d->TimerInterval();
        flags = d->windowFlags();
        caption = d->windowTitle();
        d->m_btnClose->click();
    });
    ShowAssemblyTutorial(nullptr);
    EXPECT_EQ(step, 2);
    EXPECT_EQ(interval, 1200);
    EXPECT_EQ(caption, "Assembly and Ink Absorption");
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    SetDialogRunner(&script);
}

}  // namespace
