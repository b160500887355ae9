// Small helpers for the messages the engine handles: chaining and the mouse position.
#pragma once

#include <windows.h>

// Passes a message on, unchanged, to the procedure the window had before attach.
inline LRESULT Chain(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

// Signed low and high 16 bits of a 32-bit value (a mouse message's x and y).
LONG LowWord(LONG value);
LONG HighWord(LONG value);
