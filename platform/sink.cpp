#include "platform/sink.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The window a box opens over: the active one, or for a splash screen, popup or tool tip, which go
// away by themselves (and would take the box with them), the window that owns it.
QWidget* BoxParent()
{
    QWidget* window = QApplication::activeWindow();
    while (window && (window->windowType() == Qt::SplashScreen || window->windowType() == Qt::Popup
                      || window->windowType() == Qt::ToolTip))
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return window;
}

class BoxSink : public MessageSink {
public:
    int Show(const QString& text, UINT type, const QString& caption) override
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
        QMessageBox box(icon, caption, text, buttons, BoxParent());
        switch (box.exec()) {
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
