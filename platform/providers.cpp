#include "platform/providers.h"

#include <QGuiApplication>

#include <chrono>
#include <thread>

namespace {

class RealSleeper : public Sleeper {
public:
    void Sleep(DWORD milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    DWORD GetTickCount() override
    {
        using namespace std::chrono;
        return DWORD(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
};

class RealKeys : public KeyState {
public:
    short GetKeyState(int virtualKey) override
    {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return 0;
        Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
        bool down = (virtualKey == VK_SHIFT && (m & Qt::ShiftModifier)) ||
                    (virtualKey == VK_CONTROL && (m & Qt::ControlModifier)) ||
                    (virtualKey == VK_MENU && (m & Qt::AltModifier));
        return down ? short(-128) : short(0);
    }
};

RealSleeper g_realSleeper;
RealKeys g_realKeys;
Sleeper* g_sleeper = &g_realSleeper;
KeyState* g_keys = &g_realKeys;

}  // namespace

Sleeper& Sleeps() { return *g_sleeper; }

Sleeper* SetSleeper(Sleeper* sleeper)
{
    Sleeper* previous = g_sleeper;
    g_sleeper = sleeper ? sleeper : &g_realSleeper;
    return previous;
}

KeyState& Keys() { return *g_keys; }

KeyState* SetKeyState(KeyState* keys)
{
    KeyState* previous = g_keys;
    g_keys = keys ? keys : &g_realKeys;
    return previous;
}
