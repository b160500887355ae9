// The rectangle helpers take x, y, width and height; read back pixel by pixel.
#include "skin/drawing.h"
#include "tests/primitives/surfaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using primitives_tests::Surface;

namespace {

// Ink's three channels differ (as a COLORREF it is red 0xC0, green 0x40, blue 0x20), so a helper
// that swapped red and blue would fail the comparison.
constexpr COLORREF Paper = 0xFFFFFF, Ink = 0x2040C0;
// Four different values, so mixed-up arguments change the result: the area is columns 3 to 7 and
// rows 4 to 9, while taking W and H as right and bottom would give 2 by 2.
constexpr int X = 3, Y = 4, W = 5, H = 6;

TEST(SolidRectangles, FillCoversTheRectangleAndFrameOnlyItsOuterRing) {
    struct Case {
        const char *what;
        std::function<int(HDC)> draw;
        std::function<bool(int x, int y)> painted; // inside the rectangle
    };
    const Case cases[] = {
        {"FillSolidRect", [](HDC dc) { return FillSolidRect(dc, X, Y, W, H, Ink); },
         [](int, int) { return true; }},
        {"FrameSolidRect", [](HDC dc) { return FrameSolidRect(dc, X, Y, W, H, Ink); },
         [](int x, int y) { return x == X || x == X + W - 1 || y == Y || y == Y + H - 1; }},
    };
    for (const Case &c : cases) {
        // A fresh surface for each case, so the fill's ink cannot stand in for the frame's.
        Surface surface(12, 14);
        surface.Paint([](int, int) { return Paper; });
        EXPECT_NE(0, c.draw(surface.dc())) << c.what;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x) {
                const bool inside = x >= X && x < X + W && y >= Y && y < Y + H;
                EXPECT_EQ(inside && c.painted(x, y) ? Ink : Paper, surface.At(x, y))
                    << c.what << " at (" << x << ", " << y << ")";
            }
    }
}

TEST(DrawFocusBox, InvertsEveryOtherPixelOfTheOuterRingAndUndoesItselfWhenRepeated) {
    // Inverted, this is 0xCC9966, which differs in every channel, so a changed pixel cannot be
    // taken for Ground.
    constexpr COLORREF Ground = 0x336699;
    Surface surface(16, 16);
    surface.Paint([](int, int) { return Ground; });
    EXPECT_NE(0, DrawFocusBox(surface.dc(), 2, 3, 10, 8));
    int inverted = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            const COLORREF pixel = surface.At(x, y);
            const bool ring =
                x >= 2 && x < 12 && y >= 3 && y < 11 && (x == 2 || x == 11 || y == 3 || y == 10);
            if (pixel == Ground) continue;
            EXPECT_TRUE(ring) << "changed off the ring at (" << x << ", " << y << ")";
            EXPECT_EQ(Ground ^ 0xFFFFFF, pixel) << "at (" << x << ", " << y << ")";
            ++inverted;
        }
    // Dotted: along each side no two neighbours are both inverted, and about half are.
    for (int x = 3; x < 12; ++x)
        EXPECT_FALSE(surface.At(x, 3) != Ground && surface.At(x - 1, 3) != Ground) << x;
    for (int y = 4; y < 11; ++y)
        EXPECT_FALSE(surface.At(2, y) != Ground && surface.At(2, y - 1) != Ground) << y;
    // The ring has 2 * 10 + 2 * 6 = 32 pixels, so about 16 are inverted; 14 leaves room for how
    // the dots meet at the corners.
    EXPECT_GE(inverted, 14);
    // Inverting twice restores the colour, but only if both calls pick the same pixels, so the
    // rectangle must be the same.
    DrawFocusBox(surface.dc(), 2, 3, 10, 8);
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            EXPECT_EQ(Ground, surface.At(x, y))
                << "after the second call, at (" << x << ", " << y << ")";
}

// The ink's bounding box, or an empty one.
RECT InkBox(const Surface &surface) {
    // Starts inside out, so the first ink pixel replaces all four sides. With no ink, left stays
    // at the width and right at -1, which the caller detects. Right and bottom are exclusive.
    RECT box = {surface.width(), surface.height(), -1, -1};
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (surface.At(x, y) != Paper) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

TEST(DrawTextInRect, CentresOneLineInTheRectangle) {
    // The Chinese case is given as code page 936 bytes, which another ANSI code page would read as
    // different characters.
    ASSERT_EQ(936u, GetACP());
    // The centre is (44, 17) but the surface's is (50, 20), so text centred on the surface would
    // miss by 6 columns and fail.
    constexpr int TX = 14, TY = 6, TW = 60, TH = 22;
    struct Case {
        const char *what;
        std::string text;
    };
    const Case cases[] = {
        {"ASCII", "OK"}, {"Chinese in code page 936", "\xC8\xB7\xB6\xA8"}, // 确定
    };
    for (const Case &c : cases) {
        Surface surface(100, 40);
        surface.Paint([](int, int) { return Paper; });
        SelectObject(surface.dc(), GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(surface.dc(), TRANSPARENT);
        SetTextColor(surface.dc(), 0);
        EXPECT_GT(DrawTextInRect(surface.dc(), c.text, TX, TY, TW, TH, CaptionFormat), 0) << c.what;
        const RECT ink = InkBox(surface);
        // An empty box (100, 40, -1, -1) would pass the four containment checks below, so it has
        // to be stopped here.
        ASSERT_LT(ink.left, ink.right) << c.what << ": nothing drawn";
        EXPECT_GE(ink.left, TX) << c.what;
        EXPECT_GE(ink.top, TY) << c.what;
        EXPECT_LE(ink.right, TX + TW) << c.what;
        EXPECT_LE(ink.bottom, TY + TH) << c.what;
        // Centred both ways, to within the glyphs' own side bearings.
        EXPECT_NEAR(TX + TW / 2.0, (ink.left + ink.right) / 2.0, 3) << c.what;
        EXPECT_NEAR(TY + TH / 2.0, (ink.top + ink.bottom) / 2.0, 3) << c.what;
    }
}

} // namespace
