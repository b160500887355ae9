// Every object a primitive makes is freed within the call: run far beyond the process's
// remaining GDI handles, each primitive still draws correctly at the end.
#include "skin/colors.h"
#include "skin/drawing.h"
#include "tests/primitives/surfaces.h"
#include "tests/support/gdi_headroom.h"

#include <gtest/gtest.h>

#include <functional>

using primitives_tests::PositionColor;
using primitives_tests::Surface;
using testing_support::GdiHeadroom;

namespace {

// Runs each drawing primitive once with plenty of handles, then a thousand times with only a few
// hundred left, and checks both the last picture and the number of free handles. Each table entry
// clears what it draws on and reads back a few telling pixels, so an earlier cycle's picture
// cannot pass for a new one. The surfaces and the shared palette are made before the handles are
// filled up, which keeps them out of the count.
constexpr int Headroom = 300;
// Has to exceed Headroom: one handle lost per cycle would use up all 300 long before the last
// cycle.
constexpr int Cycles = 1000;

struct Primitive {
    const char *name;
    // Draws once onto the destination; true when the result is right.
    std::function<bool(const Surface &source, const Surface &dest, HPALETTE palette)> cycle;
};

const Primitive Primitives[] = {
    {"CreateMemoryDC and FreeMemoryDC",
     [](const Surface &, const Surface &, HPALETTE) {
         HDC dc = CreateMemoryDC(20, 10);
         if (!dc) return false;
         SetPixel(dc, 19, 9, 0x123456);
         // The mask drops the top byte, so only the colour itself is compared.
         const bool drawn = (GetPixel(dc, 19, 9) & 0xFFFFFF) == 0x123456;
         FreeMemoryDC(dc);
         return drawn;
     }},
    {"BlitNineGrid",
     [](const Surface &source, const Surface &dest, HPALETTE) {
         FillSolidRect(dest.dc(), 0, 0, 40, 30, 0);
         BlitNineGrid(dest.dc(), 0, 0, 40, 30, source.dc(), 0, 0, 7, 21, 3, 3, 3, 3);
         // The 7 x 21 cell with margins of 3 has one middle column, 3, which fills the top edge.
         // So (20, 1) shows source (3, 1), and the last corner pixel (39, 29) shows (6, 20).
         return dest.At(39, 29) == PositionColor(6, 20) && dest.At(20, 1) == PositionColor(3, 1);
     }},
    {"BlitNineGrid with a key",
     [](const Surface &source, const Surface &dest, HPALETTE) {
         FillSolidRect(dest.dc(), 0, 0, 40, 30, 0);
         BlitNineGrid(dest.dc(), 0, 0, 40, 30, source.dc(), 0, 0, 7, 21, 3, 3, 3, 3, ColorKey);
         return dest.At(0, 0) == 0 && dest.At(39, 29) == PositionColor(6, 20);
     }},
    {"BlitColorKeyed making its own palette",
     [](const Surface &source, const Surface &dest, HPALETTE) {
         FillSolidRect(dest.dc(), 0, 0, 40, 30, 0);
         BlitColorKeyed(dest.dc(), 0, 0, 7, 21, source.dc(), 0, 0, ColorKey, nullptr);
         return dest.At(0, 0) == 0 && dest.At(6, 20) == PositionColor(6, 20);
     }},
    {"BlitColorKeyed with a palette passed in",
     [](const Surface &source, const Surface &dest, HPALETTE palette) {
         FillSolidRect(dest.dc(), 0, 0, 40, 30, 0);
         BlitColorKeyed(dest.dc(), 0, 0, 7, 21, source.dc(), 0, 0, ColorKey, palette);
         return dest.At(0, 0) == 0 && dest.At(6, 20) == PositionColor(6, 20) &&
                GetObjectType(palette) == OBJ_PAL;
     }},
    {"FillSolidRect",
     [](const Surface &, const Surface &dest, HPALETTE) {
         FillSolidRect(dest.dc(), 0, 0, 40, 30, 0);
         // The square covers 1 to 5 on both axes, so (6, 6) is the first pixel beyond its corner.
         return FillSolidRect(dest.dc(), 1, 1, 5, 5, 0x00FF00) && dest.At(5, 5) == 0x00FF00 &&
                dest.At(6, 6) == 0;
     }},
    {"FrameSolidRect",
     [](const Surface &, const Surface &dest, HPALETTE) {
         FillSolidRect(dest.dc(), 0, 0, 40, 30, 0);
         // (3, 3) lies within the frame and must stay unfilled.
         return FrameSolidRect(dest.dc(), 1, 1, 5, 5, 0x00FF00) && dest.At(5, 5) == 0x00FF00 &&
                dest.At(3, 3) == 0;
     }},
    {"DrawTextInRect",
     [](const Surface &, const Surface &dest, HPALETTE) {
         FillSolidRect(dest.dc(), 0, 0, 40, 30, 0xFFFFFF);
         SetTextColor(dest.dc(), 0);
         DrawTextInRect(dest.dc(), "W", 0, 0, 40, 30, CaptionFormat);
         // One fully black pixel on the middle row is enough, as the fill left that row white; the
         // glyph's exact shape does not matter.
         for (int x = 0; x < 40; ++x)
             if (dest.At(x, 15) == 0) return true;
         return false;
     }},
};

TEST(Primitives, LeaveNoObjectBehindWhenRunBeyondTheGdiHeadroom) {
    HDC screen = GetDC(nullptr);
    HPALETTE palette = CreateHalftonePalette(screen);
    ReleaseDC(nullptr, screen);
    for (const Primitive &primitive : Primitives) {
        Surface source(7, 21), dest(40, 30);
        // A key-coloured top-left corner; every other pixel names its position.
        source.Paint([](int x, int y) { return x < 2 && y < 2 ? ColorKey : PositionColor(x, y); });
        // This run shows that the check passes without handle pressure, so a later failure points
        // to the handles.
        ASSERT_TRUE(primitive.cycle(source, dest, palette)) << primitive.name;
        bool last = false;
        {
            GdiHeadroom headroom(Headroom);
            ASSERT_GT(headroom.Filled(), 1000u);
            for (int i = 0; i < Cycles; ++i)
                last = primitive.cycle(source, dest, palette);
            // Asking for one more than Headroom also shows a handle too many. It catches slow
            // leaks too: one lost every fourth cycle makes 250, which would not stop the drawing.
            EXPECT_EQ(GdiHeadroom::Free(Headroom + 1), Headroom) << primitive.name;
        }
        EXPECT_TRUE(last) << primitive.name << ": the last cycle drew wrong";
    }
    EXPECT_EQ(static_cast<DWORD>(OBJ_PAL), GetObjectType(palette));
    DeleteObject(palette);
}

} // namespace
