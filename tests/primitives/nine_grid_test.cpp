// Nine-grid copies: which source pixel lands where, for the margins the painters use and for
// the degenerate ones.
#include "skin/colors.h"
#include "skin/drawing.h"
#include "tests/primitives/surfaces.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using primitives_tests::BackdropColor;
using primitives_tests::DecodePosition;
using primitives_tests::PositionColor;
using primitives_tests::Surface;

namespace {

// The source cell sits inside a larger source, so that a wrong origin shows; the destination
// sits inside a larger surface, so that drawing outside it shows.
constexpr int CellX = 5, CellY = 21, CellW = 7, CellH = 21;
constexpr int DestX = 6, DestY = 4;

// A run of destination pixels along one axis and the run of source pixels it is made from.
struct Band {
    int dest, count, source, sourceCount;
};

// The source coordinate (relative to the cell) that each destination position shows.
void ExpectAxis(const std::vector<int>& shown, const std::vector<Band>& bands, const char* axis) {
    for (const Band& band : bands) {
        const std::string where = std::string(axis) + " band at " + std::to_string(band.dest);
        if (band.count == band.sourceCount) { // copied pixel for pixel
            for (int i = 0; i < band.count; ++i)
                EXPECT_EQ(band.source + i, shown[band.dest + i]) << where << ", pixel " << i;
            continue;
        }
        // Stretched: in order, from the first source pixel to the last, leaving none out.
        std::set<int> used;
        for (int i = 0; i < band.count; ++i) {
            const int s = shown[band.dest + i];
            EXPECT_GE(s, band.source) << where << ", pixel " << i;
            EXPECT_LT(s, band.source + band.sourceCount) << where << ", pixel " << i;
            if (i > 0) {
                EXPECT_GE(s, shown[band.dest + i - 1]) << where << ", pixel " << i;
            }
            used.insert(s);
        }
        EXPECT_EQ(band.source, shown[band.dest]) << where;
        EXPECT_EQ(band.source + band.sourceCount - 1, shown[band.dest + band.count - 1]) << where;
        EXPECT_EQ(static_cast<std::size_t>(band.sourceCount), used.size()) << where;
    }
}

// Every destination pixel must come from one source column and one source row, chosen per
// column and per row; the outside of the destination stays as it was.
void ExpectGrid(const Surface& dest, int width, int height, const std::vector<Band>& columns,
                const std::vector<Band>& rows) {
    std::vector<int> shownX(width), shownY(height);
    for (int x = 0; x < width; ++x) {
        int sx = -99, sy;
        DecodePosition(dest.At(DestX + x, DestY), sx, sy);
        shownX[x] = sx - CellX;
    }
    for (int y = 0; y < height; ++y) {
        int sx, sy = -99;
        DecodePosition(dest.At(DestX, DestY + y), sx, sy);
        shownY[y] = sy - CellY;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(PositionColor(CellX + shownX[x], CellY + shownY[y]),
                      dest.At(DestX + x, DestY + y))
                << "at (" << x << ", " << y << ")";
    ExpectAxis(shownX, columns, "column");
    ExpectAxis(shownY, rows, "row");
    for (int y = 0; y < dest.height(); ++y)
        for (int x = 0; x < dest.width(); ++x)
            if (x < DestX || x >= DestX + width || y < DestY || y >= DestY + height) {
                ASSERT_EQ(BackdropColor(x, y), dest.At(x, y))
                    << "outside, at (" << x << ", " << y << ")";
            }
}

class NineGridTest : public ::testing::Test {
  protected:
    NineGridTest() : source(20, 50), dest(90, 50) {
        source.Paint(PositionColor);
        dest.Paint(BackdropColor);
    }
    LONG Blit(int width, int height, int left, int top, int right, int bottom) {
        return BlitNineGrid(dest.dc(), DestX, DestY, width, height, source.dc(), CellX, CellY,
                            CellW, CellH, left, top, right, bottom);
    }
    Surface source, dest;
};

TEST_F(NineGridTest, ButtonFaceKeepsItsCornersAndStretchesEdgesAndCentre) {
    EXPECT_EQ(1, Blit(75, 23, 3, 3, 3, 3));
    // Corners 3 x 3; edges 17 high and 69 wide; the centre 69 x 17 from the cell's 1 x 15.
    ExpectGrid(dest, 75, 23, {{0, 3, 0, 3}, {3, 69, 3, 1}, {72, 3, 4, 3}},
               {{0, 3, 0, 3}, {3, 17, 3, 15}, {20, 3, 18, 3}});
}

TEST_F(NineGridTest, NoMarginsGiveOneStretchedCopyOfTheWholeCell) {
    EXPECT_EQ(1, Blit(14, 42, 0, 0, 0, 0));
    ExpectGrid(dest, 14, 42, {{0, 14, 0, 7}}, {{0, 42, 0, 21}});
}

TEST_F(NineGridTest, ZeroMarginsLeaveOutTheirPieces) {
    // No left corners or edge: the top edge, centre and bottom edge start at x 0.
    EXPECT_EQ(1, Blit(75, 23, 0, 3, 3, 3));
    ExpectGrid(dest, 75, 23, {{0, 72, 0, 4}, {72, 3, 4, 3}},
               {{0, 3, 0, 3}, {3, 17, 3, 15}, {20, 3, 18, 3}});
}

// Margins of 0 beside others, each side its own: only the pieces of the sides with a margin
// are drawn, and the rest keep to their own bands. With no margin above 0, negative ones move
// the one stretched copy's source: from (L, T), R and B wider and higher than the cell.
TEST_F(NineGridTest, MixedMarginsPlaceEveryPieceOnItsOwnBands) {
    struct Case {
        const char* what;
        int width, height, left, top, right, bottom;
        std::vector<Band> columns, rows;
    };
    // clang-format off
    const Case cases[] = {
        // what                      size     L   T   R   B  columns                                     rows
        {"left and bottom",          30, 40,  2,  0,  0,  4, {{0, 2, 0, 2}, {2, 28, 2, 5}},               {{0, 36, 0, 17}, {36, 4, 17, 4}}},
        {"top and right",            40, 30,  0,  5,  3,  0, {{0, 37, 0, 4}, {37, 3, 4, 3}},              {{0, 5, 0, 5}, {5, 25, 5, 16}}},
        {"left, right and bottom",   20, 40,  1,  0,  2,  6, {{0, 1, 0, 1}, {1, 17, 1, 4}, {18, 2, 5, 2}}, {{0, 34, 0, 15}, {34, 6, 15, 6}}},
        {"top only",                 14, 42,  0,  3,  0,  0, {{0, 14, 0, 7}},                             {{0, 3, 0, 3}, {3, 39, 3, 18}}},
        {"bottom only",              14, 42,  0,  0,  0,  2, {{0, 14, 0, 7}},                             {{0, 40, 0, 19}, {40, 2, 19, 2}}},
        {"top and bottom negative",  14, 46,  0, -2,  0, -3, {{0, 14, 0, 7}},                             {{0, 46, -2, 24}}},
        {"left and right negative",  20, 42, -1,  0, -3,  0, {{0, 20, -1, 10}},                           {{0, 42, 0, 21}}},
        {"left and top negative",    14, 42, -2, -1,  0,  0, {{0, 14, -2, 7}},                            {{0, 42, -1, 21}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dest.Paint(BackdropColor);
        EXPECT_EQ(1, Blit(c.width, c.height, c.left, c.top, c.right, c.bottom));
        ExpectGrid(dest, c.width, c.height, c.columns, c.rows);
    }
}

TEST(NineGrid, ADestinationSmallerThanTheMarginsLetsLaterPiecesWin) {
    // Each of the nine regions of the cell in a colour of its own: 0 start, 1 middle, 2 end.
    auto band = [](int at, int length) { return at < 3 ? 0 : at >= length - 3 ? 2 : 1; };
    auto region = [](int column, int row) {
        return RGB(0x20 + 0x40 * column, 0x20 + 0x40 * row, 0xA0);
    };
    Surface source(CellW, CellH);
    source.Paint([&](int x, int y) { return region(band(x, CellW), band(y, CellH)); });
    // Along an axis of 4 with margins 3 and 3: the end corner (later) covers 1..3 over the start
    // corner; the edge or centre of extent -2 from 3 is passed on unclamped and, mirrored,
    // covers 2..3 over both corners. Along the other axis every band is where it belongs.
    const std::string fourPixels = "0211";
    const std::string normalColumns = "000" + std::string(69, '1') + "222";
    const std::string normalRows = "000" + std::string(17, '1') + "222";
    struct Case {
        std::string columns, rows;
    };
    for (const Case& c : {Case{normalColumns, fourPixels}, Case{fourPixels, normalRows},
                          Case{fourPixels, fourPixels}}) {
        const int width = static_cast<int>(c.columns.size());
        const int height = static_cast<int>(c.rows.size());
        Surface dest(width, height);
        dest.Paint(BackdropColor);
        BlitNineGrid(dest.dc(), 0, 0, width, height, source.dc(), 0, 0, CellW, CellH, 3, 3, 3, 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(region(c.columns[x] - '0', c.rows[y] - '0'), dest.At(x, y))
                    << width << " x " << height << " at (" << x << ", " << y << ")";
    }
}

TEST_F(NineGridTest, AZeroSizeDrawsNothingAndGivesZero) {
    struct Case {
        int destW, destH, sourceW, sourceH;
    };
    const std::vector<COLORREF> before = dest.Pixels();
    for (const Case& c :
         {Case{0, 23, 7, 21}, Case{75, 0, 7, 21}, Case{75, 23, 0, 21}, Case{75, 23, 7, 0}}) {
        for (bool keyed : {false, true}) {
            std::optional<double> key;
            if (keyed) key = ColorKey;
            EXPECT_EQ(0, BlitNineGrid(dest.dc(), DestX, DestY, c.destW, c.destH, source.dc(), CellX,
                                      CellY, c.sourceW, c.sourceH, 3, 3, 3, 3, key))
                << c.destW << " " << c.destH << " " << c.sourceW << " " << c.sourceH;
        }
    }
    EXPECT_EQ(before, dest.Pixels());
}

TEST_F(NineGridTest, GivesTheFinalCopysResultWithoutAKeyAndOneWithAKey) {
    struct Case {
        bool validDestination;
        std::optional<double> key;
        LONG result;
    };
    for (const Case& c : {Case{true, std::nullopt, TRUE}, Case{false, std::nullopt, FALSE},
                          Case{true, double(ColorKey), 1}, Case{false, double(ColorKey), 1}}) {
        EXPECT_EQ(c.result,
                  BlitNineGrid(c.validDestination ? dest.dc() : nullptr, DestX, DestY, 75, 23,
                               source.dc(), CellX, CellY, CellW, CellH, 3, 3, 3, 3, c.key))
            << (c.validDestination ? "valid" : "null") << " destination, "
            << (c.key ? "keyed" : "opaque");
    }
}

// The key is tested on the finished, stretched image: every pixel that the opaque copy shows
// in the key colour shows the destination instead, and every other pixel is the opaque copy's.
TEST_F(NineGridTest, KeyPixelsStayTransparentWhereverStretchingPlacesThem) {
    const COLORREF windowColor = GetSysColor(COLOR_WINDOW);
    struct Case {
        double key;
        COLORREF transparent;
        const char* what;
    };
    const Case cases[] = {
        {double(ColorKey), ColorKey, "ColorKey"},
        {16711934.5, 0xFF00FE, "a half rounds to even, down"},
        {16711935.5, 0xFF0100, "a half rounds to even, up"},
        {double(0x80000000u | COLOR_WINDOW), windowColor, "a system colour"},
    };
    // The candidate colours in the cell's corners, edges and centre.
    const COLORREF candidates[] = {ColorKey, 0xFF00FE, 0xFF0100, windowColor};
    source.Paint([&](int x, int y) {
        const int cx = x - CellX, cy = y - CellY;
        if (cx < 0 || cy < 0 || cx >= CellW || cy >= CellH || (cx + cy) % 3 == 0)
            return PositionColor(x, y);
        return candidates[(cx * 5 + cy) % 4];
    });
    Surface opaque(90, 50);
    opaque.Paint(BackdropColor);
    BlitNineGrid(opaque.dc(), DestX, DestY, 75, 23, source.dc(), CellX, CellY, CellW, CellH, 3, 3,
                 3, 3);
    for (const Case& c : cases) {
        ASSERT_NE(windowColor, ColorKey);
        dest.Paint(BackdropColor);
        BlitNineGrid(dest.dc(), DestX, DestY, 75, 23, source.dc(), CellX, CellY, CellW, CellH, 3, 3,
                     3, 3, c.key);
        int transparent = 0, opaquePixels = 0;
        for (int y = 0; y < dest.height(); ++y)
            for (int x = 0; x < dest.width(); ++x) {
                const bool inside = x >= DestX && x < DestX + 75 && y >= DestY && y < DestY + 23;
                const bool isKey = inside && opaque.At(x, y) == c.transparent;
                ASSERT_EQ(isKey ? BackdropColor(x, y) : opaque.At(x, y), dest.At(x, y))
                    << c.what << " at (" << x << ", " << y << ")";
                transparent += isKey;
                opaquePixels += inside && !isKey;
            }
        EXPECT_GT(transparent, 20) << c.what;
        EXPECT_GT(opaquePixels, 20) << c.what;
    }
}

} // namespace
