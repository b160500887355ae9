// The five skin atlases: their pixels, kept here as rows of colours, and their building.
#include "skin/atlases.h"

#include "skin/colors.h"
#include "skin/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

HDC ButtonFaceAtlas = nullptr;
HDC ComboButtonAtlas = nullptr;
HDC CheckGlyphAtlas = nullptr;
HDC OptionCircleAtlas = nullptr;
HDC HeaderItemAtlas = nullptr;

namespace {

// An atlas's pixels, composed here first so that each one is written to the DC exactly once.
struct AtlasImage {
    int width;
    int height;
    std::vector<COLORREF> pixels;
};

AtlasImage MakeImage(int width, int height) {
    return {width, height, std::vector<COLORREF>(static_cast<size_t>(width) * height, ColorKey)};
}

COLORREF& PixelOf(AtlasImage& image, int x, int y) {
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

// Channel by channel, rounded to the nearest.
COLORREF Lerp(COLORREF from, COLORREF to, double t) {
    COLORREF result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = (from >> shift) & 0xFF;
        const int b = (to >> shift) & 0xFF;
        result |= static_cast<COLORREF>(std::lround(a + (b - a) * t)) << shift;
    }
    return result;
}

// A listed row of a cell: the colours of its first few columns.
struct TellingRow {
    int row;
    COLORREF columns[4];
};

// Fills the rows from the first telling row to the last; between two telling rows every column
// moves evenly from one listed value to the next.
void FillFromTellingRows(AtlasImage& image, int left, int top, int columnCount,
                         const TellingRow* rows, size_t rowCount) {
    for (size_t i = 0; i + 1 < rowCount; ++i) {
        const TellingRow& from = rows[i];
        const TellingRow& to = rows[i + 1];
        for (int y = from.row; y <= to.row; ++y) {
            const double t = static_cast<double>(y - from.row) / (to.row - from.row);
            for (int c = 0; c < columnCount; ++c)
                PixelOf(image, left + c, top + y) = Lerp(from.columns[c], to.columns[c], t);
        }
    }
}

// A pixel row of a glyph: 'o' takes the colour, 'x' keeps ColorKey.
void PaintMaskRow(AtlasImage& image, int left, int y, const char* mask, COLORREF color) {
    for (int x = 0; mask[x]; ++x)
        if (mask[x] == 'o') PixelOf(image, left + x, y) = color;
}

// --- Push-button faces: four 7 x 21 cells, normal, hot, pressed, disabled ---------------------

constexpr int ButtonCellHeight = 21;

// Columns 0-3 of each cell; columns 4-6 mirror 2-0. The two bands of the inside meet between
// rows 10 and 11.
const TellingRow ButtonFaceRows[4][12] = {
    // normal
    {
        {0, {0xF9E1BF, 0xE3B36B, 0xD8972C, 0xD58F1B}},
        {1, {0xE2B269, 0xE7C07E, 0xFBF3E7, 0xFFFFFF}},
        {2, {0xD79529, 0xFCF6EC, 0xFFFFFF, 0xFFFFFF}},
        {3, {0xD58F1B, 0xFDFAF5, 0xFCF8F1, 0xFCF8F1}},
        {5, {0xD58F1B, 0xFCF7F0, 0xFBF4EA, 0xFBF4EA}},
        {10, {0xD58F1B, 0xFBF0E3, 0xF9EAD7, 0xF9EAD7}},
        {11, {0xD58F1B, 0xF8EBDB, 0xF5E2CC, 0xF5E2CC}},
        {15, {0xD58F1B, 0xF2E2CD, 0xEDD5B8, 0xEDD5B8}},
        {17, {0xD58F1B, 0xF0DEC9, 0xEAD0B1, 0xEAD0B1}},
        {18, {0xD79528, 0xEED7BA, 0xECD6BB, 0xE9CFB0}},
        {19, {0xE2B064, 0xE1B268, 0xEED8BB, 0xF1E0CC}},
        {20, {0xFBE7CA, 0xE1AE60, 0xD8962A, 0xD58F1B}},
    },
    // hot
    {
        {0, {0xF9E1BF, 0xE3B36B, 0xD8972C, 0xD58F1B}},
        {1, {0xE2B269, 0xE6A328, 0xF8BB3C, 0xFBC34C}},
        {2, {0xD79529, 0xF9BC3D, 0xFEDA8D, 0xFFEDC6}},
        {3, {0xD58F1B, 0xFBC146, 0xFDE3AE, 0xFCEED2}},
        {5, {0xD58F1B, 0xFBC34C, 0xFDE8C0, 0xFCF2E4}},
        {10, {0xD58F1B, 0xFBC24A, 0xFCE4B9, 0xFBEDD9}},
        {11, {0xD58F1B, 0xFABF46, 0xF9DDAE, 0xF7E4CB}},
        {15, {0xD58F1B, 0xF8BC41, 0xF3D29D, 0xF1D7B7}},
        {17, {0xD58F1B, 0xF8BA39, 0xF5D08F, 0xF2D4A7}},
        {18, {0xD79528, 0xF6B633, 0xF7C970, 0xF3D299}},
        {19, {0xE2B064, 0xE5A125, 0xF6B533, 0xF8BB3F}},
        {20, {0xFBE7CA, 0xE1AE60, 0xD8962A, 0xD58F1B}},
    },
    // pressed
    {
        {0, {0xF9E1BF, 0xE3B36B, 0xD8972C, 0xD58F1B}},
        {1, {0xE2B269, 0xE6A122, 0xF8B530, 0xFBBC39}},
        {2, {0xD79529, 0xF8B62E, 0xF8C96F, 0xF3CC86}},
        {3, {0xD58F1B, 0xF9B731, 0xF2CA83, 0xF3D49F}},
        {5, {0xD58F1B, 0xF9B937, 0xF1CE95, 0xF3D9B3}},
        {10, {0xD58F1B, 0xFBBD3F, 0xF8DAAA, 0xF9E4C5}},
        {11, {0xD58F1B, 0xFCBF42, 0xFBE2B5, 0xFBEBCF}},
        {15, {0xD58F1B, 0xFCC144, 0xFCE6BD, 0xFCEFD6}},
        {17, {0xD58F1B, 0xFCBF3E, 0xFEE4AE, 0xFDEAC3}},
        {18, {0xD79528, 0xFAB936, 0xFED786, 0xFDE4AE}},
        {19, {0xE2B064, 0xE6A325, 0xF9BA37, 0xFDC140}},
        {20, {0xFBE7CA, 0xE1AE60, 0xD8962A, 0xD58F1B}},
    },
    // disabled
    {
        {0, {0xFBF7F2, 0xEFD5AF, 0xEAC78F, 0xE8C387}},
        {1, {0xEFD5AE, 0xF1DCB8, 0xFBF5ED, 0xFDFBF8}},
        {2, {0xE9C68E, 0xFBF7EF, 0xFDFBF8, 0xFDFBF8}},
        {3, {0xE8C387, 0xFCF8F3, 0xFBF7F2, 0xFBF7F2}},
        {5, {0xE8C387, 0xFBF7F1, 0xFBF6EE, 0xFBF6EE}},
        {10, {0xE8C387, 0xFBF4EB, 0xFAF1E5, 0xFAF1E5}},
        {11, {0xE8C387, 0xFAF1E7, 0xF8EDDF, 0xF8EDDF}},
        {15, {0xE8C387, 0xF7ECE0, 0xF4E6D5, 0xF4E6D5}},
        {17, {0xE8C387, 0xF6EADE, 0xF3E3D2, 0xF3E3D2}},
        {18, {0xE9C68D, 0xF5E7D6, 0xF4E6D7, 0xF2E3D1}},
        {19, {0xEFD3AB, 0xEED4AD, 0xF5E7D7, 0xF6EBDF}},
        {20, {0xFBF6F2, 0xEED2A9, 0xEAC68E, 0xE8C387}},
    },
};

// The hot face's inner ring keeps its light blue through rows 5-7, where plain interpolation
// towards row 10 would already have darkened it by a unit.
constexpr COLORREF HotRingBlue = 0xFBC34C;

AtlasImage ButtonFaceImage() {
    AtlasImage image = MakeImage(7, 4 * ButtonCellHeight);
    for (int cell = 0; cell < 4; ++cell) {
        const int top = ButtonCellHeight * cell;
        FillFromTellingRows(image, 0, top, 4, ButtonFaceRows[cell], 12);
        if (cell == 1)
            for (int y = 5; y <= 7; ++y)
                PixelOf(image, 1, top + y) = HotRingBlue;
        for (int y = 0; y < ButtonCellHeight; ++y)
            for (int x = 4; x < 7; ++x)
                PixelOf(image, x, top + y) = PixelOf(image, 6 - x, top + y);
    }
    return image;
}

// --- Drop-down buttons: hot and pressed faces (4 x 18 each), then the two arrows -------------

constexpr COLORREF ComboFaceLine = 0xD1A04E; // column 0 of each face
constexpr int ComboFaceHeight = 18;

// Columns 1 and 2 of the hot face; column 3 repeats column 1.
const TellingRow HotComboRows[] = {
    {0, {0xFFF9E8, 0xFFF9E8}},  {1, {0xFEF8E6, 0xFDEEC1}},  {2, {0xFEF7E4, 0xFCEBBC}},
    {16, {0xF4E3C1, 0xE3B865}}, {17, {0xF3E1C0, 0xF3E1C0}},
};
// The pressed face's own rows; rows 2-16 are the hot gradient upside down.
const TellingRow PressedComboOwnRows[] = {
    {0, {0xF3E1BE, 0xF3E1BE}},
    {1, {0xF3E1C0, 0xE2B561}},
    {17, {0xFEF8E6, 0xFEF8E6}},
};

const char* const ArrowMask[4] = {
    "ooooooo",
    "xooooox",
    "xxoooxx",
    "xxxoxxx",
};
constexpr COLORREF ArrowColor = 0x5F5519;
constexpr COLORREF DisabledArrowColor = 0xACA584;

AtlasImage ComboButtonImage() {
    AtlasImage image = MakeImage(15, ComboFaceHeight);
    FillFromTellingRows(image, 1, 0, 2, HotComboRows, 5);
    for (const TellingRow& own : PressedComboOwnRows)
        for (int c = 0; c < 2; ++c)
            PixelOf(image, 5 + c, own.row) = own.columns[c];
    for (int y = 2; y <= 16; ++y)
        for (int c = 1; c <= 2; ++c)
            PixelOf(image, 4 + c, y) = PixelOf(image, c, 18 - y);
    for (int y = 0; y < ComboFaceHeight; ++y) {
        PixelOf(image, 0, y) = ComboFaceLine;
        PixelOf(image, 4, y) = ComboFaceLine;
        PixelOf(image, 3, y) = PixelOf(image, 1, y);
        PixelOf(image, 7, y) = PixelOf(image, 5, y);
    }
    for (int y = 0; y < 4; ++y) {
        PaintMaskRow(image, 8, y, ArrowMask[y], ArrowColor);
        PaintMaskRow(image, 8, 4 + y, ArrowMask[y], DisabledArrowColor);
    }
    return image; // the block below the arrows stays ColorKey
}

// --- Check glyphs: each enabled glyph with its disabled copy 9 px to the right ---------------

constexpr int DisabledGlyphOffset = 9;

struct GlyphRow {
    COLORREF enabled;
    COLORREF disabled;
};

// clang-format off
const char* const CheckMarkMask[8] = {
    "xxxxxxxxo",
    "xxxxxxxoo",
    "xxxxxxooo",
    "ooxxxooox",
    "oooxoooxx",
    "xoooooxxx",
    "xxoooxxxx",
    "xxxoxxxxx",
};
// clang-format on
// One green a row, darker downwards.
const GlyphRow CheckMarkRows[8] = {
    {0x1DB754, 0x8CDAA8}, {0x1BB451, 0x8BD9A6}, {0x17AF4D, 0x89D6A4}, {0x13A948, 0x87D3A2},
    {0x0FA243, 0x85D09F}, {0x0A9C3E, 0x82CD9D}, {0x069639, 0x80C99A}, {0x029135, 0x7EC798},
};
const GlyphRow SquareRows[7] = {
    {0x1BB451, 0x8BD9A6}, {0x18B04E, 0x89D6A4}, {0x14AB49, 0x87D4A3}, {0x10A445, 0x86D1A0},
    {0x0C9E40, 0x83CE9E}, {0x07983B, 0x81CA9B}, {0x069639, 0x80C99A},
};
constexpr COLORREF K = ColorKey;
// Lighter at the rim, left-right symmetric.
const COLORREF EnabledDot[5][5] = {
    {K, 0x60CC87, 0x28BA5C, 0x60CC87, K},
    {0x5EC883, 0x19B14F, 0x19B14F, 0x19B14F, 0x5EC883},
    {0x1DAC50, 0x12A847, 0x12A847, 0x12A847, 0x1DAC50},
    {0x54BA78, 0x0B9D3F, 0x0B9D3F, 0x0B9D3F, 0x54BA78},
    {K, 0x4FB473, 0x109940, 0x4FB473, K},
};
const COLORREF DisabledDot[5][5] = {
    {K, 0xAFE5C3, 0x93DCAD, 0xAFE5C3, K},
    {0xAEE3C1, 0x8CD8A7, 0x8CD8A7, 0x8CD8A7, 0xAEE3C1},
    {0x8ED5A7, 0x88D3A3, 0x88D3A3, 0x88D3A3, 0x8ED5A7},
    {0xA9DCBB, 0x85CE9F, 0x85CE9F, 0x85CE9F, 0xA9DCBB},
    {K, 0xA7D9B9, 0x87CC9F, 0xA7D9B9, K},
};

AtlasImage CheckGlyphImage() {
    AtlasImage image = MakeImage(18, 24);
    for (int y = 0; y < 8; ++y) {
        PaintMaskRow(image, 0, y, CheckMarkMask[y], CheckMarkRows[y].enabled);
        PaintMaskRow(image, DisabledGlyphOffset, y, CheckMarkMask[y], CheckMarkRows[y].disabled);
    }
    for (int y = 0; y < 7; ++y) {
        PaintMaskRow(image, 1, 9 + y, "ooooooo", SquareRows[y].enabled);
        PaintMaskRow(image, 1 + DisabledGlyphOffset, 9 + y, "ooooooo", SquareRows[y].disabled);
    }
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            PixelOf(image, 2 + x, 18 + y) = EnabledDot[y][x];
            PixelOf(image, 2 + DisabledGlyphOffset + x, 18 + y) = DisabledDot[y][x];
        }
    return image;
}

