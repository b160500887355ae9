// Colour-keyed copies: key pixels show the destination, all others the source.
#include "skin/colors.h"
#include "skin/drawing.h"
#include "tests/primitives/surfaces.h"

#include <gtest/gtest.h>

#include <functional>

using primitives_tests::BackdropColor;
using primitives_tests::PositionColor;
using primitives_tests::Surface;

namespace {

// Runs one colour-keyed copy per row of a table and compares the whole destination with a picture
// worked out pixel by pixel. Each row picks where the key pixels lie, how the key is passed and
// which palette goes along. Source and destination start from known patterns, so each pixel has
// one expected colour, inside the copied rectangle and around it. Afterwards the colours and
// bitmaps of both DCs, and a palette passed in, must be as they were before the call.
enum class Pattern { NoKey, AllKey, Mixed };
enum class PaletteKind { None, Halftone, Custom };

struct Case {
    const char *what;
    Pattern pattern;
    bool systemColorKey; // the key as the system colour COLOR_WINDOW, 0x80000005
    PaletteKind palette;
};

const Case Cases[] = {
    {"no key pixel: an opaque copy", Pattern::NoKey, false, PaletteKind::None},
    {"only key pixels: the destination unchanged", Pattern::AllKey, false, PaletteKind::None},
    {"mixed", Pattern::Mixed, false, PaletteKind::None},
    {"mixed, the key a system colour", Pattern::Mixed, true, PaletteKind::None},
    {"mixed, a halftone palette passed in", Pattern::Mixed, false, PaletteKind::Halftone},
    {"mixed, a palette of two colours passed in", Pattern::Mixed, false, PaletteKind::Custom},
};

HPALETTE MakePalette(PaletteKind kind) {
    if (kind == PaletteKind::Halftone) {
        HDC screen = GetDC(nullptr);
        HPALETTE palette = CreateHalftonePalette(screen);
        ReleaseDC(nullptr, screen);
        return palette;
    }
    if (kind == PaletteKind::Custom) {
        // LOGPALETTE declares room for one entry only, so this struct repeats its layout with two.
        struct {
            WORD version, count;
            PALETTEENTRY entries[2];
        } log = {0x300, 2, {{0, 0, 0, 0}, {255, 255, 255, 0}}};
        return CreatePalette(reinterpret_cast<LOGPALETTE *>(&log));
    }
    return nullptr;
}

TEST(BlitColorKeyed, KeyPixelsShowTheDestinationAndOthersTheSource) {
    constexpr int X = 4, Y = 5, W = 9, H = 7, SourceX = 2, SourceY = 3;
    for (const Case &c : Cases) {
        const COLORREF keyColor = c.systemColorKey ? GetSysColor(COLOR_WINDOW) : ColorKey;
        // The source is painted with the real RGB colour, while the call gets the system colour's
        // index with the high bit set. The copy has to resolve that index itself to find the key
        // pixels.
        const COLORREF key = c.systemColorKey ? (0x80000000u | COLOR_WINDOW) : ColorKey;
        auto isKey = [&](int x, int y) {
            // In the mixed pattern source pixel (2, 3) gives 9 % 4 = 1 and is key, while (4, 3)
            // gives 15 % 4 = 3 and is not.
            return c.pattern == Pattern::AllKey ||
                   (c.pattern == Pattern::Mixed && (x * 3 + y) % 4 < 2);
        };
        Surface source(20, 20), dest(30, 30);
        source.Paint([&](int x, int y) { return isKey(x, y) ? keyColor : PositionColor(x, y); });
        dest.Paint(BackdropColor);
        // Neither DC's colours may change.
        SetBkColor(source.dc(), 0x010203);
        // GDI uses text and background colours when it converts between monochrome and colour
        // bitmaps, so a masked copy may have to set them. Four different values also reveal a
        // mix-up between the DCs.
        SetTextColor(source.dc(), 0x040506);
        SetBkColor(dest.dc(), 0x070809);
        SetTextColor(dest.dc(), 0x0A0B0C);
        HPALETTE palette = MakePalette(c.palette);

        BlitColorKeyed(dest.dc(), X, Y, W, H, source.dc(), SourceX, SourceY, key, palette);

        for (int y = 0; y < dest.height(); ++y)
            for (int x = 0; x < dest.width(); ++x) {
                const bool inside = x >= X && x < X + W && y >= Y && y < Y + H;
                // Destination (4, 5) maps to source (2, 3). Outside the rectangle these can be
                // negative, but then the inside test keeps them from being used.
                const int sx = x - X + SourceX, sy = y - Y + SourceY;
                const COLORREF expected =
                    inside && !isKey(sx, sy) ? PositionColor(sx, sy) : BackdropColor(x, y);
                ASSERT_EQ(expected, dest.At(x, y)) << c.what << " at (" << x << ", " << y << ")";
            }
        EXPECT_EQ(0x010203u, GetBkColor(source.dc())) << c.what;
        EXPECT_EQ(0x040506u, GetTextColor(source.dc())) << c.what;
        EXPECT_EQ(0x070809u, GetBkColor(dest.dc())) << c.what;
        EXPECT_EQ(0x0A0B0Cu, GetTextColor(dest.dc())) << c.what;
        EXPECT_EQ(source.bitmap(), GetCurrentObject(source.dc(), OBJ_BITMAP)) << c.what;
        EXPECT_EQ(dest.bitmap(), GetCurrentObject(dest.dc(), OBJ_BITMAP)) << c.what;
        if (palette) {
            // A palette passed in belongs to the caller: still alive, with all its entries.
            EXPECT_EQ(static_cast<DWORD>(OBJ_PAL), GetObjectType(palette)) << c.what;
            // For a palette, GetObject writes just the entry count, as a WORD.
            WORD entries = 0;
            GetObjectA(palette, sizeof entries, &entries);
            EXPECT_EQ(c.palette == PaletteKind::Custom ? 2 : 256, entries) << c.what;
            DeleteObject(palette);
        }
    }
}

} // namespace
