#include "acquire/AcquireDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

struct ExecRunner final : AcquireDialogRunner {
    int Run(QDialog& dialog) override { return dialog.exec(); }
};

ExecRunner& Exec()
{
    static ExecRunner runner;
    return runner;
}

AcquireDialogRunner*& Current()
{
    static AcquireDialogRunner* runner = &Exec();
    return runner;
}

}  // namespace

AcquireDialogRunner* SetAcquireDialogRunner(AcquireDialogRunner* runner)
{
    AcquireDialogRunner* replaced = Current();
    Current() = runner ? runner : &Exec();
    return replaced;
}

CAcquireDialog::CAcquireDialog(QWidget* parent) : QDialog(parent ? parent : QApplication::activeWindow())
{
    setModal(true);
    setFont(QFont(QStringLiteral("Arial"), 9));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

int CAcquireDialog::DoModal()
{
    setResult(0);
    OnInitDialog();
    const int code = Current()->Run(*this);
    OnDestroy();
    return code == IDOK ? IDOK : IDCANCEL;
}

void CAcquireDialog::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        OnOK();
    } else if (plain && event->key() == Qt::Key_Escape) {
        OnCancel();
    } else {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CAcquireDialog::AddOkCancelButtons(const QString& okText, int x, int y, QPushButton** ok, QPushButton** cancel)
{
    *ok = new QPushButton(okText, this);
    (*ok)->setGeometry(x, y, 86, 28);
    (*ok)->setDefault(true);
    *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    (*cancel)->setGeometry(x + 96, y, 86, 28);
    connect(*ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(*cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}