// --- Option circles: four 13 x 13 cells, normal, hot, pressed, disabled ----------------------

constexpr int CircleSize = 13;

// Every cell: x the key, a-e the outline (a b c d c b a along each side, e at the diagonal
// steps), + the blend pixels just inside the steps, o the inside.
// clang-format off
const char* const CircleMap[CircleSize] = {
    "xxxabcdcbaxxx",
    "xxe+ooooo+exx",
    "xe+ooooooo+ex",
    "a+ooooooooo+a",
    "booooooooooob",
    "coooooooooooc",
    "doooooooooood",
    "coooooooooooc",
    "booooooooooob",
    "a+ooooooooo+a",
    "xe+ooooooo+ex",
    "xxe+ooooo+exx",
    "xxxabcdcbaxxx",
};
// clang-format on

bool IsOutline(char role) { return role >= 'a' && role <= 'e'; }

// Outline colours a, b, c, d and e of the normal, hot, pressed and disabled circles.
const COLORREF CircleOutlines[4][5] = {
    {0xE7CFBC, 0xD9B395, 0xD3A886, 0xD2A683, 0xDBB89D},
    {0xE7CFBC, 0xD9B395, 0xD3A886, 0xD2A683, 0xDBB89D},
    {0xDDBCA4, 0xCA9976, 0xC28B67, 0xC18964, 0xCD9F7F},
    {0xF3E7DD, 0xECD9CA, 0xE9D3C2, 0xE8D2C1, 0xEDDBCE},
};

