// The listed colours of the five atlases, read back from the built device contexts.
#include "tests/atlases/atlas_fixture.h"

#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace {

// Short name for the key colour, so that key pixels fit the columns of the tables below. A
// COLORREF keeps red in its lowest byte, so 0xD58F1B is red 0x1B, green 0x8F and blue 0xD5.
constexpr COLORREF K = ColorKey;

// One pixel in whole-atlas coordinates: y counts through the stacked cells, so the caller adds no
// cell offset. BlendPixel further down counts from the top of its cell instead.
struct SpotPixel {
    const char* atlasName;
    // The address of the atlas variable, not its value. The table is filled before the tests run,
    // so the handle has to be read through the pointer inside the test.
    HDC* atlas;
    int x;
    int y;
    COLORREF color;
};

// Single pixels that matter on their own. Button faces are 21 rows high and circles 13, so (3, 63)
// is the top of the fourth button face (3 * 21), (6, 26) the top of the third circle (2 * 13) and
// (6, 40) row 1 of the fourth (3 * 13 + 1).
const SpotPixel SpotPixels[] = {
    {"ButtonFaceAtlas", &ButtonFaceAtlas, 3, 0, 0xD58F1B},
    {"ButtonFaceAtlas", &ButtonFaceAtlas, 3, 21, 0xD58F1B},
    {"ButtonFaceAtlas", &ButtonFaceAtlas, 3, 63, 0xE8C387},
    {"ComboButtonAtlas", &ComboButtonAtlas, 8, 0, 0x5F5519},
    {"ComboButtonAtlas", &ComboButtonAtlas, 8, 1, K},
    {"ComboButtonAtlas", &ComboButtonAtlas, 14, 17, K},
    {"CheckGlyphAtlas", &CheckGlyphAtlas, 8, 0, 0x1DB754},
    {"CheckGlyphAtlas", &CheckGlyphAtlas, 17, 0, 0x8CDAA8},
    {"OptionCircleAtlas", &OptionCircleAtlas, 0, 0, K},
    {"OptionCircleAtlas", &OptionCircleAtlas, 12, 51, K},
    {"OptionCircleAtlas", &OptionCircleAtlas, 6, 0, 0xD2A683},
    {"OptionCircleAtlas", &OptionCircleAtlas, 6, 26, 0xC18964},
    // normal circle: the shadow under the top, white from row 4 down in the middle
    {"OptionCircleAtlas", &OptionCircleAtlas, 6, 1, 0xF1E9DF},
    {"OptionCircleAtlas", &OptionCircleAtlas, 6, 2, 0xF4EEE7},
    {"OptionCircleAtlas", &OptionCircleAtlas, 6, 3, 0xFBF9F7},
    {"OptionCircleAtlas", &OptionCircleAtlas, 6, 4, 0xFFFFFF},
    {"OptionCircleAtlas", &OptionCircleAtlas, 6, 6, 0xFFFFFF},
    // disabled circle, column 6 rows 1-3
    {"OptionCircleAtlas", &OptionCircleAtlas, 6, 40, 0xF8F4EF},
    {"OptionCircleAtlas", &OptionCircleAtlas, 6, 41, 0xF9F6F3},
    {"OptionCircleAtlas", &OptionCircleAtlas, 6, 42, 0xFDFCFB},
    // centres of the hot and pressed circles
    {"OptionCircleAtlas", &OptionCircleAtlas, 6, 19, 0xFAEECF},
    {"OptionCircleAtlas", &OptionCircleAtlas, 6, 32, 0xF8E7BC},
    // corners of the check-box strips (1, 17, 11, 5) and (1, 30, 11, 5)
    {"OptionCircleAtlas", &OptionCircleAtlas, 1, 17, 0xF8EAC3},
    {"OptionCircleAtlas", &OptionCircleAtlas, 11, 17, 0xFAF1D6},
    {"OptionCircleAtlas", &OptionCircleAtlas, 1, 21, 0xF9ECC7},
    {"OptionCircleAtlas", &OptionCircleAtlas, 11, 21, 0xFDF5E0},
    {"OptionCircleAtlas", &OptionCircleAtlas, 1, 30, 0xF5E2B0},
    {"OptionCircleAtlas", &OptionCircleAtlas, 11, 30, 0xFAF1D5},
    {"OptionCircleAtlas", &OptionCircleAtlas, 1, 34, 0xF5E1AD},
    {"OptionCircleAtlas", &OptionCircleAtlas, 11, 34, 0xFAEECA},
    // the hot and pressed insides' end colours, on the last inside diagonal at their corners
    {"OptionCircleAtlas", &OptionCircleAtlas, 10, 22, 0xFDF5E1},
    {"OptionCircleAtlas", &OptionCircleAtlas, 9, 23, 0xFDF5E1},
    {"OptionCircleAtlas", &OptionCircleAtlas, 9, 28, 0xFDF1D5},
    {"OptionCircleAtlas", &OptionCircleAtlas, 10, 29, 0xFDF1D5},
    {"HeaderItemAtlas", &HeaderItemAtlas, 8, 19, 0xF2DAC0},
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports each wrong spot with its
// atlas and place.
TEST_F(SkinAtlasesTest, SpotPixelsHaveTheirListedColours) {
    for (const SpotPixel& spot : SpotPixels)
        EXPECT_EQ(spot.color, AtlasPixel(*spot.atlas, spot.x, spot.y))
            << spot.atlasName << " (" << spot.x << ", " << spot.y << ")";
}

// Cell rows, each with columns 0-3 of the normal, hot, pressed and disabled faces.
struct ButtonFaceRow {
    // Counted from the top of the cell. The rows must rise strictly through the table, because the
    // even-move test takes neighbouring entries as the ends of a gradient and divides by their
    // difference.
    int row;
    // Indexed [cell][x]. Columns 4-6 are not listed; the mirror test in atlas_structure_test.cpp
    // compares them with columns 2-0.
    COLORREF cells[4][4];
};

// clang-format off
const ButtonFaceRow ButtonFaceRows[] = {
    {0, {{0xF9E1BF, 0xE3B36B, 0xD8972C, 0xD58F1B}, {0xF9E1BF, 0xE3B36B, 0xD8972C, 0xD58F1B}, {0xF9E1BF, 0xE3B36B, 0xD8972C, 0xD58F1B}, {0xFBF7F2, 0xEFD5AF, 0xEAC78F, 0xE8C387}}},
    {1, {{0xE2B269, 0xE7C07E, 0xFBF3E7, 0xFFFFFF}, {0xE2B269, 0xE6A328, 0xF8BB3C, 0xFBC34C}, {0xE2B269, 0xE6A122, 0xF8B530, 0xFBBC39}, {0xEFD5AE, 0xF1DCB8, 0xFBF5ED, 0xFDFBF8}}},
    {2, {{0xD79529, 0xFCF6EC, 0xFFFFFF, 0xFFFFFF}, {0xD79529, 0xF9BC3D, 0xFEDA8D, 0xFFEDC6}, {0xD79529, 0xF8B62E, 0xF8C96F, 0xF3CC86}, {0xE9C68E, 0xFBF7EF, 0xFDFBF8, 0xFDFBF8}}},
    {3, {{0xD58F1B, 0xFDFAF5, 0xFCF8F1, 0xFCF8F1}, {0xD58F1B, 0xFBC146, 0xFDE3AE, 0xFCEED2}, {0xD58F1B, 0xF9B731, 0xF2CA83, 0xF3D49F}, {0xE8C387, 0xFCF8F3, 0xFBF7F2, 0xFBF7F2}}},
    {5, {{0xD58F1B, 0xFCF7F0, 0xFBF4EA, 0xFBF4EA}, {0xD58F1B, 0xFBC34C, 0xFDE8C0, 0xFCF2E4}, {0xD58F1B, 0xF9B937, 0xF1CE95, 0xF3D9B3}, {0xE8C387, 0xFBF7F1, 0xFBF6EE, 0xFBF6EE}}},
    {10, {{0xD58F1B, 0xFBF0E3, 0xF9EAD7, 0xF9EAD7}, {0xD58F1B, 0xFBC24A, 0xFCE4B9, 0xFBEDD9}, {0xD58F1B, 0xFBBD3F, 0xF8DAAA, 0xF9E4C5}, {0xE8C387, 0xFBF4EB, 0xFAF1E5, 0xFAF1E5}}},
    {11, {{0xD58F1B, 0xF8EBDB, 0xF5E2CC, 0xF5E2CC}, {0xD58F1B, 0xFABF46, 0xF9DDAE, 0xF7E4CB}, {0xD58F1B, 0xFCBF42, 0xFBE2B5, 0xFBEBCF}, {0xE8C387, 0xFAF1E7, 0xF8EDDF, 0xF8EDDF}}},
    {15, {{0xD58F1B, 0xF2E2CD, 0xEDD5B8, 0xEDD5B8}, {0xD58F1B, 0xF8BC41, 0xF3D29D, 0xF1D7B7}, {0xD58F1B, 0xFCC144, 0xFCE6BD, 0xFCEFD6}, {0xE8C387, 0xF7ECE0, 0xF4E6D5, 0xF4E6D5}}},
    {17, {{0xD58F1B, 0xF0DEC9, 0xEAD0B1, 0xEAD0B1}, {0xD58F1B, 0xF8BA39, 0xF5D08F, 0xF2D4A7}, {0xD58F1B, 0xFCBF3E, 0xFEE4AE, 0xFDEAC3}, {0xE8C387, 0xF6EADE, 0xF3E3D2, 0xF3E3D2}}},
    {18, {{0xD79528, 0xEED7BA, 0xECD6BB, 0xE9CFB0}, {0xD79528, 0xF6B633, 0xF7C970, 0xF3D299}, {0xD79528, 0xFAB936, 0xFED786, 0xFDE4AE}, {0xE9C68D, 0xF5E7D6, 0xF4E6D7, 0xF2E3D1}}},
    {19, {{0xE2B064, 0xE1B268, 0xEED8BB, 0xF1E0CC}, {0xE2B064, 0xE5A125, 0xF6B533, 0xF8BB3F}, {0xE2B064, 0xE6A325, 0xF9BA37, 0xFDC140}, {0xEFD3AB, 0xEED4AD, 0xF5E7D7, 0xF6EBDF}}},
    {20, {{0xFBE7CA, 0xE1AE60, 0xD8962A, 0xD58F1B}, {0xFBE7CA, 0xE1AE60, 0xD8962A, 0xD58F1B}, {0xFBE7CA, 0xE1AE60, 0xD8962A, 0xD58F1B}, {0xFBF6F2, 0xEED2A9, 0xEAC68E, 0xE8C387}}},
};
// clang-format on

TEST_F(SkinAtlasesTest, ButtonFaceTellingRowsAreExact) {
    // The same listed row is read in all four faces, 21 rows apart: row 5 of the pressed face,
    // cell 2, is atlas row 2 * 21 + 5 = 47.
    for (const ButtonFaceRow& listed : ButtonFaceRows)
        for (int cell = 0; cell < 4; ++cell)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(listed.cells[cell][x],
                          AtlasPixel(ButtonFaceAtlas, x, 21 * cell + listed.row))
                    << "cell " << cell << " column " << x << " row " << listed.row;
}

// Between two telling rows every column moves evenly to within 5 units a channel.
TEST_F(SkinAtlasesTest, ButtonFaceRowsBetweenTellingRowsMoveEvenly) {
    // Walks the table in neighbouring pairs and stops one short of the end, since the last row has
    // no follower. The pairs leave rows 4, 6-9, 12-14 and 16 to check, which with the twelve
    // listed rows makes up the 21 rows of a face.
    for (size_t i = 0; i + 1 < std::size(ButtonFaceRows); ++i) {
        const ButtonFaceRow& from = ButtonFaceRows[i];
        const ButtonFaceRow& to = ButtonFaceRows[i + 1];
        // Both ends are left out because the exact test has them already. For adjacent rows such
        // as 0 and 1 the loop does not run at all.
        for (int row = from.row + 1; row < to.row; ++row) {
            // The share of the way from one listed row to the next: row 7 between rows 5 and 10
            // gives 2 / 5 = 0.4. Without the cast the integer division would give 0 for each row
            // in between.
            const double t = static_cast<double>(row - from.row) / (to.row - from.row);
            // For the normal face's column 1, rows 5 and 10 are 0xFCF7F0 and 0xFBF0E3. Green goes
            // from 247 to 240, so an even move puts it at 244.2 in row 7, and the 5 units are
            // allowed around such values.
            for (int cell = 0; cell < 4; ++cell)
                for (int x = 0; x < 4; ++x)
                    EXPECT_LE(DistanceFromEvenMove(AtlasPixel(ButtonFaceAtlas, x, 21 * cell + row),
                                                   from.cells[cell][x], to.cells[cell][x], t),
                              5.0)
                        << "cell " << cell << " column " << x << " row " << row;
        }
    }
}

// One row of the two combo faces, which lie side by side, each four columns wide. The last column
// of each face, 3 and 7, is left out here; the structure test holds it equal to columns 1 and 5.
struct ComboRow {
    int row;
    COLORREF hot[3];     // columns 0-2
    // Index x stands for atlas column 4 + x.
    COLORREF pressed[3]; // columns 4-6
};

// The two rows at the top and bottom edges and the ends of the gradients; rows 3-15 are left to
// the gradient test in atlas_structure_test.cpp. The pressed values of rows 2 and 16 are the hot
// values of rows 16 and 2, as the upside-down repeat requires.
const ComboRow ComboRows[] = {
    {0, {0xD1A04E, 0xFFF9E8, 0xFFF9E8}, {0xD1A04E, 0xF3E1BE, 0xF3E1BE}},
    {1, {0xD1A04E, 0xFEF8E6, 0xFDEEC1}, {0xD1A04E, 0xF3E1C0, 0xE2B561}},
    {2, {0xD1A04E, 0xFEF7E4, 0xFCEBBC}, {0xD1A04E, 0xF4E3C1, 0xE3B865}},
    {16, {0xD1A04E, 0xF4E3C1, 0xE3B865}, {0xD1A04E, 0xFEF7E4, 0xFCEBBC}},
    {17, {0xD1A04E, 0xF3E1C0, 0xF3E1C0}, {0xD1A04E, 0xFEF8E6, 0xFEF8E6}},
};

// Checks the faces against exact rows, then the arrows against one flat colour each.
TEST_F(SkinAtlasesTest, ComboFaceListedRowsAndArrowColours) {
    for (const ComboRow& listed : ComboRows)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(listed.hot[x], AtlasPixel(ComboButtonAtlas, x, listed.row))
                << "hot column " << x << " row " << listed.row;
            EXPECT_EQ(listed.pressed[x], AtlasPixel(ComboButtonAtlas, 4 + x, listed.row))
                << "pressed column " << 4 + x << " row " << listed.row;
        }
    // The arrow cells are 7 columns by 4 rows from column 8, the disabled one directly below the
    // enabled one. Key pixels are skipped because only the colour is tested here; which pixels
    // belong to the arrow is settled by ArrowMask in the structure test.
    for (int y = 0; y < 4; ++y)
        for (int x = 8; x < 15; ++x) {
            const COLORREF enabled = AtlasPixel(ComboButtonAtlas, x, y);
            const COLORREF disabled = AtlasPixel(ComboButtonAtlas, x, 4 + y);
            if (enabled != ColorKey) {
                // The suffix keeps the literal unsigned like COLORREF, so the comparison does not
                // mix signs.
                EXPECT_EQ(0x5F5519u, enabled) << x << ", " << y;
            }
            if (disabled != ColorKey) {
                EXPECT_EQ(0xACA584u, disabled) << x << ", " << 4 + y;
            }
        }
}

