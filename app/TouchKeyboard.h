// The system's on-screen keyboard (Ctrl+K).
#pragma once

// Starts the on-screen keyboard program; whether it started is not examined.
void StartTouchKeyboard();