const POINT CircleBlendPixels[12] = {
    {3, 1}, {9, 1},  {1, 3},  {11, 3},  {2, 2},  {10, 2},
    {1, 9}, {11, 9}, {2, 10}, {10, 10}, {3, 11}, {9, 11},
};
// By cell, in the order of CircleBlendPixels; only the pressed circle's differ left and right.
const COLORREF CircleBlends[4][12] = {
    {0xDFC2A9, 0xDFC2A9, 0xDFC2A9, 0xDFC2A9, 0xE5CEB9, 0xE5CEB9, 0xE3C8B3, 0xE3C8B3, 0xECD9CA,
     0xECD9CA, 0xE5CAB6, 0xE5CAB6},
    {0xDFC2A9, 0xDFC2A9, 0xDFC2A9, 0xDFC2A9, 0xE5CEB9, 0xE5CEB9, 0xE3C8B3, 0xE3C8B3, 0xECD9CA,
     0xECD9CA, 0xE5CAB6, 0xE5CAB6},
    {0xD3AC8C, 0xD8B399, 0xD3AC8C, 0xDAB59C, 0xDABBA0, 0xE5CAB5, 0xD3AC8C, 0xDAB59C, 0xDABBA0,
     0xE5CAB5, 0xD3AC8C, 0xD8B399},
    {0xEFE0D4, 0xEFE0D4, 0xEFE0D4, 0xEFE0D4, 0xF2E6DC, 0xF2E6DC, 0xF1E3D9, 0xF1E3D9, 0xF5ECE4,
     0xF5ECE4, 0xF2E4DA, 0xF2E4DA},
};