// Glyph rows: check mark enabled, disabled; square enabled, disabled (the square has 7 rows).
const COLORREF GlyphRowColours[8][4] = {
    {0x1DB754, 0x8CDAA8, 0x1BB451, 0x8BD9A6}, {0x1BB451, 0x8BD9A6, 0x18B04E, 0x89D6A4},
    {0x17AF4D, 0x89D6A4, 0x14AB49, 0x87D4A3}, {0x13A948, 0x87D3A2, 0x10A445, 0x86D1A0},
    {0x0FA243, 0x85D09F, 0x0C9E40, 0x83CE9E}, {0x0A9C3E, 0x82CD9D, 0x07983B, 0x81CA9B},
    {0x069639, 0x80C99A, 0x069639, 0x80C99A}, {0x029135, 0x7EC798, 0, 0},
};

// Dot rows, columns 2-6 (enabled) and 11-15 (disabled) of rows 18-22.
// clang-format off
const COLORREF DotRows[5][2][5] = {
    {{K, 0x60CC87, 0x28BA5C, 0x60CC87, K}, {K, 0xAFE5C3, 0x93DCAD, 0xAFE5C3, K}},
    {{0x5EC883, 0x19B14F, 0x19B14F, 0x19B14F, 0x5EC883}, {0xAEE3C1, 0x8CD8A7, 0x8CD8A7, 0x8CD8A7, 0xAEE3C1}},
    {{0x1DAC50, 0x12A847, 0x12A847, 0x12A847, 0x1DAC50}, {0x8ED5A7, 0x88D3A3, 0x88D3A3, 0x88D3A3, 0x8ED5A7}},
    {{0x54BA78, 0x0B9D3F, 0x0B9D3F, 0x0B9D3F, 0x54BA78}, {0xA9DCBB, 0x85CE9F, 0x85CE9F, 0x85CE9F, 0xA9DCBB}},
    {{K, 0x4FB473, 0x109940, 0x4FB473, K}, {K, 0xA7D9B9, 0x87CC9F, 0xA7D9B9, K}},
};
// clang-format on

