#include "editor/SplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>

#include "app/AppState.h"

namespace {

constexpr int kSplashTime = 700;  // ms

// The application's pre-translation of input while the splash is open.
class SplashInputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override { return CSplashWnd::FilterInput(watched, event); }
};

SplashInputFilter* g_filter = nullptr;

void RemoveFilter()
{
    if (g_filter) {
        qApp->removeEventFilter(g_filter);
        delete g_filter;
        g_filter = nullptr;
    }
}

}  // namespace

int CSplashWnd::s_bEnabled = 0;
CSplashWnd* CSplashWnd::s_pInstance = nullptr;

void CSplashWnd::SetEnabled(BOOL enabled)
{
    s_bEnabled = enabled ? 1 : 0;
}

QString CSplashWnd::PicturePath()
{
    return BaseFolder + QStringLiteral("Bin/Splash.bmp");
}

void CSplashWnd::OpenOnce(QWidget* parent)
{
    if (!s_bEnabled || s_pInstance)
        return;
    s_pInstance = new CSplashWnd;
    if (!s_pInstance->Create(parent)) {
        delete s_pInstance;
        return;
    }
    s_pInstance->repaint();
}

BOOL CSplashWnd::Create(QWidget* parent)
{
    if (!m_bitmap.load(PicturePath(), "BMP") || m_bitmap.isNull())
        return FALSE;
    m_pOwner = parent;
    setParent(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_bitmap.size());
    if (OnCreate() < 0)
        return FALSE;
    show();
    return TRUE;
}

int CSplashWnd::OnCreate()
{
    // Centred over the owner when it is visible, else on the screen's work area.
    QRect area;
    if (m_pOwner && m_pOwner->isVisible())
        area = m_pOwner->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
    if (!g_filter) {
        g_filter = new SplashInputFilter;
        qApp->installEventFilter(g_filter);  // the newest filter sees events first
    }
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CSplashWnd::OnTimer);
    m_timer.start(kSplashTime);
    return 0;
}

CSplashWnd::~CSplashWnd()
{
    Forget();
}

void CSplashWnd::Forget()
{
    if (s_pInstance == this) {
        s_pInstance = nullptr;
        RemoveFilter();
    }
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_bitmap);
}

void CSplashWnd::DestroyWindow()
{
    m_timer.stop();
    Forget();
    hide();
    QWidget* owner = m_pOwner;
    deleteLater();
    // The main window is painted at once.
    if (owner && owner->isVisible())
        owner->repaint();
}

void CSplashWnd::OnTimer()
{
    DestroyWindow();
}

BOOL CSplashWnd::FilterInput(QObject*, QEvent* event)
{
    if (!s_pInstance || !event)
        return FALSE;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken, so that the key press itself arrives here instead of an accelerator running.
        event->accept();
        return TRUE;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        s_pInstance->DestroyWindow();
        return TRUE;
    default: return FALSE;
    }
}