// The tint of the normal and disabled insides one, two and three pixels from the outline, as
// the shadow under the top of the outline shows it (column 6, rows 1-3).
const COLORREF NormalShadow[3] = {0xF1E9DF, 0xF4EEE7, 0xFBF9F7};
const COLORREF DisabledShadow[3] = {0xF8F4EF, 0xF9F6F3, 0xFDFCFB};

// Pixel steps (the larger of the two offsets) to the nearest outline pixel.
int DistanceToOutline(int x, int y) {
    int nearest = CircleSize;
    for (int oy = 0; oy < CircleSize; ++oy)
        for (int ox = 0; ox < CircleSize; ++ox)
            if (IsOutline(CircleMap[oy][ox]))
                nearest = std::min(nearest, std::max(std::abs(ox - x), std::abs(oy - y)));
    return nearest;
}

// White from four pixels in; nearer the outline the tint, full strength down to row 3 (the
// shadow), easing to half strength by row 9. Depends on x only through the symmetric distance.
COLORREF ShadedInside(const COLORREF shadow[3], int x, int y) {
    const int distance = DistanceToOutline(x, y);
    if (distance > 3) return White;
    const double ease = std::clamp((y - 3) / 6.0, 0.0, 1.0);
    return Lerp(White, shadow[distance - 1], 1.0 - 0.5 * ease);
}

