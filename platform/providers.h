// Injectable stand-ins for the system calls that make code wait or read the keyboard, so that
// tests drive every road without a person or a clock.
#pragma once

#include "platform/win.h"

enum : int { VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12 };

class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void Sleep(DWORD milliseconds) = 0;
    // Milliseconds since an arbitrary start, like GetTickCount.
    virtual DWORD GetTickCount() = 0;
};

class KeyState {
public:
    virtual ~KeyState() = default;
    // Negative when the key is down, as GetKeyState reports it.
    virtual short GetKeyState(int virtualKey) = 0;
};

Sleeper& Sleeps();
Sleeper* SetSleeper(Sleeper* sleeper);  // nullptr restores the real clock
KeyState& Keys();
KeyState* SetKeyState(KeyState* keys);  // nullptr restores the real keyboard

inline void Sleep(DWORD milliseconds) { Sleeps().Sleep(milliseconds); }
inline DWORD GetTickCount() { return Sleeps().GetTickCount(); }
inline short GetKeyState(int virtualKey) { return Keys().GetKeyState(virtualKey); }
inline bool IsKeyDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }
