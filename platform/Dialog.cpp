#include "platform/Dialog.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "platform/sink.h"

namespace {

class ExecRunner : public DialogRunner {
public:
    int Run(QDialog& dialog) override { return dialog.exec(); }
};

ExecRunner g_execRunner;
DialogRunner* g_runner = &g_execRunner;

// Pixels per dialog unit: the base units of the resources' Arial at 96 dpi (7 x 16 pixels).
constexpr double kPixelsPerUnitX = 7.0 / 4.0;
constexpr double kPixelsPerUnitY = 16.0 / 8.0;

int Round(double v) { return int(std::lround(v)); }

// Swallows the wheel over the control it watches while the control has no focus.
class WheelWithFocusFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus();
    }
};

}  // namespace

void WideEnoughForCaption(QWidget& dialog)
{
    const int needed = MessageBoxWidthForCaption(dialog.windowTitle());
    // A layout that fixes the dialog's size is held open by a row of that width, as a message box.
    if (QLayout* layout = dialog.layout(); layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
        if (layout->totalMinimumSize().width() < needed) {
            const QMargins margins = layout->contentsMargins();
            layout->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Minimum,
                                            QSizePolicy::Fixed));
        }
        return;
    }
    // A dialog that sizes itself (by its layout, or the operator) only may not get narrower.
    if (dialog.minimumWidth() != dialog.maximumWidth()) {
        if (dialog.minimumWidth() < needed)
            dialog.setMinimumWidth(needed);
        return;
    }
    const int more = needed - dialog.width();
    if (more <= 0)
        return;
    for (QObject* child : dialog.children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            widget->move(widget->x() + more / 2, widget->y());
    dialog.setFixedSize(needed, dialog.height());
}

void WheelOnlyWithFocus(QWidget* control)
{
    if (control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(new WheelWithFocusFilter(control));
}

DialogRunner* SetDialogRunner(DialogRunner* runner)
{
    DialogRunner* previous = g_runner;
    g_runner = runner ? runner : &g_execRunner;
    return previous;
}

int RunModal(QDialog& dialog)
{
    WideEnoughForCaption(dialog);
    return g_runner->Run(dialog);
}

CDialog::CDialog(QWidget* parent) : QDialog(parent ? parent : DialogParent())
{
    setModal(true);
    setFont(QFont(QStringLiteral("Arial"), 9));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void MirrorForRightToLeft(QWidget& dialog)
{
    if (!dialog.isRightToLeft())
        return;
    for (QObject* child : dialog.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        const QRect g = widget->geometry();
        widget->move(dialog.width() - g.x() - g.width(), g.y());
    }
}

void KeepLeftToRight(const std::vector<QWidget*>& row)
{
    std::vector<int> lefts;
    for (const QWidget* widget : row)
        lefts.push_back(widget->x());
    std::sort(lefts.begin(), lefts.end());
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->move(lefts[i], row[i]->y());
}

int CDialog::DoModal()
{
    setResult(IDCANCEL);
    if (!m_bMirrored) {
        MirrorForRightToLeft(*this);
        m_bMirrored = true;
    }
    OnInitDialog();
    const int result = RunModal(*this);
    OnDestroy();
    // Closed by the window manager without a handler: as Cancel.
    return result == 0 ? IDCANCEL : result;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

QPushButton* CDialog::AddButton(const QString& text, QRect geometry)
{
    auto* button = new QPushButton(text, this);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

void CDialog::AddOkCancelButtons(const QString& okText, int x, int y, QPushButton** ok, QPushButton** cancel,
                                 const QString& cancelText)
{
    *ok = new QPushButton(okText, this);
    (*ok)->setGeometry(x, y, 86, 28);
    (*ok)->setDefault(true);
    *cancel = new QPushButton(cancelText, this);
    (*cancel)->setGeometry(x + 96, y, 86, 28);
    connect(*ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(*cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

void CDialog::keyPressEvent(QKeyEvent* event)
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

QRect CDialog::DialogUnits(int x, int y, int width, int height)
{
    return QRect(Round(x * kPixelsPerUnitX), Round(y * kPixelsPerUnitY), Round(width * kPixelsPerUnitX),
                 Round(height * kPixelsPerUnitY));
}
