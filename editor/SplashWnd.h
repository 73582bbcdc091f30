// The start-up picture: a borderless window over the main frame that closes itself after 700 ms
// or at the first key or mouse-button press, which it swallows.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "platform/win.h"

class QEvent;

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    // The splash may be shown; start-up sets it from the command line.
    static void SetEnabled(BOOL enabled);
    // Opens the splash over parent unless it is disabled or already open.
    static void OpenOnce(QWidget* parent);
    // Offered every event of the application before anything else: while the splash is open, a
    // key or mouse-button press closes it and is consumed (TRUE); a key's shortcut override is
    // taken, so that no accelerator runs before the press arrives.
    static BOOL FilterInput(QObject* watched, QEvent* event);

    // The picture's file in the program folder.
    static QString PicturePath();

    BOOL Create(QWidget* parent);
    // Closes the window; the object deletes itself.
    void DestroyWindow();
    void OnTimer();

    static int s_bEnabled;
    static CSplashWnd* s_pInstance;
    QImage m_bitmap;
    QTimer m_timer;  // timer 1: closes the window after 700 ms

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CSplashWnd() = default;
    ~CSplashWnd() override;
    int OnCreate();
    // No longer the open splash: its input filter goes.
    void Forget();

    QWidget* m_pOwner = nullptr;
};