TEST_F(SkinAtlasesTest, CheckGlyphRowsAndDotsHaveTheirListedColours) {
    // The check mark is 9 columns by 8 rows, with one colour for each row. The disabled mark
    // starts at column 9. Key pixels are skipped here too, as CheckMarkMask covers the shape.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 9; ++x) {
            const COLORREF enabled = AtlasPixel(CheckGlyphAtlas, x, y);
            const COLORREF disabled = AtlasPixel(CheckGlyphAtlas, 9 + x, y);
            if (enabled != ColorKey) {
                EXPECT_EQ(GlyphRowColours[y][0], enabled) << x << ", " << y;
            }
            if (disabled != ColorKey) {
                EXPECT_EQ(GlyphRowColours[y][1], disabled) << 9 + x << ", " << y;
            }
        }
    // The square fills its 7 by 7 cell, so no pixel is skipped and a key pixel inside it fails the
    // test. It starts at (1, 9), the disabled one at (10, 9). The loop ends at row 6, so the two
    // zeros that fill up the last row of GlyphRowColours are not read.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(GlyphRowColours[y][2], AtlasPixel(CheckGlyphAtlas, 1 + x, 9 + y))
                << 1 + x << ", " << 9 + y;
            EXPECT_EQ(GlyphRowColours[y][3], AtlasPixel(CheckGlyphAtlas, 10 + x, 9 + y))
                << 10 + x << ", " << 9 + y;
        }
    // The dot changes colour along a row as well, so it has a table entry for each pixel. Its
    // corners are listed as K and compared like the others, which checks the shape together with
    // the colours.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(DotRows[y][0][x], AtlasPixel(CheckGlyphAtlas, 2 + x, 18 + y))
                << 2 + x << ", " << 18 + y;
            EXPECT_EQ(DotRows[y][1][x], AtlasPixel(CheckGlyphAtlas, 11 + x, 18 + y))
                << 11 + x << ", " << 18 + y;
        }
}