struct GradientStop {
    int at;
    COLORREF color;
};

// Piecewise even between the stops, held at the end colours beyond them.
COLORREF GradientAt(const GradientStop* stops, size_t count, int at) {
    if (at <= stops[0].at) return stops[0].color;
    for (size_t i = 1; i < count; ++i)
        if (at <= stops[i].at)
            return Lerp(stops[i - 1].color, stops[i].color,
                        static_cast<double>(at - stops[i - 1].at) /
                            (stops[i].at - stops[i - 1].at));
    return stops[count - 1].color;
}

// A diagonal inside: even between its stops, which are the check-box strip's corners and the
// centre; the last stop lies on the last inside diagonal, where the strip has a corner too. In
// the end corner's square, past the strip's rows and their mirror columns, the last stop is
// the end colour instead, so that both it and the strip's corner show.
struct DiagonalInside {
    GradientStop stops[5];
    COLORREF endColor;
};

// Hot: along x + y, from 5 (top left) to 19 (bottom right); the strip's corners (1,4) (1,8)
// (11,4) (11,8) lie on 5, 9, 15 and 19, the centre on 12. End corner: columns and rows 9-11.
const DiagonalInside HotInside = {
    {{5, 0xF8EAC3}, {9, 0xF9ECC7}, {12, 0xFAEECF}, {15, 0xFAF1D6}, {19, 0xFDF5E0}}, 0xFDF5E1};
