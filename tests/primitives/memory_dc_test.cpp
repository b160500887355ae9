// Memory DCs: display-compatible bitmaps owned by their DC, and nothing left after a failure.
#include "skin/drawing.h"
#include "tests/primitives/surfaces.h"
#include "tests/support/gdi_headroom.h"

#include <gtest/gtest.h>

using testing_support::GdiHeadroom;

namespace {

int DisplayBitsPerPixel() {
    HDC display = CreateDCA("DISPLAY", "", "", nullptr);
    const int bits = GetDeviceCaps(display, BITSPIXEL) * GetDeviceCaps(display, PLANES);
    DeleteDC(display);
    return bits;
}

TEST(CreateMemoryDC, HoldsADisplayCompatibleBitmapOfTheSize) {
    HDC dc = CreateMemoryDC(37, 11);
    ASSERT_NE(nullptr, dc);
    EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), GetObjectType(dc));
    HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    BITMAP info = {};
    ASSERT_EQ(static_cast<int>(sizeof info), GetObjectA(bitmap, sizeof info, &info));
    EXPECT_EQ(37, info.bmWidth);
    EXPECT_EQ(11, info.bmHeight);
    // Compatible with the memory DC instead, it would have one bit per pixel.
    EXPECT_EQ(DisplayBitsPerPixel(), info.bmBitsPixel * info.bmPlanes);
    EXPECT_GT(info.bmBitsPixel, 1);

    SetPixel(dc, 36, 10, RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), GetPixel(dc, 36, 10) & 0xFFFFFF);

    FreeMemoryDC(dc);
    EXPECT_EQ(0u, GetObjectType(dc));
    EXPECT_EQ(0u, GetObjectType(bitmap));
}

// Each of the three creations needs at least one handle, so the smallest headrooms make each
// of them fail in turn (under Wine a display DC takes two). Every failure must give back what
// it made: exactly as many handles are free afterwards as before.
TEST(CreateMemoryDC, FailsWithZeroAndFreesWhatItMadeWhenHandlesRunOut) {
    int failures = 0;
    HDC dc = nullptr;
    for (int left = 0; left < 16 && !dc; ++left) {
        GdiHeadroom headroom(left);
        ASSERT_EQ(GdiHeadroom::Free(left + 1), left);
        dc = CreateMemoryDC(8, 8);
        if (dc) {
            EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), GetObjectType(dc));
            FreeMemoryDC(dc);
        } else {
            ++failures;
        }
        EXPECT_EQ(GdiHeadroom::Free(left + 1), left) << left << " handles left";
    }
    EXPECT_NE(nullptr, dc) << "never made with 15 handles left";
    EXPECT_GE(failures, 3);
}

} // namespace
