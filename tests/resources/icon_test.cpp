/*
 * Checks the program's icon first as bytes and then as a picture. The fixture reads the icon group
 * anew for each test and splits it into entries; Image fetches what an entry points to and pairs
 * it with the row of kImages at the same index, so the order of that table matters. The byte tests
 * compare headers, sizes and masks through the offsets that Dib works out. The last test lets the
 * system draw each image over a plain colour, sorts the pixels into kinds and compares the runs
 * met along two lines with the symbol's expected pattern.
 */
#include "tests/resources/varnelle_exe.h"
#include "tests/support/pump_and_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

using namespace resources_tests;

namespace {

struct ExpectedImage {
    int size;
    int bits;
    bool cutOut; // symbol cut out of the disc, else white with a reflection below
};

// The same order as the group's entries; a change in the number of images also needs the counts in
// IsOneGroupWithId1 changed.
const ExpectedImage kImages[] = {
    {48, 8, true},
    {256, 32, false},
    {128, 32, false},
    {64, 24, true},
};

struct GroupEntry {
    int width, height, colours, planes, bits;
    DWORD bytes;
    WORD id;
};

// Rows are padded to a multiple of 4 bytes: 48 pixels at 1 bit need 6 bytes and take 8.
int RowBytes(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

// An icon image: BITMAPINFOHEADER, palette, colour bits, AND mask; rows bottom-up.
struct Dib {
    Bytes data;
    int size = 0, bits = 0, paletteEntries = 0;

    size_t ColourOffset() const { return 40 + paletteEntries * 4; }
    // For the 48-pixel image, 256 palette entries put the colours at 1064 and the mask at 1064 +
    // 48 * 48 = 3368.
    size_t MaskOffset() const { return ColourOffset() + RowBytes(size, bits) * size; }
    bool Masked(int x, int y) const {
        // The leftmost pixel is the top bit of its byte: for size 48, (10, 0) is in the last
        // stored row, byte 1, bit 0x20.
        BYTE row = data[MaskOffset() + (size - 1 - y) * RowBytes(size, 1) + x / 8];
        return row & (0x80 >> (x % 8));
    }
    const BYTE *Colour(int x, int y) const {
        // Points at a palette index at 8 bits and at blue, green, red in that order at 24 and 32;
        // x * bits / 8 needs whole-byte pixels.
        return &data[ColourOffset() + (size - 1 - y) * RowBytes(size, bits) + x * bits / 8];
    }
};

class Icon : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(exe.module(), nullptr) << "build Varnelle first";
        group = exe.Resource(RT_GROUP_ICON, MAKEINTRESOURCEA(1));
        ASSERT_GE(group.size(), 6u);
        // After a 6-byte header come 14-byte entries; a width or height byte of 0 stands for 256,
        // which a byte cannot hold.
        for (size_t at = 6; at + 14 <= group.size(); at += 14)
            entries.push_back({group[at] ? group[at] : 256, group[at + 1] ? group[at + 1] : 256,
                               group[at + 2], Word(group, at + 4), Word(group, at + 6),
                               Dword(group, at + 8), Word(group, at + 12)});
        ASSERT_EQ(entries.size(), std::size(kImages));
    }

    Dib Image(size_t index) const {
        Dib dib;
        dib.data = exe.Resource(RT_ICON, MAKEINTRESOURCEA(entries[index].id));
        dib.size = kImages[index].size;
        dib.bits = kImages[index].bits;
        DWORD used = Dword(dib.data, 32);
        // At 8 bits or fewer, a stored count of 0 means the full palette, 1 << 8 = 256 entries;
        // deeper images have none unless they say so.
        dib.paletteEntries = dib.bits <= 8 ? (used ? int(used) : 1 << dib.bits) : int(used);
        return dib;
    }

    VarnelleData exe;
    Bytes group;
    std::vector<GroupEntry> entries;
};

TEST_F(Icon, IsOneGroupWithId1) {
    EXPECT_EQ(ResourceNames(exe.module(), RT_GROUP_ICON), std::vector<std::string>{"#1"});
    EXPECT_EQ(Word(group, 0), 0);
    EXPECT_EQ(Word(group, 2), 1) << "icon, not cursor";
    EXPECT_EQ(Word(group, 4), 4);
    EXPECT_EQ(group.size(), 6u + 14u * 4u);
}

TEST_F(Icon, FourImagesInOrder) {
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(kImages[i].size);
        EXPECT_EQ(entries[i].width, kImages[i].size);
        EXPECT_EQ(entries[i].height, kImages[i].size);
        EXPECT_EQ(entries[i].colours, 0);
        EXPECT_EQ(entries[i].planes, 1);
        EXPECT_EQ(entries[i].bits, kImages[i].bits);
        EXPECT_EQ(entries[i].bytes, exe.Resource(RT_ICON, MAKEINTRESOURCEA(entries[i].id)).size());
    }
}

TEST_F(Icon, EachImageIsAnUncompressedDibWithItsMask) {
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(kImages[i].size);
        Dib dib = Image(i);
        ASSERT_GE(dib.data.size(), 40u);
        EXPECT_EQ(Dword(dib.data, 0), 40u) << "BITMAPINFOHEADER";
        EXPECT_EQ(LONG(Dword(dib.data, 4)), dib.size);
        EXPECT_EQ(LONG(Dword(dib.data, 8)), dib.size * 2) << "colour bits and mask";
        EXPECT_EQ(Word(dib.data, 12), 1);
        EXPECT_EQ(Word(dib.data, 14), dib.bits);
        EXPECT_EQ(Dword(dib.data, 16), DWORD(BI_RGB));
        EXPECT_EQ(dib.paletteEntries, dib.bits == 8 ? 256 : 0);
        size_t expected = dib.MaskOffset() + RowBytes(dib.size, 1) * dib.size;
        EXPECT_EQ(dib.data.size(), expected);
    }
}