// Outline colours a-e of the normal, hot, pressed and disabled circles.
const COLORREF CircleOutline[4][5] = {
    {0xE7CFBC, 0xD9B395, 0xD3A886, 0xD2A683, 0xDBB89D},
    {0xE7CFBC, 0xD9B395, 0xD3A886, 0xD2A683, 0xDBB89D},
    {0xDDBCA4, 0xCA9976, 0xC28B67, 0xC18964, 0xCD9F7F},
    {0xF3E7DD, 0xECD9CA, 0xE9D3C2, 0xE8D2C1, 0xEDDBCE},
};

// The outline is found from the pixels themselves: the first and last coloured pixel of every
// row and column; along each side it reads a b c d c b a, at the diagonal steps e.
TEST_F(SkinAtlasesTest, OptionCircleOutlinesReadAlongTheirSides) {
    // Maps a place along a side to an index into CircleOutline: 0-3 are a-d. A side runs over
    // places 3-9 of the cell, so place 3 gives a, place 6 gives d in the middle and place 9 gives
    // a again.
    const int side[7] = {0, 1, 2, 3, 2, 1, 0};
    for (int cell = 0; cell < 4; ++cell) {
        const int top = 13 * cell;
        // Takes x and y within the current cell and adds the cell's top itself, so the scans below
        // can stay in the range 0-12.
        auto coloured = [&](int x, int y) {
            return AtlasPixel(OptionCircleAtlas, x, top + y) != ColorKey;
        };
        // Each of the 13 rows and 13 columns adds two pixels, 52 in all, but many are found by
        // both a row and a column scan. The set keeps such a pixel once, so the size below counts
        // distinct pixels.
        std::set<std::pair<int, int>> outline;
        for (int i = 0; i < 13; ++i) {
            // -1 means that no coloured pixel has been met yet, since 0 is a valid place. After
            // the scan, last holds the highest coloured place.
            int first = -1, last = -1;
            for (int j = 0; j < 13; ++j)
                if (coloured(j, i)) {
                    if (first < 0) first = j;
                    last = j;
                }
            outline.insert({first, i});
            outline.insert({last, i});
            // The variables are reset because i now stands for a column. Without this, first would
            // keep the place found in the row scan.
            first = last = -1;
            for (int j = 0; j < 13; ++j)
                if (coloured(i, j)) {
                    if (first < 0) first = j;
                    last = j;
                }
            outline.insert({i, first});
            outline.insert({i, last});
        }
        // Four sides of 7 pixels make 28, and each corner adds two diagonal steps, such as (2, 1)
        // and (1, 2): 28 + 8 = 36.
        EXPECT_EQ(36u, outline.size()) << "cell " << cell;
        for (const auto& [x, y] : outline) {
            // Pixels on no side of the cell are the diagonal steps, so e is the starting value and
            // the branches below replace it for the four sides.
            int role = 4; // e
            // Rows 0 and 12 are coloured in columns 3-9 only, as CircleMask in the structure test
            // demands, and that keeps x - 3 within the seven entries. The same holds for y - 3 in
            // columns 0 and 12.
            if (y == 0 || y == 12)
                role = side[x - 3];
            else if (x == 0 || x == 12)
                role = side[y - 3];
            // The outline colour depends on the cell and the role: (4, 0) has role side[1] = 1, so
            // it must be colour b of its cell.
            EXPECT_EQ(CircleOutline[cell][role], AtlasPixel(OptionCircleAtlas, x, top + y))
                << "cell " << cell << " (" << x << ", " << y << ")";
        }
    }
}

