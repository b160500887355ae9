// The structure the atlases keep where their colours are not listed: masks, symmetries, gradients.
#include "tests/atlases/atlas_fixture.h"

#include <iterator>

namespace {

// clang-format off
const char* const ArrowMask[] = {
    "ooooooo",
    "xooooox",
    "xxoooxx",
    "xxxoxxx",
};
// In the masks 'o' is a coloured pixel and 'x' a key pixel. This one has 26 coloured pixels, a
// number that enters the key count for the glyph atlas.
const char* const CheckMarkMask[] = {
    "xxxxxxxxo",
    "xxxxxxxoo",
    "xxxxxxooo",
    "ooxxxooox",
    "oooxoooxx",
    "xoooooxxx",
    "xxoooxxxx",
    "xxxoxxxxx",
};
// Without any 'x', this mask demands that all 49 pixels are coloured.
const char* const SquareMask[] = {
    "ooooooo",
    "ooooooo",
    "ooooooo",
    "ooooooo",
    "ooooooo",
    "ooooooo",
    "ooooooo",
};
// Only the four corners are key pixels, which leaves 21 coloured ones.
const char* const DotMask[] = {
    "xooox",
    "ooooo",
    "ooooo",
    "ooooo",
    "xooox",
};
// Shared by the four circles, with 6 key pixels in each corner, 24 in a cell. OnOutline and the
// tests below also read it as [y][x] to learn the shape, so a change here moves what they take for
// outline and inside.
const char* const CircleMask[] = {
    "xxxoooooooxxx",
    "xxoooooooooxx",
    "xooooooooooox",
    "ooooooooooooo",
    "ooooooooooooo",
    "ooooooooooooo",
    "ooooooooooooo",
    "ooooooooooooo",
    "ooooooooooooo",
    "ooooooooooooo",
    "xooooooooooox",
    "xxoooooooooxx",
    "xxxoooooooxxx",
};
// clang-format on
const char* const ComboFaceMask[] = {"oooooooo"};

// Counts over the whole given area, so width and height must be the full size of the atlas for the
// totals below to hold. The comparison adds 1 or 0.
int CountKeyPixels(HDC atlas, int width, int height) {
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            count += AtlasPixel(atlas, x, y) == ColorKey;
    return count;
}

// The totals follow from the masks. The combo atlas has 15 * 18 = 270 pixels, less 144 for the
// faces and 2 * 16 for the arrows, which leaves 94. The glyph atlas has 432, less 2 * (26 + 49 +
// 21) = 192, which leaves 240. The circles give 4 * 24 = 96.
TEST_F(SkinAtlasesTest, KeyPixelsAreCountedPerAtlas) {
    EXPECT_EQ(0, CountKeyPixels(ButtonFaceAtlas, 7, 84));
    EXPECT_EQ(94, CountKeyPixels(ComboButtonAtlas, 15, 18));
    EXPECT_EQ(240, CountKeyPixels(CheckGlyphAtlas, 18, 24));
    EXPECT_EQ(96, CountKeyPixels(OptionCircleAtlas, 13, 52));
    EXPECT_EQ(0, CountKeyPixels(HeaderItemAtlas, 9, 20));
}

// With the counts above, these masks also leave every pixel outside the cells to the key.
TEST_F(SkinAtlasesTest, CellsFollowTheirKeyMasks) {
    // The faces are solid, so a single mask row of 8 pixels, both faces together, is applied to
    // each of the 18 rows.
    for (int y = 0; y < 18; ++y)
        ExpectMask(ComboButtonAtlas, 0, y, ComboFaceMask, 1, "combo faces");
    ExpectMask(ComboButtonAtlas, 8, 0, ArrowMask, 4, "arrow");
    ExpectMask(ComboButtonAtlas, 8, 4, ArrowMask, 4, "disabled arrow");
    for (int cell = 0; cell < 4; ++cell)
        ExpectMask(OptionCircleAtlas, 0, 13 * cell, CircleMask, 13, "circle");
}

// Each disabled glyph lies 9 px right of its enabled one, with the same mask.
TEST_F(SkinAtlasesTest, DisabledGlyphsLieNinePixelsRightWithTheSameMask) {
    // The offset is added to each glyph's own left edge, which differs: 0 for the check mark, 1
    // for the square and 2 for the dot.
    for (int offset : {0, 9}) {
        ExpectMask(CheckGlyphAtlas, offset, 0, CheckMarkMask, 8, "check mark");
        ExpectMask(CheckGlyphAtlas, 1 + offset, 9, SquareMask, 7, "square");
        ExpectMask(CheckGlyphAtlas, 2 + offset, 18, DotMask, 5, "dot");
    }
    // Compares the halves over their full height, so the gaps in rows 8, 16, 17 and 23 are
    // included. Only key or not key is compared, because the colours of the two halves differ.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(AtlasPixel(CheckGlyphAtlas, x, y) == ColorKey,
                      AtlasPixel(CheckGlyphAtlas, x + 9, y) == ColorKey)
                << x << ", " << y;
}

