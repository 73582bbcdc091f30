// Modal dialogs of image acquisition and the stock browsers, run like the framework's CDialog:
// the caller sets the members, DoModal initialises the dialog, runs it until it ends and returns
// IDOK or IDCANCEL. The program runs them with QDialog::exec; tests install a runner that plays
// the operator.
#pragma once

#include <QDialog>

#include "platform/sink.h"

class QPushButton;

class AcquireDialogRunner {
public:
    virtual ~AcquireDialogRunner() = default;
    // Runs the initialised dialog until it ends; returns its result code.
    virtual int Run(QDialog& dialog) = 0;
};

// Installs runner for every acquisition dialog (nullptr: QDialog::exec again); returns the one
// it replaces.
AcquireDialogRunner* SetAcquireDialogRunner(AcquireDialogRunner* runner);

class CAcquireDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAcquireDialog(QWidget* parent = nullptr);

    // OnInitDialog, the dialog until it ends, OnDestroy; a dialog closed without a result is
    // IDCANCEL.
    int DoModal();
    void EndDialog(int result) { done(result); }

    // IDOK and IDCANCEL; Enter and Esc lead here whichever control has the focus.
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    virtual void OnInitDialog() {}
    virtual void OnDestroy() {}

protected:
    // The IDOK button (the default, caption okText) and the Cancel button beside it, 86 x 28
    // pixels from (x, y), leading to OnOK and OnCancel.
    void AddOkCancelButtons(const QString& okText, int x, int y, QPushButton** ok, QPushButton** cancel);

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }
    void keyPressEvent(QKeyEvent* event) override;
};
