#include "platform/sink.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>

QWidget* DialogParent()
{
    QWidget* window = QApplication::activeWindow();
    while (window && (window->windowType() == Qt::SplashScreen || window->windowType() == Qt::Popup
                      || window->windowType() == Qt::ToolTip || !window->isVisible()))
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (window)
        return window;
    // Between two windows (a box just answered, the next not yet open) none is active.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top) && top->isVisible())
            return top;
    return nullptr;
}

namespace {

// A message box at least as wide as its caption with the title bar's icon and buttons, as a
// Windows message box is: Qt measures the caption in a font of its own and allows 50 pixels for
// the rest, which a window manager's title bar outgrows. A row of that width below the buttons
// holds the box open; Qt's own sizing keeps it.
class CaptionWideBox : public QMessageBox {
public:
    CaptionWideBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, caption, text, buttons, parent)
    {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!grid)
            return;
        const QMargins margins = grid->contentsMargins();
        const int width = MessageBoxWidthForCaption(caption) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
};

class BoxSink : public MessageSink {
public:
    int Show(const QString& text, UINT type, const QString& caption) override
    {
        const std::unique_ptr<QMessageBox> box = MakeMessageBox(text, type, caption, DialogParent());
        switch (box->exec()) {
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        case QMessageBox::Cancel: return IDCANCEL;
        default: return IDOK;
        }
    }
};

BoxSink g_boxSink;
MessageSink* g_sink = &g_boxSink;

}  // namespace

int MessageBoxWidthForCaption(const QString& caption)
{
    // The caption in the bold title font of the usual window managers (no larger than the
    // program's font made bold), a tenth more for other themes, and the icon and the three
    // buttons of a title bar.
    QFont font = QApplication::font();
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(caption);
    return text + text / 10 + kTitleBarButtonsRoom;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, UINT type, const QString& caption, QWidget* parent)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP: icon = QMessageBox::Critical; break;
    case MB_ICONQUESTION: icon = QMessageBox::Question; break;
    case MB_ICONEXCLAMATION: icon = QMessageBox::Warning; break;
    case MB_ICONINFORMATION: icon = QMessageBox::Information; break;
    default: break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MB_YESNOCANCEL: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case MB_YESNO: buttons = QMessageBox::Yes | QMessageBox::No; break;
    default: break;
    }
    return std::make_unique<CaptionWideBox>(icon, caption, text, buttons, parent);
}

MessageSink& Messages()
{
    return *g_sink;
}

MessageSink* SetMessageSink(MessageSink* sink)
{
    MessageSink* previous = g_sink;
    g_sink = sink ? sink : &g_boxSink;
    return previous;
}

int AfxMessageBox(const QString& text, UINT type)
{
    return Messages().Show(text, type, QString::fromUtf16(kApplicationTitle));
}
