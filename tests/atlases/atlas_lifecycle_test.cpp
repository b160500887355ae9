// Building, keyed copies out of the atlases, release and rebuild.
#include "tests/atlases/atlas_fixture.h"

#include "skin/drawing.h"

#include <vector>

namespace {

// Holds the address of the global and not its handle, because the handles are assigned by
// BuildSkinAtlases() in each test's set-up, after this table is initialised, and again on a
// rebuild.
struct AtlasShape {
    const char* name;
    HDC* atlas;
    int width;
    int height;
};

const AtlasShape Atlases[] = {
    {"ButtonFaceAtlas", &ButtonFaceAtlas, 7, 84},
    {"ComboButtonAtlas", &ComboButtonAtlas, 15, 18},
    {"CheckGlyphAtlas", &CheckGlyphAtlas, 18, 24},
    {"OptionCircleAtlas", &OptionCircleAtlas, 13, 52},
    {"HeaderItemAtlas", &HeaderItemAtlas, 9, 20},
};

// Reads the atlases in table order, row by row, 2146 pixels in all, so two results can be compared
// directly.
std::vector<COLORREF> AllPixels() {
    std::vector<COLORREF> pixels;
    for (const AtlasShape& shape : Atlases)
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; ++x)
                pixels.push_back(AtlasPixel(*shape.atlas, x, y));
    return pixels;
}

TEST_F(SkinAtlasesTest, EachAtlasIsAMemoryDcWithADisplayBitmapOfItsSize) {
    HDC screen = GetDC(nullptr);
    const int displayBits = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(nullptr, screen);
    for (const AtlasShape& shape : Atlases) {
        EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), GetObjectType(*shape.atlas)) << shape.name;
        BITMAP bitmap = {};
        ASSERT_EQ(static_cast<int>(sizeof bitmap),
                  GetObjectA(GetCurrentObject(*shape.atlas, OBJ_BITMAP), sizeof bitmap, &bitmap))
            << shape.name;
        EXPECT_EQ(shape.width, bitmap.bmWidth) << shape.name;
        EXPECT_EQ(shape.height, bitmap.bmHeight) << shape.name;
        // Depth is bits per pixel times planes, so a bitmap with 32 bits and one plane matches a
        // 32-bit display.
        EXPECT_EQ(displayBits, bitmap.bmBitsPixel * bitmap.bmPlanes) << shape.name;
    }
}

// Counts the pixels of a 13 x 13-or-smaller destination that still show its fill.
int KeyedCopyLeavesUnchanged(HDC source, int sourceX, int sourceY, int width, int height) {
    const COLORREF fill = 0x010203; // a colour no atlas holds
    HDC destination = CreateMemoryDC(width, height);
    FillSolidRect(destination, 0, 0, width, height, fill);
    // Pixels of ColorKey are not copied, so the fill shows through exactly there and the count
    // equals the key pixels of the source cell.
    BlitColorKeyed(destination, 0, 0, width, height, source, sourceX, sourceY, ColorKey, nullptr);
    int unchanged = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            unchanged += AtlasPixel(destination, x, y) == fill;
    FreeMemoryDC(destination);
    return unchanged;
}

TEST_F(SkinAtlasesTest, KeyedCopiesLeaveTheKeyPixelsToTheDestination) {
    // Four circles lie one below the other, from rows 0, 13, 26 and 39. Of the 169 pixels of each,
    // the 24 in the corners are key and 145 are copied.
    for (int cell = 0; cell < 4; ++cell)
        EXPECT_EQ(24, KeyedCopyLeavesUnchanged(OptionCircleAtlas, 0, 13 * cell, 13, 13))
            << "circle " << cell;
    // Two glyphs side by side, at x 0 and 9. Each has 72 pixels, 46 of them key, which leaves 26
    // for the drawing.
    EXPECT_EQ(46, KeyedCopyLeavesUnchanged(CheckGlyphAtlas, 0, 0, 9, 8));
    EXPECT_EQ(46, KeyedCopyLeavesUnchanged(CheckGlyphAtlas, 9, 0, 9, 8));
    EXPECT_EQ(12, KeyedCopyLeavesUnchanged(ComboButtonAtlas, 8, 0, 7, 4));
}

TEST_F(SkinAtlasesTest, FreeReleasesEveryDcAndBitmapAndARebuildGivesTheSamePixels) {
    const std::vector<COLORREF> before = AllPixels();
    // Handles are collected before the release, since a deleted DC can no longer be asked for its
    // bitmap.
    std::vector<HDC> dcs;
    std::vector<HGDIOBJ> bitmaps;
    for (const AtlasShape& shape : Atlases) {
        dcs.push_back(*shape.atlas);
        bitmaps.push_back(GetCurrentObject(*shape.atlas, OBJ_BITMAP));
    }
    FreeSkinAtlases();
    // Checked before the rebuild, because GDI may give a freed handle value to a new object, which
    // would then look like one that was never released.
    for (size_t i = 0; i < dcs.size(); ++i) {
        EXPECT_EQ(dcs[i], *Atlases[i].atlas)
            << Atlases[i].name << ": the global keeps its old value";
        EXPECT_EQ(0u, GetObjectType(dcs[i])) << Atlases[i].name;
        EXPECT_EQ(0u, GetObjectType(bitmaps[i])) << Atlases[i].name << " bitmap";
    }
    // Also gives the fixture's TearDown live atlases to free.
    BuildSkinAtlases();
    for (const AtlasShape& shape : Atlases)
        EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), GetObjectType(*shape.atlas)) << shape.name;
    EXPECT_EQ(before, AllPixels());
}

} // namespace