// Masked pixels must have black colour bits, or drawing without alpha would tint the background.
TEST_F(Icon, MaskClearsExactlyTheTransparentPixels) {
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(kImages[i].size);
        Dib dib = Image(i);
        // Masked and Colour do not check their index, so the size must be right before the loops.
        ASSERT_EQ(dib.data.size(), dib.MaskOffset() + RowBytes(dib.size, 1) * dib.size);
        const int last = dib.size - 1;
        EXPECT_TRUE(dib.Masked(0, 0) && dib.Masked(last, 0) && dib.Masked(0, last) &&
                    dib.Masked(last, last))
            << "corners";
        int wrong = 0, masked = 0;
        for (int y = 0; y < dib.size; ++y) {
            for (int x = 0; x < dib.size; ++x) {
                const BYTE *colour = dib.Colour(x, y);
                // Leaves alpha out at 32 bits; at 8 bits the one byte is a palette index, so
                // masked pixels must use index 0.
                bool black = std::all_of(colour, colour + std::min(dib.bits / 8, 3),
                                         [](BYTE b) { return b == 0; });
                if (dib.Masked(x, y)) ++masked;
                if (dib.Masked(x, y) && !black) ++wrong;
                // Works both ways: an unmasked pixel with zero alpha is as wrong as a masked one
                // with some.
                if (dib.bits == 32 && dib.Masked(x, y) != (colour[3] == 0)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(masked, 0);
        EXPECT_LT(masked, dib.size * dib.size);
    }
}

// What the system draws of each image over a coloured background.
const COLORREF kBackground = RGB(90, 200, 140);

enum class Seen { Background, Disc, Symbol, Other };

// GoogleTest finds this through the argument's namespace and prints Seen values in failures with
// it; the letters follow the enum's order.
void PrintTo(Seen seen, std::ostream *os) {
    *os << "BDSO"[int(seen)];
}

Seen Classify(COLORREF c) {
    int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    // Needs an exact match, so a slightly tinted background counts as Other: its channels, 90 to
    // 200, meet neither limit below.
    if (c == kBackground) return Seen::Background;
    if (std::max({r, g, b}) < 56) return Seen::Disc;
    if (std::min({r, g, b}) > 200) return Seen::Symbol;
    return Seen::Other; // anti-aliased edges, the reflection
}

// The clear kinds met along a line, each run once.
std::vector<Seen> Runs(const std::vector<Seen> &line) {
    // Other is dropped before the comparison, so Disc, Other, Disc gives one Disc run.
    std::vector<Seen> runs;
    for (Seen s : line)
        if (s != Seen::Other && (runs.empty() || runs.back() != s)) runs.push_back(s);
    return runs;
}

struct Drawn {
    int size;
    std::vector<COLORREF> pixels;
    Seen At(int x, int y) const { return Classify(pixels[y * size + x]); }
};

Drawn DrawOverBackground(Bytes image, int size) {
    Drawn drawn{size, {}};
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(kBackground);
    RECT all = {0, 0, size, size};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    HICON icon = CreateIconFromResourceEx(image.data(), DWORD(image.size()), TRUE, 0x00030000, size,
                                          size, LR_DEFAULTCOLOR);
    // The pixels stay empty if either call fails; the test checks their count before it uses At.
    if (icon && DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL)) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                drawn.pixels.push_back(testing_support::PixelAt(dc, x, y));
    }
    if (icon) DestroyIcon(icon);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return drawn;
}

// Down the middle: rim, bar, the ring's inside, the ring's bottom, rim; across the disc's
// centre: rim, ring, the ring's inside, ring, rim. The symbol is white, or the background
// where it is cut out.
TEST_F(Icon, ShowsThePowerSymbolOnADisc) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const ExpectedImage &expected = kImages[i];
        SCOPED_TRACE(expected.size);
        const int size = expected.size, middle = size / 2;
        Drawn drawn = DrawOverBackground(Image(i).data, size);
        ASSERT_EQ(drawn.pixels.size(), size_t(size * size)) << "the system cannot draw it";

        const Seen B = Seen::Background, D = Seen::Disc;
        // For a cut-out symbol the expected runs become B, D, B, D, B, D, B.
        const Seen S = expected.cutOut ? Seen::Background : Seen::Symbol;
        const std::vector<Seen> symbolOnDisc = {B, D, S, D, S, D, B};

        std::vector<Seen> column;
        int discTop = -1, discBottom = -1;
        for (int y = 0; y < size; ++y) {
            column.push_back(drawn.At(middle, y));
            if (column.back() == D) {
                if (discTop < 0) discTop = y;
                discBottom = y;
            }
        }
        EXPECT_EQ(Runs(column), symbolOnDisc) << "down the middle";
        // Without a disc the row below would be (-1 - 1) / 2 = -1, outside the pixels.
        ASSERT_GE(discTop, 0);

        std::vector<Seen> row;
        for (int x = 0; x < size; ++x)
            row.push_back(drawn.At(x, (discTop + discBottom) / 2));
        EXPECT_EQ(Runs(row), symbolOnDisc) << "across the disc's centre";

        // Below the disc: its reflection in the large images, nothing in the small ones.
        int reflected = 0;
        // Skips the row just under the disc, which may hold its blurred edge, and counts whatever
        // is not background.
        for (int y = discBottom + 2; y < size; ++y)
            reflected += column[y] != B;
        if (expected.cutOut)
            EXPECT_EQ(reflected, 0);
        else
            EXPECT_GT(reflected, size / 20);
        EXPECT_EQ(column[size - 1], B);
    }
}

} // namespace
