// Test surfaces made straight from the platform, pixel patterns that tell where a pixel came
// from.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace primitives_tests {

// A display-compatible bitmap in a DC of its own, freed at the end of the scope.
class Surface {
  public:
    Surface(int width, int height) : width_(width), height_(height) {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Surface() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    Surface(const Surface &) = delete;
    Surface &operator=(const Surface &) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y) & 0xFFFFFF; }
    void Paint(const std::function<COLORREF(int x, int y)> &color) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                SetPixel(dc_, x, y, color(x, y));
    }
    std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                pixels.push_back(At(x, y));
        return pixels;
    }

  private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// A source pixel that names its own position (blue 0x5A marks it).
inline COLORREF PositionColor(int x, int y) {
    return RGB(16 + x, 16 + y, 0x5A);
}
inline bool DecodePosition(COLORREF color, int &x, int &y) {
    if (GetBValue(color) != 0x5A) return false;
    x = GetRValue(color) - 16;
    y = GetGValue(color) - 16;
    return true;
}

// What a destination shows before a copy: unlike any source pixel, and different everywhere.
inline COLORREF BackdropColor(int x, int y) {
    return RGB(120 + x, 60 + y, 0x33);
}

} // namespace primitives_tests