// Column x is paired with column 6 - x; column 3 is its own mirror and is not read. Small
// differences are allowed in two ways: each pair has to stay within a distance of 7, and at most
// 11 of the 63 pairs in a face may differ at all.
TEST_F(SkinAtlasesTest, ButtonFacesMirrorWithinTheAllowance) {
    for (int cell = 0; cell < 4; ++cell) {
        // Starts again for each cell, as the limit of 11 is per face.
        int differing = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 3; ++x) {
                const COLORREF left = AtlasPixel(ButtonFaceAtlas, x, 21 * cell + y);
                const COLORREF right = AtlasPixel(ButtonFaceAtlas, 6 - x, 21 * cell + y);
                differing += left != right;
                EXPECT_LE(ChannelDistance(left, right), 7)
                    << "cell " << cell << " " << x << ", " << y;
            }
        EXPECT_LE(differing, 11) << "cell " << cell;
    }
}

// Ties the faces to each other: where one frame colour runs, which edges the first three faces
// share, and where the inside is flat from side to side.
TEST_F(SkinAtlasesTest, ButtonFacesKeepTheirFramesAndBands) {
    const COLORREF frame[4] = {0xD58F1B, 0xD58F1B, 0xD58F1B, 0xE8C387};
    for (int cell = 0; cell < 4; ++cell) {
        const int top = 21 * cell;
        EXPECT_EQ(frame[cell], AtlasPixel(ButtonFaceAtlas, 3, top));
        EXPECT_EQ(frame[cell], AtlasPixel(ButtonFaceAtlas, 3, top + 20));
        // The side columns hold the plain frame colour only in rows 3-17. Nearer the corners they
        // shade off: column 0 of the normal face is 0xD79529 in row 2 and 0xD79528 in row 18.
        for (int y = 3; y <= 17; ++y) {
            EXPECT_EQ(frame[cell], AtlasPixel(ButtonFaceAtlas, 0, top + y)) << cell << " row " << y;
            EXPECT_EQ(frame[cell], AtlasPixel(ButtonFaceAtlas, 6, top + y)) << cell << " row " << y;
        }
    }
    // Normal, hot and pressed share rows 0 and 20 and columns 0 and 6.
    for (int cell = 1; cell < 3; ++cell) {
        // Cell 0 is the reference, so hot and pressed are each compared with normal and thereby
        // with each other.
        for (int x = 0; x < 7; ++x)
            for (int y : {0, 20})
                EXPECT_EQ(AtlasPixel(ButtonFaceAtlas, x, y),
                          AtlasPixel(ButtonFaceAtlas, x, 21 * cell + y));
        for (int y = 0; y < 21; ++y)
            for (int x : {0, 6})
                EXPECT_EQ(AtlasPixel(ButtonFaceAtlas, x, y),
                          AtlasPixel(ButtonFaceAtlas, x, 21 * cell + y));
    }
    // Normal and disabled: columns 2-4 equal from row 3 to row 17.
    for (int cell : {0, 3})
        for (int y = 3; y <= 17; ++y)
            for (int x : {3, 4})
                EXPECT_EQ(AtlasPixel(ButtonFaceAtlas, 2, 21 * cell + y),
                          AtlasPixel(ButtonFaceAtlas, x, 21 * cell + y))
                    << "cell " << cell << " row " << y;
    // The hot inner ring's light blue in rows 5-7.
    for (int y = 5; y <= 7; ++y)
        for (int x : {1, 5})
            EXPECT_EQ(0xFBC34Cu, AtlasPixel(ButtonFaceAtlas, x, 21 + y)) << x << ", " << y;
}

