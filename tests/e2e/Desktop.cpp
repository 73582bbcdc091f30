#include "tests/e2e/Desktop.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <functional>
#include <thread>

// Xlib's macros (Bool, Status) clash with Qt's names: it comes after every Qt header.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <unistd.h>

namespace {

// Windows come and go while they are looked at: such errors are expected, never fatal.
int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// No key or mouse bindings, so that every key and click reaches the program unchanged.
constexpr char kWindowManagerConfig[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse></mouse>
  <applications></applications>
</openbox_config>
)";

QStringList BaseEnvironment(const QString& home)
{
    return { QStringLiteral("PATH=/usr/local/bin:/usr/bin:/bin"), QStringLiteral("HOME=") + home,
        QStringLiteral("LANG=C.UTF-8") };
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

Desktop::Desktop(const QString& folder)
    : m_folder(folder)
{
    QDir().mkpath(folder);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        m_error = QStringLiteral("no pipe for the display number");
        return;
    }
    const QStringList serverArgs
        = { QStringLiteral("-displayfd"), QString::number(pipeFds[1]), QStringLiteral("-screen"),
              QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight),
              QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset") };
    const bool started = m_server.Start(QStringLiteral("/usr/bin/Xvfb"), serverArgs, BaseEnvironment(folder),
        folder, folder + QStringLiteral("/xvfb.log"), pipeFds[1]);
    ::close(pipeFds[1]);
    if (!started) {
        ::close(pipeFds[0]);
        m_error = QStringLiteral("Xvfb did not start");
        return;
    }
    // Xvfb writes its display number once it accepts clients.
    QByteArray number;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!number.endsWith('\n') && std::chrono::steady_clock::now() < end) {
        pollfd p { pipeFds[0], POLLIN, 0 };
        if (::poll(&p, 1, 100) > 0) {
            char buffer[16];
            ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            number.append(buffer, int(n));
        }
    }
    ::close(pipeFds[0]);
    if (!number.endsWith('\n')) {
        m_error = QStringLiteral("Xvfb gave no display number (see %1/xvfb.log)").arg(folder);
        return;
    }
    m_name = u':' + QString::fromLatin1(number.trimmed());

    XSetErrorHandler(IgnoreXErrors);
    m_display = XOpenDisplay(m_name.toLatin1().constData());
    if (!m_display) {
        m_error = QStringLiteral("cannot open display %1").arg(m_name);
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        m_error = QStringLiteral("the display has no XTest");
        XCloseDisplay(m_display);
        m_display = nullptr;
        return;
    }

    const QString config = folder + QStringLiteral("/openbox-rc.xml");
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(kWindowManagerConfig);
    file.close();
    QDir().mkpath(folder + QStringLiteral("/wm-config"));
    QStringList wmEnv = BaseEnvironment(folder);
    wmEnv << QStringLiteral("DISPLAY=") + m_name
          << QStringLiteral("XDG_CONFIG_HOME=") + folder + QStringLiteral("/wm-config");
    if (!m_windowManager.Start(QStringLiteral("/usr/bin/openbox"),
            { QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), config }, wmEnv, folder,
            folder + QStringLiteral("/openbox.log"))) {
        m_error = QStringLiteral("the window manager did not start");
        return;
    }
    const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
    const bool managed = WaitFor(
        [&] {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            XGetWindowProperty(m_display, DefaultRootWindow(m_display), check, 0, 1, False, XA_WINDOW, &type,
                &format, &count, &after, &data);
            if (data)
                XFree(data);
            return count == 1;
        },
        20000);
    if (!managed)
        m_error
            = QStringLiteral("the window manager did not take the screen (see %1/openbox.log)").arg(folder);
}

Desktop::~Desktop()
{
    if (m_display) {
        ReleaseKeys();
        XCloseDisplay(m_display);
    }
    m_windowManager.Stop();
    m_server.Stop();
}

QSize Desktop::ScreenSize() const
{
    return { kScreenWidth, kScreenHeight };
}

void Desktop::Sync()
{
    XSync(m_display, False);
}

