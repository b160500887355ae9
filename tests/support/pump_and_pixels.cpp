/*
 * Drains the thread's message queue and reads window pixels, so that tests on real windows can let
 * painting happen before they look.
 */
#include "tests/support/pump_and_pixels.h"

namespace testing_support {

void PumpMessages(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    // The body runs before the time test, so a wait of 0 still empties the queue once.
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (milliseconds) Sleep(1);
    } while (GetTickCount() - start < milliseconds);
}

COLORREF PixelAt(HDC dc, int x, int y) { return GetPixel(dc, x, y) & 0xFFFFFF; }

COLORREF WindowPixel(HWND window, int x, int y) {
    HDC dc = GetWindowDC(window);
    COLORREF color = PixelAt(dc, x, y);
    ReleaseDC(window, dc);
    return color;
}

} // namespace testing_support
