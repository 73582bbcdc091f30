// Message boxes. The program shows them through QMessageBox with the application title as
// caption; tests install a sink that records them and answers for the operator.
#pragma once

#include <QString>

#include <memory>

#include "platform/win.h"

class QMessageBox;
class QWidget;

inline constexpr char16_t kApplicationTitle[] = u"Inkrune Thermal Machine";

enum : UINT {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_ICONSTOP = 0x10,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_TYPEMASK = 0x0F,
    MB_ICONMASK = 0xF0,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows text with the given buttons and icon and returns the button chosen.
    virtual int Show(const QString& text, UINT type, const QString& caption) = 0;
};

// The sink in use; the QMessageBox one unless a test installed another.
MessageSink& Messages();
// Installs sink (nullptr restores the default); returns the previous one.
MessageSink* SetMessageSink(MessageSink* sink);

// The window a message box or dialog opens over: the active one, or for a splash screen, popup or
// tool tip, which go away by themselves (and would take the dialog with them), and for a window no
// longer shown, the window that owns it; with none of these, the program's main window.
QWidget* DialogParent();

// A message box with the application title.
int AfxMessageBox(const QString& text, UINT type = MB_OK);

// The program's message box of the given buttons and icon, not yet shown. Shown, it is at least
// MessageBoxWidthForCaption(caption) wide, so the window manager shows its caption whole.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, UINT type, const QString& caption, QWidget* parent);
int MessageBoxWidthForCaption(const QString& caption);
// What a title bar takes beside its caption: the icon, three buttons and the margins.
inline constexpr int kTitleBarButtonsRoom = 120;
