#include "skin/frames.h"

#include "skin/colors.h"
#include "skin/drawing.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// A bar's width or height. A negative one would be drawn mirrored by the platform, over the
// frame line on the other side of its edge, so it draws nothing instead.
int BarExtent(double value) { return std::max(0, RoundHalfEven(value)); }

COLORREF EdgeColor(HWND window) {
    return IsWindowEnabled(window) ? FrameColor : FrameColorDisabled;
}

bool HasStyle(HWND window, int index, LONG_PTR bits) {
    return (GetWindowLongPtrA(window, index) & bits) != 0;
}

void ClientSize(HWND window, int& width, int& height) {
    RECT client = {0, 0, 0, 0};
    GetClientRect(window, &client);
    width = client.right - client.left;
    height = client.bottom - client.top;
}

} // namespace

LONG GetBorderThickness(HWND window, LONG& bx, LONG& by) {
    RECT windowRect = {0, 0, 0, 0};
    RECT clientRect = {0, 0, 0, 0};
    GetWindowRect(window, &windowRect);
    GetClientRect(window, &clientRect);
    const int scrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int scrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    LONG dx = (windowRect.right - windowRect.left) - (clientRect.right - clientRect.left);
    LONG dy = (windowRect.bottom - windowRect.top) - (clientRect.bottom - clientRect.top);
    if (HasStyle(window, GWL_STYLE, WS_VSCROLL)) {
        dx -= scrollWidth;
        dy -= scrollHeight;
    }
    bx = RoundHalfEven(dx / 2.0);
    by = RoundHalfEven(dy / 2.0);
    return 1;
}

float ProgressFraction(HWND window) {
    const auto position = static_cast<LONG>(SendMessageA(window, PBM_GETPOS, 0, 0));
    // Stored through memory, so that the x87 unit rounds to double and then to single
    // precision as the bar's arithmetic expects.
    volatile double quotient = static_cast<double>(position) / ProgressDivisor;
    volatile float fraction = static_cast<float>(quotient);
    return fraction;
}

LRESULT PaintProgressBar(HWND window) {
    const bool vertical = HasStyle(window, GWL_STYLE, PBS_VERTICAL);
    int w = 0, h = 0;
    ClientSize(window, w, h);
    HDC mem = CreateMemoryDC(w, h);
    const double f = ProgressFraction(window);
    if (mem) {
        FillSolidRect(mem, 0, 0, w, h, White);
        if (f != 0) {
            if (vertical) // grows from the bottom; top and height are rounded each on its own
                FillSolidRect(mem, 0, RoundHalfEven(h - f * h), w, BarExtent(f * h), ProgressColor);
            else
                FillSolidRect(mem, 0, 0, BarExtent(f * w), h, ProgressColor);
        }
    }
    // The update region is validated even when nothing could be composed.
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (mem) BitBlt(dc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
    EndPaint(window, &paint);
    if (mem) FreeMemoryDC(mem);
    return 0;
}

LRESULT PaintProgressBarWindow(HWND window) {
    LONG bx = 0, by = 0;
    GetBorderThickness(window, bx, by);
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    const int W = bounds.Width, H = bounds.Height;
    int cw = 0, ch = 0;
    ClientSize(window, cw, ch);
    HDC mem = CreateMemoryDC(W, H);
    if (!mem) return 0;
    const double f = ProgressFraction(window);
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);

    // The platform's frame is never drawn: a flat line along the edge, white inside.
    FillSolidRect(mem, 0, 0, W, H, FrameColor);
    FillSolidRect(mem, 1, 1, W - 2, H - 2, White);
    if (f != 0) {
        if (style & PBS_VERTICAL) {
            // Without PBS_SMOOTH this leaves the client white; WM_PAINT draws the bar.
            if (style & PBS_SMOOTH) FillSolidRect(mem, bx, by, cw, ch, ProgressColor);
            FillSolidRect(mem, bx, by, cw, BarExtent(ch - f * ch), White);
        } else {
            FillSolidRect(mem, bx, by, BarExtent(f * cw), ch, ProgressColor);
        }
    }
    HDC dc = GetWindowDC(window);
    BitBlt(dc, 0, 0, W, H, mem, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    FreeMemoryDC(mem);
    return 0;
}

void PaintFramedList(HWND window) {
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    HDC dc = GetWindowDC(window);
    FrameSolidRect(dc, 0, 0, bounds.Width, bounds.Height, EdgeColor(window));
    FrameSolidRect(dc, 1, 1, bounds.Width - 2, bounds.Height - 2, White);
    ReleaseDC(window, dc);
}

void PaintGridFrame(HWND window) {
    if (!HasStyle(window, GWL_STYLE, WS_BORDER)) return;
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    HDC dc = GetWindowDC(window);
    FrameSolidRect(dc, 0, 0, bounds.Width, bounds.Height, EdgeColor(window));
    ReleaseDC(window, dc);
}

void PaintClientEdge(HWND window) {
    if (!HasStyle(window, GWL_EXSTYLE, WS_EX_CLIENTEDGE)) return;
    LONG bx = 0, by = 0;
    GetBorderThickness(window, bx, by);
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    const int W = bounds.Width, H = bounds.Height;
    HDC windowDC = GetWindowDC(window);
    HDC clientDC = GetDC(window);
    FrameSolidRect(windowDC, 0, 0, W, H, EdgeColor(window));
    // Every ring keeps its right and bottom side at W - 2 and H - 2; only its left and top
    // move inwards.
    for (LONG i = 1; i <= bx; ++i)
        FrameSolidRect(windowDC, i, i, W - 1 - i, H - 1 - i, GetBkColor(clientDC));
    ReleaseDC(window, clientDC);
    ReleaseDC(window, windowDC);
}