// A pixel between the outline's diagonal steps and the inside of a circle, with x and y counted
// from the top left of its cell.
struct BlendPixel {
    int cell;
    int x;
    int y;
    COLORREF color;
};

// Builds the list from shared colours instead of writing out each pixel. The groups hold 4 + 2 + 2
// + 2 + 2 = 12 places, entered for three cells, which gives 36; the pressed cell adds its own 12
// for a total of 48.
std::vector<BlendPixel> ListedBlendPixels() {
    // Places that share a colour. In each group the places mirror left to right, as (3, 1) and (9,
    // 1) do.
    struct Group {
        COLORREF normalAndHot;
        COLORREF disabled;
        std::vector<POINT> pixels;
    };
    const Group groups[] = {
        {0xDFC2A9, 0xEFE0D4, {{3, 1}, {9, 1}, {1, 3}, {11, 3}}},
        {0xE5CEB9, 0xF2E6DC, {{2, 2}, {10, 2}}},
        {0xE3C8B3, 0xF1E3D9, {{1, 9}, {11, 9}}},
        {0xECD9CA, 0xF5ECE4, {{2, 10}, {10, 10}}},
        {0xE5CAB6, 0xF2E4DA, {{3, 11}, {9, 11}}},
    };
    std::vector<BlendPixel> listed;
    for (const Group& group : groups)
        for (const POINT& p : group.pixels) {
            // Normal and hot circles, cells 0 and 1, use the same blend colours, so one group
            // value is entered twice. Cell 2 is missed out on purpose: pressed has separate
            // colours below.
            listed.push_back({0, p.x, p.y, group.normalAndHot});
            listed.push_back({1, p.x, p.y, group.normalAndHot});
            listed.push_back({3, p.x, p.y, group.disabled});
        }
    // The pressed circle cannot use the groups, because its colours mirror top to bottom and not
    // left to right: (3, 1) equals (3, 11), while (9, 1) differs from both.
    const BlendPixel pressed[] = {
        {2, 3, 1, 0xD3AC8C},  {2, 1, 3, 0xD3AC8C},   {2, 1, 9, 0xD3AC8C},  {2, 3, 11, 0xD3AC8C},
        {2, 2, 2, 0xDABBA0},  {2, 2, 10, 0xDABBA0},  {2, 9, 1, 0xD8B399},  {2, 9, 11, 0xD8B399},
        {2, 10, 2, 0xE5CAB5}, {2, 10, 10, 0xE5CAB5}, {2, 11, 3, 0xDAB59C}, {2, 11, 9, 0xDAB59C},
    };
    listed.insert(listed.end(), std::begin(pressed), std::end(pressed));
    return listed;
}

