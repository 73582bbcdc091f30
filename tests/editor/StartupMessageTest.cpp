// Start-up with a document on the command line that cannot be opened, with the program's own
// message boxes under the offscreen platform: the splash runs out while the box is open.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "EditorFixture.h"
#include "editor/SplashWnd.h"

namespace {

QMessageBox* OpenBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

TEST(StartupMessage, ABoxOverTheSplashStaysOpenUntilAnsweredWhenTheSplashGoes)
{
    TempProgramFolder program;
    QDir(program.Path()).mkpath("Bin");
    QImage picture(322, 117, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    picture.fill(0);
    ASSERT_TRUE(picture.save(program.File("Bin/Splash.bmp"), "BMP"));
    program.WriteFile("Broken.glf", "garbage");
    RegisterModelClasses();

    // The box is answered only once the splash, open when the box came up, has been deleted.
    MessageSink* recorder = SetMessageSink(nullptr);
    QPointer<QWidget> splash;
    bool splashSeen = false, answeredAfterSplash = false;
    QString text;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMessageBox* box = OpenBox();
        if (!box)
            return;
        if (text.isEmpty()) {
            text = box->text();
            splash = CSplashWnd::s_pInstance;
            splashSeen = splash;
        }
        if (splash)
            return;
        answeredAfterSplash = true;
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    std::unique_ptr<CMainFrame> frame;
    const BOOL started = StartProgram(frame, program.Path() + "Glyphory", {program.File("Broken.glf")});
    poll.stop();
    SetMessageSink(recorder);

    EXPECT_TRUE(started);
    EXPECT_TRUE(splashSeen);
    EXPECT_TRUE(answeredAfterSplash);
    EXPECT_EQ(text, "This file cannot be opened!");
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 0);
    EXPECT_TRUE(frame && frame->isVisible());
    StopProgram(frame);
    CSplashWnd::SetEnabled(FALSE);
    CMainFrame::FrameHooks() = {};
}

}  // namespace
