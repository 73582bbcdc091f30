#include "output/ModalDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <cmath>

#include "platform/sink.h"

namespace {

class ExecRunner : public ModalDialogRunner {
public:
    int Run(QDialog& dialog) override { return dialog.exec(); }
};

ExecRunner g_execRunner;
ModalDialogRunner* g_runner = &g_execRunner;

// Pixels per dialog unit: the base units of the resources' Arial at 96 dpi (7 x 16 pixels).
constexpr double kPixelsPerUnitX = 7.0 / 4.0;
constexpr double kPixelsPerUnitY = 16.0 / 8.0;

int Round(double v) { return int(std::lround(v)); }

}  // namespace

ModalDialogRunner* SetModalDialogRunner(ModalDialogRunner* runner)
{
    ModalDialogRunner* previous = g_runner;
    g_runner = runner ? runner : &g_execRunner;
    return previous;
}

CModalDialog::CModalDialog(QWidget* parent) : QDialog(parent ? parent : QApplication::activeWindow())
{
    setModal(true);
    setFont(QFont(QStringLiteral("Arial"), 9));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

int CModalDialog::DoModal()
{
    setResult(IDCANCEL);
    OnInitDialog();
    const int result = g_runner->Run(*this);
    OnDestroy();
    // Closed by the window manager without a handler: as Cancel.
    return result == 0 ? IDCANCEL : result;
}

void CModalDialog::OnOK()
{
    EndDialog(IDOK);
}

void CModalDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

QPushButton* CModalDialog::AddButton(const QString& text, QRect geometry)
{
    auto* button = new QPushButton(text, this);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

void CModalDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: OnOK(); break;
    case Qt::Key_Escape: OnCancel(); break;
    default: QDialog::keyPressEvent(event); return;
    }
    event->accept();
}

QRect CModalDialog::DialogUnits(int x, int y, int width, int height)
{
    return QRect(Round(x * kPixelsPerUnitX), Round(y * kPixelsPerUnitY), Round(width * kPixelsPerUnitX),
                 Round(height * kPixelsPerUnitY));
}
