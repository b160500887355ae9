// Helpers for tests on real windows: message pumping and pixel reads.
#pragma once

#include <windows.h>

#include <string>

namespace testing_support {

// Dispatches every queued message, for at least `milliseconds`.
void PumpMessages(DWORD milliseconds = 0);

// A pixel of a DC as a COLORREF without the high byte.
COLORREF PixelAt(HDC dc, int x, int y);

// A window pixel read through the window DC (frame included, origin at the window's corner).
COLORREF WindowPixel(HWND window, int x, int y);

} // namespace testing_support
