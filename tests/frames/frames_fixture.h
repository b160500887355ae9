// Shared by the frame tests: a host window with a green background (list boxes inside it paint
// green too, so white frames stand out) and whole-window pixel snapshots.
#pragma once

#include "skin/engine_state.h"
#include "skin/skin.h"
#include "tests/support/test_windows.h"
#include "tests/support/pump_and_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frames_tests {

constexpr COLORREF HostGreen = RGB(0x20, 0x80, 0x20);
constexpr COLORREF Black = RGB(0, 0, 0);

inline HBRUSH GreenBrush() {
    static HBRUSH brush = CreateSolidBrush(HostGreen);
    return brush;
}

inline LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLORLISTBOX) {
        SetBkColor(reinterpret_cast<HDC>(wParam), HostGreen);
        return reinterpret_cast<LRESULT>(GreenBrush());
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A visible pop-up of no skin family, so that only the children under test are attached.
inline HWND CreateHost() {
    static bool registered = false;
    if (!registered) {
        // The helpers' first call registers the common controls and the foreign classes' bases.
        testing_support::RegisterForeignClass("ProgressBar20WndClass", "msctls_progress32");
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HostProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = GreenBrush();
        wc.lpszClassName = "FramesHost";
        RegisterClassA(&wc);
        registered = true;
    }
    HWND host = CreateWindowExA(0, "FramesHost", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 20,
                                20, 640, 480, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    UpdateWindow(host);
    return host;
}

// Every test attaches the children it makes, one by one; destroying the host detaches them.
class FramesTest : public ::testing::Test {
  protected:
    void SetUp() override { host = CreateHost(); }
    void TearDown() override {
        DestroyWindow(host);
        EXPECT_EQ(AttachedWindowCount, 0);
    }
    HWND Child(const char* className, DWORD style, int width, int height, DWORD exStyle = 0) {
        return testing_support::CreateChild(host, className, style, 10, 10, width, height, "",
                                            exStyle);
    }
    static HWND Skinned(HWND window) {
        ApplySkin(window);
        testing_support::PumpMessages(30);
        return window;
    }
    HWND host = nullptr;
};

inline SIZE ClientSize(HWND window) {
    RECT rect;
    GetClientRect(window, &rect);
    return {rect.right, rect.bottom};
}

inline SIZE WindowSize(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// Resizes the window so that its client area gets the size, whatever its frame is.
inline void SetClientSize(HWND window, int width, int height) {
    const SIZE outer = WindowSize(window), inner = ClientSize(window);
    SetWindowPos(window, nullptr, 0, 0, width + outer.cx - inner.cx, height + outer.cy - inner.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Paints the whole window black, so that what a painter leaves undrawn shows.
inline void Blacken(HWND window) {
    const SIZE size = WindowSize(window);
    HDC dc = GetWindowDC(window);
    RECT rect = {0, 0, size.cx, size.cy};
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(window, dc);
}

// The window's pixels, frame included, read in one copy out of its window DC.
class Snapshot {
  public:
    explicit Snapshot(HWND window) : size_(WindowSize(window)) {
        HDC dc = GetWindowDC(window);
        HDC copy = CreateCompatibleDC(dc);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = size_.cx;
        info.bmiHeader.biHeight = -size_.cy; // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // Without a copy (no GDI handles left) every pixel reads as a colour nothing draws.
        pixels_.assign(static_cast<size_t>(size_.cx) * size_.cy, Unreadable);
        if (copy && bitmap && bits) {
            HGDIOBJ old = SelectObject(copy, bitmap);
            BitBlt(copy, 0, 0, size_.cx, size_.cy, dc, 0, 0, SRCCOPY);
            GdiFlush();
            const auto* pixels = static_cast<const DWORD*>(bits);
            for (size_t i = 0; i < pixels_.size(); ++i) {
                const DWORD p = pixels[i]; // 0xAARRGGBB
                pixels_[i] = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
            }
            SelectObject(copy, old);
        }
        if (bitmap) DeleteObject(bitmap);
        if (copy) DeleteDC(copy);
        ReleaseDC(window, dc);
    }
    int Width() const { return size_.cx; }
    int Height() const { return size_.cy; }
    COLORREF At(int x, int y) const { return pixels_[static_cast<size_t>(y) * size_.cx + x]; }

    static constexpr COLORREF Unreadable = 0xFF000000;

  private:
    SIZE size_;
    std::vector<COLORREF> pixels_;
};

inline std::string Hex(COLORREF color) {
    char text[16];
    wsprintfA(text, "%06X", static_cast<unsigned>(color));
    return text;
}

} // namespace frames_tests