// Hot rows 1-16 and pressed rows 2-16 move evenly to within 4 units; the pressed face repeats the
// hot gradient upside down; columns 3 and 7 repeat 1 and 5; columns 0 and 4 are the face line.
TEST_F(SkinAtlasesTest, ComboFacesKeepTheirGradientsAndRepeats) {
    // The part of a face that forms a gradient: left is the first atlas column of the face, first
    // and last are the end rows.
    struct Span {
        int left;
        int first;
        int last;
    };
    // Only the two columns inside each face's left line are followed. The hot span is 15 steps
    // long and the pressed one 14.
    for (const Span& span : {Span{0, 1, 16}, Span{4, 2, 16}})
        for (int x = 1; x <= 2; ++x) {
            // The ends are read from the atlas itself. Their exact values are fixed by ComboRows
            // in the pixel test, so a gradient shifted as a whole is caught there and not here.
            const COLORREF from = AtlasPixel(ComboButtonAtlas, span.left + x, span.first);
            const COLORREF to = AtlasPixel(ComboButtonAtlas, span.left + x, span.last);
            // Hot row 4 lies (4 - 1) / 15 = 0.2 of the way, pressed row 9 (9 - 2) / 14 = 0.5.
            for (int y = span.first + 1; y < span.last; ++y)
                EXPECT_LE(DistanceFromEvenMove(
                              AtlasPixel(ComboButtonAtlas, span.left + x, y), from, to,
                              static_cast<double>(y - span.first) / (span.last - span.first)),
                          4.0)
                    << "column " << span.left + x << " row " << y;
        }
    for (int y = 0; y < 18; ++y) {
        EXPECT_EQ(0xD1A04Eu, AtlasPixel(ComboButtonAtlas, 0, y));
        EXPECT_EQ(0xD1A04Eu, AtlasPixel(ComboButtonAtlas, 4, y));
        EXPECT_EQ(AtlasPixel(ComboButtonAtlas, 1, y), AtlasPixel(ComboButtonAtlas, 3, y)) << y;
        EXPECT_EQ(AtlasPixel(ComboButtonAtlas, 5, y), AtlasPixel(ComboButtonAtlas, 7, y)) << y;
    }
    // Row y of the pressed face equals row 18 - y of the hot one: 2 pairs with 16, and 9 with
    // itself. The range cannot be widened: pressed row 1 would pair with hot row 17, where column
    // 2 is 0xF3E1C0 against 0xE2B561, and row 0 would pair with a row below the atlas.
    for (int y = 2; y <= 16; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(AtlasPixel(ComboButtonAtlas, x, 18 - y),
                      AtlasPixel(ComboButtonAtlas, 4 + x, y))
                << x << ", " << y;
}

// Outline pixels of a cell: the first and last coloured pixel of every row and column.
bool OnOutline(int x, int y) {
    // Works on CircleMask and not on the atlas, so the answer is the same for all four cells and
    // does not depend on the pixels under test.
    auto coloured = [](int cx, int cy) { return CircleMask[cy][cx] == 'o'; };
    if (!coloured(x, y)) return false;
    // A coloured pixel is first or last in its row when a side neighbour is missing or key; this
    // is enough because the mask has no holes. The border checks must come first, as they stop x -
    // 1 and x + 1 from leaving the mask.
    bool firstOrLastInRow = x == 0 || x == 12 || !coloured(x - 1, y) || !coloured(x + 1, y);
    bool firstOrLastInColumn = y == 0 || y == 12 || !coloured(x, y - 1) || !coloured(x, y + 1);
    return firstOrLastInRow || firstOrLastInColumn;
}

// The listed pixels just inside the diagonal steps.
bool IsBlendPixel(int x, int y) {
    // The same twelve places as ListedBlendPixels in the pixel test uses; the two lists have to
    // change together.
    const POINT blends[] = {{3, 1}, {9, 1},  {1, 3},  {11, 3},  {2, 2},  {10, 2},
                            {1, 9}, {11, 9}, {2, 10}, {10, 10}, {3, 11}, {9, 11}};
    for (const POINT& p : blends)
        if (p.x == x && p.y == y) return true;
    return false;
}

// Steps to the nearest outline pixel, diagonal steps counting one.
int StepsToOutline(int x, int y) {
    // Larger than any distance within a cell, which is 12 at most, so the first outline pixel
    // found replaces it. The larger of the two offsets is the step count: (6, 6) is 6 steps from
    // (6, 0) but max(4, 5) = 5 from (2, 1), so the result is 5.
    int nearest = 13;
    for (int oy = 0; oy < 13; ++oy)
        for (int ox = 0; ox < 13; ++ox)
            if (OnOutline(ox, oy))
                nearest = std::min(nearest, std::max(std::abs(ox - x), std::abs(oy - y)));
    return nearest;
}

// Normal and disabled circles: exactly left-right symmetric, white beyond three pixels from the
// outline, the disabled one nowhere darker than the normal one.
TEST_F(SkinAtlasesTest, PlainCirclesAreSymmetricAndWhiteInTheMiddle) {
    // Cells 0 and 3 are the normal and the disabled circle. Columns 0-5 are compared with 12-7,
    // key pixels included; column 6 is its own mirror.
    for (int cell : {0, 3}) {
        const int top = 13 * cell;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(AtlasPixel(OptionCircleAtlas, x, top + y),
                          AtlasPixel(OptionCircleAtlas, 12 - x, top + y))
                    << "cell " << cell << " " << x << ", " << y;
        // Pixel (6, 3) is three steps from the outline and may still carry the shadow, (6, 4) is
        // four steps away and must be white. The listed spot pixels show the same boundary.
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 13; ++x)
                if (CircleMask[y][x] == 'o' && StepsToOutline(x, y) > 3) {
                    EXPECT_EQ(White, AtlasPixel(OptionCircleAtlas, x, top + y))
                        << "cell " << cell << " " << x << ", " << y;
                }
    }
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            // Leaves the blend pixels in but skips key pixels, which have no shade to compare, and
            // the outline, whose colours the pixel test checks exactly.
            if (CircleMask[y][x] != 'o' || OnOutline(x, y)) continue;
            const COLORREF normal = AtlasPixel(OptionCircleAtlas, x, y);
            const COLORREF disabled = AtlasPixel(OptionCircleAtlas, x, 39 + y);
            // Shifts 0, 8 and 16 are the red, green and blue bytes of a COLORREF. Testing them one
            // by one stops a gain in one channel from hiding a loss in another.
            for (int shift = 0; shift < 24; shift += 8)
                EXPECT_GE(Channel(disabled, shift), Channel(normal, shift)) << x << ", " << y;
        }
}

