// Start-up with a document on the command line that cannot be opened, with the program's own
// message boxes under the offscreen platform: the splash runs out while the box is open. Dialogs
// opened while the splash is up stay open when it goes.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "EditorFixture.h"
#include "editor/SelectItemDlg.h"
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
    WriteSplashPicture(program);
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

TEST(StartupMessage, DialogsOpenedWhileTheSplashIsUpOpenOverTheFrameAndOutliveTheSplash)
{
    TempProgramFolder program;
    WriteSplashPicture(program);
    RegisterModelClasses();
    CSelectItemPicker picker;
    CModelPickerLink* previousPicker = SetModelPicker(&picker);
    RecordingSink sink;
    DialogRunner* previousDialogs = SetDialogRunner(nullptr);
    FileDialogRunner* previousFileDialogs = SetFileDialogRunner(nullptr);
    std::unique_ptr<CMainFrame> frame;
    ASSERT_TRUE(StartProgram(frame, program.Path() + "Glyphory"));

    // The model picker of File New, a dialog of the program's own, and File Open's file dialog.
    for (UINT id : {UINT(ID_FILE_NEW), UINT(ID_FILE_OPEN)}) {
        SCOPED_TRACE(id);
        CSplashWnd::OpenOnce(frame.get());
        QPointer<QWidget> splash = CSplashWnd::s_pInstance;
        ASSERT_TRUE(splash);
        splash->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), splash.data());

        // The dialog is closed only once the splash, open when it came up, has been deleted.
        QPointer<QDialog> dialog;
        QWidget* parent = nullptr;
        bool fileDialog = false, modelPicker = false;
        bool splashSeen = false, openAfterSplash = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!dialog) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                        dialog = d;
                if (!dialog)
                    return;
                parent = dialog->parentWidget();
                fileDialog = qobject_cast<QFileDialog*>(dialog.data());
                modelPicker = qobject_cast<CSelectItemDlg*>(dialog.data());
                splashSeen = splash;
            }
            if (splash)
                return;
            openAfterSplash = dialog->isVisible();
            dialog->reject();
        });
        poll.start();
        QAction* command = frame->CommandActions(id).front();
        command->trigger();
        poll.stop();
        EXPECT_TRUE(splashSeen);
        EXPECT_TRUE(openAfterSplash);
        EXPECT_EQ(parent, frame.get());
        EXPECT_EQ(fileDialog, id == ID_FILE_OPEN);
        EXPECT_EQ(modelPicker, id == ID_FILE_NEW);
        EXPECT_EQ(DocManager().GetOpenDocumentCount(), 0);
        EXPECT_TRUE(sink.shown.empty());
    }
    EXPECT_TRUE(frame->isVisible());
    StopProgram(frame);
    SetFileDialogRunner(previousFileDialogs);
    SetDialogRunner(previousDialogs);
    SetModelPicker(previousPicker);
    CSplashWnd::SetEnabled(FALSE);
    CMainFrame::FrameHooks() = {};
}

}  // namespace
