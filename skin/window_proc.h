// The engine's window procedure, message routing, hover tracking and position helpers.
#pragma once

#include <windows.h>

LRESULT CALLBACK SkinWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Passes a message on, unchanged, to the procedure the window had before attach.
inline LRESULT Chain(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

// True when the pointer has just entered the control: "MOUSEFLAG" was 0, is now 1, and a
// mouse-leave notification has been requested.
bool BeginHoverTracking(HWND window);
void TrackMouseLeave(HWND window);

// Signed low and high 16 bits of a 32-bit value (a mouse message's x and y).
LONG LowWord(LONG value);
LONG HighWord(LONG value);

// Windows named by messages are only taken over when they belong to this process.
bool IsOwnProcessWindow(HWND window);

// The repaint sweep after a left-button release: every attached check box and option button
// among the descendants of the window's parent (or owner; the window itself without one).
void RefreshTogglesAfterRelease(HWND window);
BOOL CALLBACK RefreshToggleProc(HWND window, LPARAM value);