// Pressed: along x - y, from -7 (bottom left) to 7 (top right), stops placed likewise. End
// corner: columns 9-11 of rows 1-3.
const DiagonalInside PressedInside = {
    {{-7, 0xF5E1AD}, {-3, 0xF5E2B0}, {0, 0xF8E7BC}, {3, 0xFAEECA}, {7, 0xFAF1D5}}, 0xFDF1D5};

COLORREF DiagonalColor(const DiagonalInside& inside, int at, bool inEndCorner) {
    GradientStop stops[5];
    std::copy(std::begin(inside.stops), std::end(inside.stops), stops);
    if (inEndCorner) stops[4].color = inside.endColor;
    return GradientAt(stops, 5, at);
}

COLORREF CircleInside(int cell, int x, int y) {
    switch (cell) {
    case 0: return ShadedInside(NormalShadow, x, y);
    case 1: return DiagonalColor(HotInside, x + y, x >= 9 && y >= 9);
    case 2: return DiagonalColor(PressedInside, x - y, x >= 9 && y <= 3);
    default: return ShadedInside(DisabledShadow, x, y);
    }
}

AtlasImage OptionCircleImage() {
    AtlasImage image = MakeImage(CircleSize, 4 * CircleSize);
    for (int cell = 0; cell < 4; ++cell) {
        const int top = CircleSize * cell;
        for (int y = 0; y < CircleSize; ++y)
            for (int x = 0; x < CircleSize; ++x) {
                const char role = CircleMap[y][x];
                if (IsOutline(role))
                    PixelOf(image, x, top + y) = CircleOutlines[cell][role - 'a'];
                else if (role == 'o')
                    PixelOf(image, x, top + y) = CircleInside(cell, x, y);
            }
        for (int i = 0; i < 12; ++i)
            PixelOf(image, CircleBlendPixels[i].x, top + CircleBlendPixels[i].y) =
                CircleBlends[cell][i];
    }
    return image;
}

// --- Header items: normal, hot and pressed cells of 3 x 20 side by side, every pixel --------

const COLORREF HeaderItemPixels[20][9] = {
    //  normal                          hot                             pressed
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

AtlasImage HeaderItemImage() {
    AtlasImage image = MakeImage(9, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 9; ++x)
            PixelOf(image, x, y) = HeaderItemPixels[y][x];
    return image;
}

// Row by row, column by column, each pixel once.
void WriteAtlas(HDC atlas, const AtlasImage& image) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            SetPixel(atlas, x, y, image.pixels[static_cast<size_t>(y) * image.width + x]);
}

} // namespace

void BuildSkinAtlases() {
    // Each handle is stored before the next DC is made.
    ButtonFaceAtlas = CreateMemoryDC(7, 84);
    ComboButtonAtlas = CreateMemoryDC(15, 18);
    CheckGlyphAtlas = CreateMemoryDC(18, 24);
    OptionCircleAtlas = CreateMemoryDC(13, 52);
    HeaderItemAtlas = CreateMemoryDC(9, 20);

    WriteAtlas(ButtonFaceAtlas, ButtonFaceImage());
    WriteAtlas(ComboButtonAtlas, ComboButtonImage());
    WriteAtlas(CheckGlyphAtlas, CheckGlyphImage());
    WriteAtlas(OptionCircleAtlas, OptionCircleImage());
    WriteAtlas(HeaderItemAtlas, HeaderItemImage());
}

void FreeSkinAtlases() {
    // The handles stay in the globals; nothing reads them until the next build.
    FreeMemoryDC(ButtonFaceAtlas);
    FreeMemoryDC(ComboButtonAtlas);
    FreeMemoryDC(CheckGlyphAtlas);
    FreeMemoryDC(OptionCircleAtlas);
    FreeMemoryDC(HeaderItemAtlas);
}