TEST_F(SkinAtlasesTest, OptionCircleBlendPixelsAreListed) {
    const std::vector<BlendPixel> listed = ListedBlendPixels();
    // Twelve places in each of four cells. The count catches an entry dropped from or added to the
    // tables, which the loop below could not notice.
    EXPECT_EQ(48u, listed.size());
    // The cell offset is added here: the pressed pixel (3, 11) is read at atlas row 13 * 2 + 11 =
    // 37.
    for (const BlendPixel& blend : listed)
        EXPECT_EQ(blend.color, AtlasPixel(OptionCircleAtlas, blend.x, 13 * blend.cell + blend.y))
            << "cell " << blend.cell << " (" << blend.x << ", " << blend.y << ")";
}

// This atlas is listed in full, so it needs no mask or gradient test. The table is indexed [y][x],
// the reverse of the argument order of AtlasPixel.
const COLORREF HeaderItemPixels[20][9] = {
    {0xFEF5EA, 0xFEF5EA, 0xFEF5EA, 0xFDE6BD, 0xFEEED3, 0xFDE6BD, 0xFBD797, 0xFBD797, 0xFBD797},
    {0xFEF4E9, 0xFEF4E9, 0xFEF4E9, 0xFCDEA7, 0xFFEFD6, 0xFCDEA7, 0xFACE7E, 0xFFDC9F, 0xFACE7E},
    {0xFDF4E9, 0xFDF3E8, 0xFAEFE0, 0xFCD48F, 0xFFEED3, 0xF9D18B, 0xFAC566, 0xFFDDA0, 0xF7C364},
    {0xFDF3E9, 0xFDF2E6, 0xF7E8D6, 0xFBCB77, 0xFFEDD0, 0xF5C571, 0xFAC25E, 0xFFDEA2, 0xF4BD5B},
    {0xFDF5EB, 0xFCF1E4, 0xEFD9BC, 0xFAC565, 0xFFECCC, 0xEDB85B, 0xFAC25E, 0xFFDFA4, 0xEDB556},
    {0xFDF5EC, 0xFCF0E2, 0xEBD1AE, 0xFAC25E, 0xFEEBC8, 0xEAB154, 0xFAC25E, 0xFFE0A6, 0xEAB154},
    {0xFDF6ED, 0xFBEFE0, 0xE6C79F, 0xFAC25E, 0xFEE9C4, 0xE5AC51, 0xFAC25E, 0xFFE2A8, 0xE5AC51},
    {0xFDF6EF, 0xFBEDDF, 0xE2BF94, 0xFAC25E, 0xFEE8C1, 0xE1A84F, 0xFAC25E, 0xFFE3AB, 0xE1A84F},
    {0xFDF7F1, 0xFAECDD, 0xDCB582, 0xFAC25E, 0xFEE7BD, 0xDCA34C, 0xFAC25E, 0xFFE5AD, 0xDCA34C},
    {0xFBF5ED, 0xF6E5D3, 0xD9B07A, 0xFAC25E, 0xFDE1AF, 0xDBA24B, 0xFAC25E, 0xFFE7B0, 0xDBA24B},
    {0xFBF4ED, 0xF6E5D3, 0xD9B07A, 0xFAC25E, 0xFDE0AE, 0xDBA24B, 0xFAC25E, 0xFFE8B3, 0xDBA24B},
    {0xFBF3EB, 0xF6E5D3, 0xDAB27D, 0xFAC25E, 0xFDE1AE, 0xDCA34C, 0xFAC25E, 0xFFEAB6, 0xDCA34C},
    {0xFAF0E5, 0xF6E5D3, 0xDFBA8C, 0xFAC25E, 0xFDE1AF, 0xE1A84E, 0xFAC25E, 0xFFECB9, 0xE1A84E},
    {0xF9EEE2, 0xF6E5D3, 0xE3C197, 0xFAC25E, 0xFDE1AF, 0xE5AC51, 0xFAC565, 0xFFEDBC, 0xE5AD55},
    {0xF8ECDE, 0xF6E5D3, 0xE6C8A3, 0xFAC25E, 0xFDE1AF, 0xE9B154, 0xFBCA6F, 0xFFEFBE, 0xE9B65F},
    {0xF8E9DA, 0xF6E5D3, 0xEACFAF, 0xFAC25E, 0xFDE1AF, 0xEDB556, 0xFBD07C, 0xFFF2C5, 0xEEBF6D},
    {0xF6E6D5, 0xF6E5D3, 0xF1DCC4, 0xFAC25E, 0xFDE1AF, 0xF4BD5A, 0xFCD68B, 0xFFF2C8, 0xF6CF83},
    {0xF6E5D3, 0xF6E5D3, 0xF3E1CC, 0xFAC25E, 0xFDE0AC, 0xF7C05C, 0xFDDD99, 0xFFF2C8, 0xFAD994},
    {0xF6E5D3, 0xF6E5D3, 0xF6E5D3, 0xFBCC73, 0xFCDDA8, 0xFBCC73, 0xFDE3A8, 0xFFF2C8, 0xFDE3A8},
    {0xF2DAC0, 0xF2DAC0, 0xF2DAC0, 0xF2DAC0, 0xF2DAC0, 0xF2DAC0, 0xF2DAC0, 0xF2DAC0, 0xF2DAC0},
};

// Covers all 180 pixels, 9 columns by 20 rows. A key pixel would fail as well, which agrees with
// the count of 0 in the structure test.
TEST_F(SkinAtlasesTest, HeaderItemAtlasHasEveryListedPixel) {
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(HeaderItemPixels[y][x], AtlasPixel(HeaderItemAtlas, x, y)) << x << ", " << y;
}

} // namespace
