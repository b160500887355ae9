// The group frame's caption, read back from the main window's real Frame1: the text sits
// CaptionLeft + CaptionPadding from the frame's left edge, its background cuts the box's top
// line from CaptionLeft to the end of the padding after the text, and the line shows on both
// sides of the cut.
#include "tests/app/app_testing.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace app_testing {
namespace {

constexpr int CaptionLeft = 8;    // where the caption's background starts
constexpr int CaptionPadding = 2; // background before and after the text
constexpr COLORREF CaptionColor = 0x0000FF;

// A top-down 32-bit copy of a DC's pixels, read without a round trip per pixel.
class Pixels {
  public:
    Pixels(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Pixels() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    HDC dc() const { return dc_; }
    int width() const { return width_; }
    COLORREF At(int x, int y) const {
        GdiFlush();
        const DWORD bgr = static_cast<const DWORD*>(bits_)[y * width_ + x];
        return RGB(bgr >> 16 & 0xFF, bgr >> 8 & 0xFF, bgr & 0xFF);
    }

  private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    void* bits_ = nullptr;
};

struct CaptionMetrics {
    int height; // of the font's cell
    int width;  // of the text
};

CaptionMetrics MeasureCaption(HFONT font, const std::wstring& caption) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    SIZE size;
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return {metrics.tmHeight, size.cx};
}

class FrameCaption : public AppTest {
  protected:
    HWND Frame() const { return Control("Frame1"); }
    // The frame's client area as it shows on the screen.
    void Snapshot(Pixels& into) {
        HWND frame = Frame();
        UpdateWindow(frame);
        PumpForms(20);
        RECT client;
        GetClientRect(frame, &client);
        HDC dc = GetDC(frame);
        BitBlt(into.dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
        ReleaseDC(frame, dc);
    }
};

TEST_F(FrameCaption, TextSitsInItsPaddedBackgroundWhichCutsTheBoxLine) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    ASSERT_NE(shadow, face);
    ASSERT_NE(highlight, face);
    RECT client;
    GetClientRect(Frame(), &client);
    const int width = client.right;
    ASSERT_GT(width, 100);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(Frame(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);

    struct Case {
        const char* what;
        std::wstring caption;
    };
    const Case cases[] = {
        {"the layout's caption", TextOf(Frame())},
        {"a short caption", L"休眠"},
        // Wider than the frame: the cut stops CaptionLeft before the frame's right edge.
        {"a caption too long for the frame", std::wstring(40, L'眠')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWindowTextW(Frame(), c.caption.c_str());
        const CaptionMetrics m = MeasureCaption(font, c.caption);
        int cutEnd = CaptionLeft + m.width + 2 * CaptionPadding;
        if (cutEnd > width - CaptionLeft) cutEnd = width - CaptionLeft;
        ASSERT_LT(CaptionLeft + CaptionPadding, cutEnd);

        Pixels shown(width, m.height);
        Snapshot(shown);
        // The text as the platform draws it at the origin, in the caption's colours.
        Pixels text(m.width + 2 * CaptionPadding, m.height);
        HGDIOBJ previous = SelectObject(text.dc(), font);
        SetTextColor(text.dc(), CaptionColor);
        SetBkColor(text.dc(), face);
        RECT all{0, 0, text.width(), m.height};
        ExtTextOutW(text.dc(), 0, 0, ETO_OPAQUE, &all, c.caption.c_str(),
                    static_cast<UINT>(c.caption.size()), nullptr);
        SelectObject(text.dc(), previous);

        // The cut: the text from CaptionLeft + CaptionPadding, the caption's background
        // around it; nothing of the line.
        int wrong = 0;
        for (int y = 0; y < m.height; ++y)
            for (int x = CaptionLeft; x < cutEnd; ++x) {
                const int tx = x - CaptionLeft - CaptionPadding;
                const COLORREF want = tx >= 0 && tx < text.width() ? text.At(tx, y) : face;
                if (shown.At(x, y) != want && wrong++ < 8)
                    ADD_FAILURE() << "caption pixel (" << x << ", " << y << ") is " << std::hex
                                  << shown.At(x, y) << ", expected " << want;
            }

        // The box's top line, found at the frame's left: shadow, then highlight below it.
        int line = -1;
        for (int y = 0; y + 1 < m.height && line < 0; ++y)
            if (shown.At(3, y) == shadow && shown.At(3, y + 1) == highlight) line = y;
        ASSERT_GE(line, 0) << "no box line at the frame's left";
        auto expectLine = [&](int from, int to, const char* side) {
            for (int x = from; x < to; ++x) {
                EXPECT_EQ(shown.At(x, line), shadow) << side << " of the caption, x " << x;
                EXPECT_EQ(shown.At(x, line + 1), highlight) << side << " of the caption, x " << x;
            }
        };
        expectLine(2, CaptionLeft, "left");
        expectLine(cutEnd, width - 3, "right");
    }
}

} // namespace
} // namespace app_testing