QString Desktop::Property(unsigned long window, const char* name, const char* typeName)
{
    Atom property = XInternAtom(m_display, name, False);
    Atom wanted = XInternAtom(m_display, typeName, False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString text;
    if (XGetWindowProperty(
            m_display, window, property, 0, 4096, False, wanted, &type, &format, &count, &after, &data)
            == Success
        && data && format == 8)
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
    if (data)
        XFree(data);
    return text;
}

std::vector<ScreenWindow> Desktop::Windows()
{
    std::vector<ScreenWindow> windows;
    if (!m_display)
        return windows;
    const Window root = DefaultRootWindow(m_display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(m_display, root, XInternAtom(m_display, "_NET_CLIENT_LIST", False), 0, 1024, False,
        XA_WINDOW, &type, &format, &count, &after, &data);
    std::vector<Window> ids;
    if (data && format == 32)
        ids.assign(reinterpret_cast<Window*>(data), reinterpret_cast<Window*>(data) + count);
    if (data)
        XFree(data);
    const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
    const Atom typeAtom = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE", False);
    const Atom splashAtom = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_SPLASH", False);
    for (Window id : ids) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, id, &attributes) || attributes.map_state != IsViewable)
            continue;
        ScreenWindow w;
        w.id = id;
        w.title = Property(id, "_NET_WM_NAME", "UTF8_STRING");
        if (w.title.isEmpty()) {
            char* name = nullptr;
            if (XFetchName(m_display, id, &name) && name) {
                w.title = QString::fromLatin1(name);
                XFree(name);
            }
        }
        unsigned char* pidData = nullptr;
        if (XGetWindowProperty(
                m_display, id, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &pidData)
                == Success
            && pidData && count == 1)
            w.pid = long(*reinterpret_cast<unsigned long*>(pidData));
        if (pidData)
            XFree(pidData);
        unsigned char* types = nullptr;
        if (XGetWindowProperty(
                m_display, id, typeAtom, 0, 16, False, XA_ATOM, &type, &format, &count, &after, &types)
                == Success
            && types)
            for (unsigned long i = 0; i < count; ++i)
                w.splash = w.splash || reinterpret_cast<Atom*>(types)[i] == splashAtom;
        if (types)
            XFree(types);
        Window parent = 0;
        if (XGetTransientForHint(m_display, id, &parent))
            w.transientFor = parent;
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, id, root, 0, 0, &x, &y, &child);
        w.geometry = QRect(x, y, attributes.width, attributes.height);
        windows.push_back(w);
    }
    return windows;
}

unsigned long Desktop::ActiveWindow()
{
    if (!m_display)
        return 0;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(m_display, DefaultRootWindow(m_display),
        XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False), 0, 1, False, XA_WINDOW, &type, &format, &count,
        &after, &data);
    unsigned long active = (data && count == 1) ? *reinterpret_cast<Window*>(data) : 0;
    if (data)
        XFree(data);
    return active;
}

void Desktop::Activate(unsigned long window)
{
    if (!m_display)
        return;
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // from a pager or task bar: the operator's own choice
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
        &event);
    Sync();
}

int Desktop::PopupCount()
{
    if (!m_display)
        return 0;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
        return 0;
    int popups = 0;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(m_display, children[i], &a) && a.override_redirect
            && a.map_state == IsViewable && a.width > 3 && a.height > 3)
            ++popups;
    }
    if (children)
        XFree(children);
    return popups;
}

QImage Desktop::Screenshot()
{
    if (!m_display)
        return QImage();
    XImage* image = XGetImage(
        m_display, DefaultRootWindow(m_display), 0, 0, kScreenWidth, kScreenHeight, AllPlanes, ZPixmap);
    if (!image)
        return QImage();
    QImage shot(image->width, image->height, QImage::Format_RGB32);
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst
        && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    for (int y = 0; y < image->height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shot.scanLine(y));
        if (direct) {
            const auto* source = reinterpret_cast<const quint32*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < image->width; ++x)
                line[x] = 0xFF000000u | (source[x] & 0xFFFFFFu);
        } else {
            for (int x = 0; x < image->width; ++x) {
                unsigned long p = XGetPixel(image, x, y);
                line[x] = qRgb(int((p & image->red_mask) >> 16), int((p & image->green_mask) >> 8),
                    int(p & image->blue_mask));
            }
        }
    }
    XDestroyImage(image);
    return shot;
}

