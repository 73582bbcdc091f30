// A private X display for one session: Xvfb, a small window manager and an X client of the test's
// own that sees windows and pixels the way a person does and types and clicks through XTest.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "tests/e2e/ChildProcess.h"

struct _XDisplay;

// A top-level window as the window manager lists it.
struct ScreenWindow {
    unsigned long id = 0;
    QString title;
    long pid = 0; // _NET_WM_PID, 0 when not set
    unsigned long transientFor = 0; // WM_TRANSIENT_FOR, 0 when none
    QRect geometry; // the client area in screen pixels
    bool splash = false; // a splash window (_NET_WM_WINDOW_TYPE_SPLASH)
};

class Desktop {
public:
    // Starts the display and the window manager; the files they write go into folder.
    explicit Desktop(const QString& folder);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool Ok() const { return m_display != nullptr; }
    QString Error() const { return m_error; }
    QString DisplayName() const { return m_name; } // ":N"
    QSize ScreenSize() const;

    // Managed windows in stacking order of the window manager's list; the active one.
    std::vector<ScreenWindow> Windows();
    unsigned long ActiveWindow();
    // Brings window forward with the keyboard, as a click on its entry in a task bar does.
    void Activate(unsigned long window);
    // Override-redirect windows on the screen (menus and other pop-ups), mapped only.
    int PopupCount();

    QImage Screenshot();

    // Keys: names of X key symbols ("Return", "Down", "a", "F4") with modifiers joined by '+'
    // ("ctrl+shift+z", "alt", "ctrl+KP_Add").
    bool Key(const QString& chord);
    // Types text with the keyboard; only characters that the keyboard map holds.
    bool Type(const QString& text);
    // Presses modifier keys ("ctrl", "ctrl+shift") and keeps them down while other keys are
    // pressed and released, as a person holds them, until ReleaseKeys (or the end of the desktop).
    bool HoldKeys(const QString& modifiers);
    void ReleaseKeys();

    void MoveMouse(QPoint p);
    void Press(int button = 1);
    void Release(int button = 1);
    void Click(QPoint p, int button = 1);
    // Presses at from, moves there in steps and releases at to.
    void Drag(QPoint from, QPoint to, int steps = 12);

private:
    bool KeyCodeFor(unsigned long keysym, unsigned char* code, bool* shifted);
    // Presses and releases key with the modifier keys (and Shift when shifted) held.
    bool Tap(unsigned char key, bool shifted, std::vector<unsigned char> modifiers);
    void Sync();
    QString Property(unsigned long window, const char* name, const char* type);
    // The key code of a part of a chord: a key symbol's name, or ctrl, shift or alt.
    bool ChordKey(const QString& part, bool last, unsigned char* code, bool* shifted);

    QString m_folder;
    QString m_name;
    QString m_error;
    ChildProcess m_server;
    ChildProcess m_windowManager;
    _XDisplay* m_display = nullptr;
    std::vector<unsigned char> m_held; // modifier keys held down
};
