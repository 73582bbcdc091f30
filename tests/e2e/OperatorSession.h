// One operator session: the real layout program copied into a folder of the session's own, with
// a private home, profile and runtime folder, on a private display, driven only by keys, mouse and
// screenshots, and checked only from outside (files, window titles, pixels, the machine's log).
//
// Every wait is for a condition with a time limit. A failed wait ends the session with a report:
// the step, what was awaited, the last screenshot, the windows on the screen, the program's and
// the simulated machine's logs. Those files stay in ArtifactFolder().
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/Desktop.h"
#include "tests/e2e/FaceOnScreen.h"
#include "tools/heatsim/HeatSim.h"

// Thrown when a session cannot go on; the report has been added as a test failure already.
struct SessionStopped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The three editions by their executables.
inline constexpr char kStandard[] = "Glyphory";
inline constexpr char kLV[] = "GlyphoryLV";
inline constexpr char kPVN[] = "GlyphoryPVN";

// The main window's title without a document.
inline constexpr char kMainTitle[] = "Inkrune Thermal Machine";
// The main window's title while document is the active one.
inline QString MainTitleWith(const QString& document)
{
    return QLatin1String(kMainTitle) + QStringLiteral(" - [") + document + u']';
}

class OperatorSession : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // --- folders ---------------------------------------------------------------------------
    QString ProgramFolder() const { return m_run + QStringLiteral("/program/"); }
    QString Home() const { return m_run + QStringLiteral("/home"); }
    // Where the program is started from (its working folder).
    QString WorkFolder() const { return m_run + QStringLiteral("/work"); }
    QString ArtifactFolder() const { return m_artifacts; }
    QString DocumentFolder() const { return Home() + QStringLiteral("/Quarnefold/Glf"); }
    QString JpegFolder() const { return Home() + QStringLiteral("/Quarnefold/JPEG"); }

    // --- the program -----------------------------------------------------------------------
    // Starts an edition with arguments; waits for its main window and the end of its splash and
    // returns its index.
    int Start(const char* executable, const QStringList& arguments = {});
    // Starts an edition without waiting for anything.
    ChildProcess& Launch(const char* executable, const QStringList& arguments = {});
    ChildProcess& Program(int index = 0) { return *m_programs.at(size_t(index)); }
    // File > Exit through the keyboard; waits until the program has ended.
    void Exit(int index = 0);

    // --- the simulated machine ---------------------------------------------------------------
    // Starts the machine on a free loopback port and points IP.ini at it.
    heatsim::Simulator& StartMachine(const heatsim::MachineState& state = heatsim::MachineState());
    heatsim::Simulator* Machine() { return m_machine.get(); }
    // Programs started from now on also find the machine as their USB machine.
    void BeUsbMachine() { m_usbMachine = true; }

    // --- steps and waits ---------------------------------------------------------------------
    void Step(const QString& name);
    // Polls condition until it holds; ends the session when timeoutMs pass first.
    void WaitUntil(const std::function<bool()>& condition, int timeoutMs, const QString& what);
    // Ends the session with what as the reason.
    [[noreturn]] void Stop(const QString& what);

    // --- what is on the screen -----------------------------------------------------------------
    std::vector<ScreenWindow> WindowsOf(int index = 0);
    // The program's main window (the one without an owner); stops the session without one.
    ScreenWindow MainWindow(int index = 0);
    // Waits for a window of the program titled title that is active (has the keyboard).
    ScreenWindow WaitForActiveWindow(const QString& title, int timeoutMs = 20000, int index = 0);
    // Waits for an active dialog or message box of the program (a window with an owner).
    ScreenWindow WaitForActiveDialog(const QString& what, int timeoutMs = 20000, int index = 0);
    // Waits until the program shows no dialog or message box.
    void WaitForDialogsGone(int timeoutMs = 10000, int index = 0);
    // Waits until no window of the program is titled title.
    void WaitForWindowGone(const QString& title, int timeoutMs = 20000, int index = 0);
    // Waits until the main window's title is title and it has the keyboard: after a dialog closes
    // the window manager gives the keyboard back a moment later, and keys sent before are lost.
    void WaitForMainTitle(const QString& title, int timeoutMs = 20000, int index = 0);
    // Waits until the splash window has closed (it takes the first key or click for itself).
    void WaitForSplashGone(int index = 0);
    // Waits until the program has a pop-up menu open.
    void WaitForPopup(int timeoutMs = 10000);
    // A screenshot once the screen has stopped changing, kept as name.png in the artifact folder.
    QImage Screenshot(const QString& name);
    // Waits until two screenshots of area, taken one after the other, are equal; returns it.
    QImage SteadyPicture(const QRect& area, int timeoutMs = 10000);
    // The pointer out of the way of menus and buttons (over the status bar's right end).
    void ParkMouse();
    // The editing view of the main window: its white client area.
    QRect ViewArea(int index = 0);
    // Waits until the active document's face of width x height (0.01 mm) with a grid of step shows
    // in the editing view; where it lies.
    FaceMap WaitForFace(int width, int height, int step, int index = 0);
    // The centre of the toolbar button with command id, found by its picture of size.
    QPoint ToolbarButton(unsigned id, QSize size, int index = 0);

    // --- documents ------------------------------------------------------------------------------
    // File > Close of the active document.
    void CloseDocument();
    // File > Open of name, typed into the open dialog; waits for the document's title.
    void OpenDocument(const QString& name);

    // --- keys -----------------------------------------------------------------------------------
    void Keys(const QString& chords); // chords separated by spaces: "alt Right Down"
    void Type(const QString& text);

    // --- files ----------------------------------------------------------------------------------
    void WaitForFile(const QString& path, int timeoutMs = 20000);
    void WriteFile(const QString& path, const QByteArray& bytes);

    std::unique_ptr<Desktop> m_desktop;

private:
    QStringList Environment() const;
    void Report(const QString& what);
    QImage Keep(const QImage& shot, const QString& name);

    QString m_name;
    QString m_run;
    QString m_artifacts;
    QString m_step;
    int m_stepNumber = 0;
    QString m_lastScreenshot;
    bool m_reported = false;
    std::vector<std::unique_ptr<ChildProcess>> m_programs;
    std::unique_ptr<heatsim::Simulator> m_machine;
    bool m_usbMachine = false;
};