// Hot lightens towards the bottom right, pressed towards the top right, in every channel.
TEST_F(SkinAtlasesTest, HotAndPressedInsidesRunDiagonally) {
    // A step from a pixel to the neighbour that must be at least as light in the given cell.
    struct Direction {
        int cell;
        int dx;
        int dy;
    };
    // Hot, cell 1, lightens to the right and downwards; pressed, cell 2, to the right and upwards,
    // hence the -1. Testing single steps across and down is enough to cover the diagonal run.
    const Direction lighter[] = {{1, 1, 0}, {1, 0, 1}, {2, 1, 0}, {2, 0, -1}};
    // The range is tested before the mask is read, because the neighbour's coordinates are passed
    // in unchecked. Blend pixels are left out since they break the run: hot (1, 8) is 0xF9ECC7,
    // but the blend pixel (1, 9) below it is the darker 0xE3C8B3.
    auto inside = [](int x, int y) {
        return x >= 0 && x < 13 && y >= 0 && y < 13 && CircleMask[y][x] == 'o' &&
               !OnOutline(x, y) && !IsBlendPixel(x, y);
    };
    for (const Direction& d : lighter)
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 13; ++x) {
                // Both ends of a step must be inside, so no inside pixel is measured against the
                // outline. Equal neighbours pass, which allows flat stretches.
                if (!inside(x, y) || !inside(x + d.dx, y + d.dy)) continue;
                const COLORREF here = AtlasPixel(OptionCircleAtlas, x, 13 * d.cell + y);
                const COLORREF next =
                    AtlasPixel(OptionCircleAtlas, x + d.dx, 13 * d.cell + y + d.dy);
                for (int shift = 0; shift < 24; shift += 8)
                    EXPECT_GE(Channel(next, shift), Channel(here, shift))
                        << "cell " << d.cell << " " << x << ", " << y;
            }
}

} // namespace