bool Desktop::KeyCodeFor(unsigned long keysym, unsigned char* code, bool* shifted)
{
    KeyCode kc = XKeysymToKeycode(m_display, keysym);
    if (!kc)
        return false;
    *code = kc;
    *shifted = XkbKeycodeToKeysym(m_display, kc, 0, 0) != keysym
        && XkbKeycodeToKeysym(m_display, kc, 0, 1) == keysym;
    return true;
}

bool Desktop::Key(const QString& chord)
{
    if (!m_display)
        return false;
    QStringList parts = chord.split(u'+');
    if (chord.endsWith(QStringLiteral("++")))
        parts = chord.left(chord.size() - 2).split(u'+') << QStringLiteral("plus");
    std::vector<unsigned char> modifiers;
    unsigned char main = 0;
    bool shift = false;
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        unsigned char kc = 0;
        bool shifted = false;
        if (!ChordKey(parts[i], last, &kc, &shifted))
            return false;
        if (last) {
            main = kc;
            shift = shifted;
        } else {
            modifiers.push_back(kc);
        }
    }
    return Tap(main, shift, modifiers);
}

bool Desktop::ChordKey(const QString& part, bool last, unsigned char* code, bool* shifted)
{
    QString name = part;
    if (!last || part == u"ctrl" || part == u"shift" || part == u"alt") {
        if (part == u"ctrl")
            name = QStringLiteral("Control_L");
        else if (part == u"shift")
            name = QStringLiteral("Shift_L");
        else if (part == u"alt")
            name = QStringLiteral("Alt_L");
    }
    const KeySym sym = XStringToKeysym(name.toLatin1().constData());
    return sym != NoSymbol && KeyCodeFor(sym, code, shifted);
}

bool Desktop::HoldKeys(const QString& modifiers)
{
    if (!m_display)
        return false;
    for (const QString& part : modifiers.split(u'+')) {
        unsigned char kc = 0;
        bool shifted = false;
        if (!ChordKey(part, false, &kc, &shifted))
            return false;
        XTestFakeKeyEvent(m_display, kc, True, CurrentTime);
        m_held.push_back(kc);
    }
    Sync();
    return true;
}

void Desktop::ReleaseKeys()
{
    for (auto it = m_held.rbegin(); it != m_held.rend(); ++it)
        XTestFakeKeyEvent(m_display, *it, False, CurrentTime);
    m_held.clear();
    Sync();
}

bool Desktop::Tap(unsigned char key, bool shifted, std::vector<unsigned char> modifiers)
{
    if (shifted) {
        unsigned char shiftCode = 0;
        bool unused = false;
        if (!KeyCodeFor(XK_Shift_L, &shiftCode, &unused))
            return false;
        modifiers.push_back(shiftCode);
    }
    for (unsigned char m : modifiers)
        XTestFakeKeyEvent(m_display, m, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key, False, CurrentTime);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        XTestFakeKeyEvent(m_display, *it, False, CurrentTime);
    Sync();
    return true;
}

bool Desktop::Type(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        KeySym sym
            = (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF) ? KeySym(u) : KeySym(0x01000000 | u);
        if (u == u'\n')
            sym = XK_Return;
        unsigned char kc = 0;
        bool shifted = false;
        if (!KeyCodeFor(sym, &kc, &shifted))
            return false;
        if (!Tap(kc, shifted, {}))
            return false;
    }
    return true;
}

void Desktop::MoveMouse(QPoint p)
{
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), p.x(), p.y(), CurrentTime);
    Sync();
}

void Desktop::Press(int button)
{
    XTestFakeButtonEvent(m_display, unsigned(button), True, CurrentTime);
    Sync();
}

void Desktop::Release(int button)
{
    XTestFakeButtonEvent(m_display, unsigned(button), False, CurrentTime);
    Sync();
}

void Desktop::Click(QPoint p, int button)
{
    MoveMouse(p);
    Press(button);
    Release(button);
}

void Desktop::Drag(QPoint from, QPoint to, int steps)
{
    MoveMouse(from);
    Press(1);
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        MoveMouse(p);
        // The program sees each position as its own move.
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    Release(1);
}
