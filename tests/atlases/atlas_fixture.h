// Shared by the atlas tests: a fresh build for each test, pixel reads and colour distances.
#pragma once

#include "skin/atlases.h"
#include "skin/colors.h"
#include "tests/support/pump_and_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

class SkinAtlasesTest : public ::testing::Test {
  protected:
    void SetUp() override { BuildSkinAtlases(); }
    void TearDown() override { FreeSkinAtlases(); }
};

inline COLORREF AtlasPixel(HDC atlas, int x, int y) {
    return testing_support::PixelAt(atlas, x, y);
}

inline int Channel(COLORREF color, int shift) {
    return (color >> shift) & 0xFF;
}

// The largest difference of one channel.
inline int ChannelDistance(COLORREF a, COLORREF b) {
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8)
        largest = std::max(largest, std::abs(Channel(a, shift) - Channel(b, shift)));
    return largest;
}

// How far, in the worst channel, `actual` lies from the even move from `from` to `to` at t.
inline double DistanceFromEvenMove(COLORREF actual, COLORREF from, COLORREF to, double t) {
    double largest = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const double expected =
            Channel(from, shift) + (Channel(to, shift) - Channel(from, shift)) * t;
        largest = std::max(largest, std::abs(Channel(actual, shift) - expected));
    }
    return largest;
}

// Pixel rows of a mask: 'x' marks ColorKey, 'o' any other colour.
inline void ExpectMask(HDC atlas, int left, int top, const char* const* rows, int rowCount,
                       const char* what) {
    for (int y = 0; y < rowCount; ++y)
        for (int x = 0; rows[y][x]; ++x)
            EXPECT_EQ(rows[y][x] == 'x', AtlasPixel(atlas, left + x, top + y) == ColorKey)
                << what << " at (" << left + x << ", " << top + y << ")";
}
