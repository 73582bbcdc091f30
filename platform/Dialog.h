// Modal dialogs in the manner of the framework's CDialog: the caller sets the members, DoModal runs
// OnInitDialog and then the dialog until it ends, and returns the code it ended with. The program
// runs them with QDialog::exec; tests install a runner that answers for the operator.
#pragma once

#include <QDialog>
#include <QRect>
#include <vector>

#include "platform/sink.h"

class QPushButton;

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // Runs the dialog, already initialised, until it ends; returns its result code.
    virtual int Run(QDialog& dialog) = 0;
};

// Installs runner for every modal dialog (nullptr restores QDialog::exec); returns the previous one.
DialogRunner* SetDialogRunner(DialogRunner* runner);
// Runs a modal dialog, a CDialog or another (the model picker, Qt's print dialogs), through the
// installed runner, made wide enough for its caption first.
int RunModal(QDialog& dialog);

// A dialog whose children are placed for left to right, as in the resources: when it runs right
// to left (Arabic), each child moves to the mirrored place from the right edge, as a mirrored
// resource lays it out. Once per dialog, after its children are placed and its size is set.
void MirrorForRightToLeft(QWidget& dialog);
// The fields of one row that read left to right in every language (the parts of an address or a
// number) take their places in this order from the left, mirrored dialog or not.
void KeepLeftToRight(const std::vector<QWidget*>& row);

// A dialog made wide enough for the window manager to show its caption whole, as the class
// library's dialogs are (MessageBoxWidthForCaption): one of fixed size grows, its children keeping
// their places in the middle of the new width; another gets that width as its least. After the
// caption and the children are set; RunModal does it for every modal dialog.
void WideEnoughForCaption(QWidget& dialog);

// The wheel follows the keyboard focus, as Windows sends it to the focus window: control (a list
// or a spin box) takes the wheel only while it has the focus, and the wheel never gives it the
// focus. Elsewhere the wheel over it changes nothing.
void WheelOnlyWithFocus(QWidget* control);

class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(QWidget* parent = nullptr);

    // OnInitDialog, the dialog until it ends, OnDestroy; a dialog closed without a result is
    // IDCANCEL.
    int DoModal();

    // The button handlers of IDOK and IDCANCEL; Enter and Esc reach them too.
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result) { done(result); }

    // A rectangle of the dialog resource, from dialog units into pixels.
    static QRect DialogUnits(int x, int y, int width, int height);

protected:
    // A push button of the dialog that Enter does not click.
    QPushButton* AddButton(const QString& text, QRect geometry);
    // The IDOK button (the default, caption okText) and the Cancel button beside it (caption
    // cancelText), 86 x 28 pixels from (x, y), leading to OnOK and OnCancel.
    void AddOkCancelButtons(const QString& okText, int x, int y, QPushButton** ok, QPushButton** cancel,
                            const QString& cancelText = QStringLiteral("Cancel"));
    virtual void OnInitDialog() {}
    // The timers and the like that must end with the dialog.
    virtual void OnDestroy() {}

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }
    // Enter is IDOK and Esc IDCANCEL, whichever control has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_bMirrored = false;
};
