// Shared by the check-box and option-button tests: a skinned test form with the form runtime's
// toggles, and the glyph each look should leave in the window, read back pixel by pixel.
#pragma once

#include "skin/atlases.h"
#include "skin/colors.h"
#include "skin/engine_state.h"
#include "skin/properties.h"
#include "skin/skin.h"
#include "tests/support/test_windows.h"
#include "tests/support/pump_and_pixels.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace toggle_tests {

// Painted over a window before the engine draws: no glyph of the skin has this colour.
constexpr COLORREF Backdrop = 0x123456;

// Corners of the check-box interior strips: top left, top right, bottom left, bottom right.
constexpr COLORREF HotStripCorners[4] = {0xF8EAC3, 0xFAF1D6, 0xF9ECC7, 0xFDF5E0};
constexpr COLORREF PressedStripCorners[4] = {0xF5E2B0, 0xFAF1D5, 0xF5E1AD, 0xFAEECA};

inline int MenuCheckWidth() {
    return GetSystemMetrics(SM_CXMENUCHECK);
}
inline int MenuCheckHeight() {
    return GetSystemMetrics(SM_CYMENUCHECK);
}

// n / 2 to the nearest integer, a half going to the even neighbour (n >= 0).
inline int HalfToEven(int n) {
    if (n % 2 == 0) return n / 2;
    const int below = n / 2;
    return below % 2 == 0 ? below : below + 1;
}

inline int WindowHeight(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return rect.bottom - rect.top;
}

// Top of the glyph square: centred in the window's height.
inline int GlyphTop(HWND window) {
    return HalfToEven(WindowHeight(window) - MenuCheckHeight());
}

inline LONG OldState(HWND window) {
    return GetSkinLong(window, PropOldState);
}

// Covers the whole window, frame included, with one colour.
inline void PaintOver(HWND window, COLORREF color) {
    HDC dc = GetWindowDC(window);
    RECT rect;
    GetWindowRect(window, &rect);
    OffsetRect(&rect, -rect.left, -rect.top);
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

// What a rectangle of the window should show; pixels left open are not looked at.
struct ExpectedImage {
    int width;
    int height;
    std::vector<std::optional<COLORREF>> pixels;

    ExpectedImage(int w, int h) : width(w), height(h), pixels(w * h) {}
    void Set(int x, int y, COLORREF color) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[y * width + x] = color;
    }
    // The pixels of an atlas cell at (x, y); key pixels give `keyShows` or stay open.
    void Copy(int x, int y, HDC atlas, int sourceX, int sourceY, int w, int h,
              std::optional<COLORREF> keyShows = std::nullopt) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const COLORREF color = testing_support::PixelAt(atlas, sourceX + i, sourceY + j);
                if (color != ColorKey)
                    Set(x + i, y + j, color);
                else if (keyShows)
                    Set(x + i, y + j, *keyShows);
            }
    }
};

// Compares the window's pixels at (left, top) with the expected image, reporting each mismatch.
inline void ExpectWindowShows(HWND window, int left, int top, const ExpectedImage& expected) {
    HDC dc = GetWindowDC(window);
    int reported = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            const auto& want = expected.pixels[y * expected.width + x];
            if (!want) continue;
            const COLORREF got = testing_support::PixelAt(dc, left + x, top + y);
            if (got != *want && reported++ < 8)
                ADD_FAILURE() << "pixel (" << left + x << ", " << top + y << ") is " << std::hex
                              << got << ", expected " << *want;
        }
    ReleaseDC(window, dc);
}

// The look of a check box's glyph square.
struct CheckBoxLook {
    COLORREF frame;
    const COLORREF* stripCorners; // nullptr: white interior
    int check;                    // 0 clear, 1 check mark, 2 square
    bool enabledGlyph;
};

inline ExpectedImage CheckBoxImage(const CheckBoxLook& look) {
    const int mw = MenuCheckWidth(), mh = MenuCheckHeight();
    ExpectedImage image(mw, mh);
    for (int x = 0; x < mw; ++x) {
        image.Set(x, 0, look.frame);
        image.Set(x, mh - 1, look.frame);
    }
    for (int y = 0; y < mh; ++y) {
        image.Set(0, y, look.frame);
        image.Set(mw - 1, y, look.frame);
    }
    if (look.stripCorners) {
        image.Set(1, 1, look.stripCorners[0]);
        image.Set(mw - 2, 1, look.stripCorners[1]);
        image.Set(1, mh - 2, look.stripCorners[2]);
        image.Set(mw - 2, mh - 2, look.stripCorners[3]);
    } else {
        for (int y = 1; y < mh - 1; ++y)
            for (int x = 1; x < mw - 1; ++x)
                image.Set(x, y, White);
    }
    const int shift = look.enabledGlyph ? 0 : 9;
    if (look.check == BST_CHECKED)
        image.Copy(HalfToEven(mw - 9), HalfToEven(mh - 8), CheckGlyphAtlas, shift, 0, 9, 8);
    else if (look.check == BST_INDETERMINATE)
        image.Copy(HalfToEven(mw - 7), HalfToEven(mh - 7), CheckGlyphAtlas, 1 + shift, 9, 7, 7);
    return image;
}

inline void ExpectCheckBox(HWND box, const CheckBoxLook& look) {
    ExpectWindowShows(box, 0, GlyphTop(box), CheckBoxImage(look));
}

// The option circle of cell 0-2 (enabled, by state) or 3 (disabled). Its corner blocks are
// copied 1:1 at any size, the whole cell at 13 x 13; key pixels show `keyShows` when given.
inline ExpectedImage OptionImage(int cell, std::optional<COLORREF> keyShows) {
    const int mw = MenuCheckWidth(), mh = MenuCheckHeight();
    ExpectedImage image(mw, mh);
    const int cellY = 13 * cell;
    if (mw == 13 && mh == 13) {
        image.Copy(0, 0, OptionCircleAtlas, 0, cellY, 13, 13, keyShows);
    } else {
        image.Copy(0, 0, OptionCircleAtlas, 0, cellY, 5, 5, keyShows);
        image.Copy(mw - 5, 0, OptionCircleAtlas, 8, cellY, 5, 5, keyShows);
        image.Copy(0, mh - 5, OptionCircleAtlas, 0, cellY + 8, 5, 5, keyShows);
        image.Copy(mw - 5, mh - 5, OptionCircleAtlas, 8, cellY + 8, 5, 5, keyShows);
    }
    return image;
}

// dot: 0 none, 1 enabled dot, 2 disabled dot, over the circle at (XD, YD), where YD is
// T + (MH - 5) / 2 converted once.
inline void ExpectOptionButton(HWND button, int cell, int dot,
                               std::optional<COLORREF> keyShows = std::nullopt) {
    const int mw = MenuCheckWidth(), mh = MenuCheckHeight();
    const int top = GlyphTop(button);
    ExpectedImage image = OptionImage(cell, keyShows);
    if (dot)
        image.Copy(HalfToEven(mw - 5), HalfToEven(2 * top + mh - 5) - top, CheckGlyphAtlas,
                   dot == 1 ? 2 : 11, 18, 5, 5);
    ExpectWindowShows(button, 0, top, image);
}

// Neither dot shows at the dot's place.
inline void ExpectNoDot(HWND button) {
    const int mw = MenuCheckWidth(), mh = MenuCheckHeight();
    const int x = HalfToEven(mw - 5), y = HalfToEven(2 * GlyphTop(button) + mh - 5);
    HDC dc = GetWindowDC(button);
    for (int sourceX : {2, 11})
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i) {
                const COLORREF dot = testing_support::PixelAt(CheckGlyphAtlas, sourceX + i, 18 + j);
                if (dot == ColorKey) continue;
                EXPECT_NE(testing_support::PixelAt(dc, x + i, y + j), dot)
                    << "dot pixel at (" << x + i << ", " << y + j << ")";
            }
    ReleaseDC(button, dc);
}

// Nothing was drawn over the backdrop in the window's glyph square.
inline void ExpectUntouched(HWND window) {
    ExpectedImage image(MenuCheckWidth(), MenuCheckHeight());
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.Set(x, y, Backdrop);
    ExpectWindowShows(window, 0, GlyphTop(window), image);
}

// A test form with the form runtime's check boxes and option buttons, skinned on request.
class ToggleTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        testing_support::RegisterForeignClass("ThunderRT6CheckBox", "Button", BS_AUTOCHECKBOX);
        testing_support::RegisterForeignClass("ThunderRT6OptionButton", "Button",
                                              BS_AUTORADIOBUTTON);
        // Three-state members of both families, which can report BST_INDETERMINATE.
        testing_support::RegisterForeignClass("ThunderCheckBox", "Button", BS_AUTO3STATE);
        testing_support::RegisterForeignClass("ThunderOptionButton", "Button", BS_AUTO3STATE);
    }
    void SetUp() override { form = testing_support::CreateTestForm(320, 240); }
    void TearDown() override {
        ReleaseCapture();
        RemoveSkin(form);
        DestroyWindow(form);
        EXPECT_EQ(AttachedWindowCount, 0);
    }
    HWND Add(const char* className, int y, int height = 20, HWND parent = nullptr) {
        return testing_support::CreateChild(parent ? parent : form, className, 0, 8, y, 120, height,
                                            "Toggle");
    }
    // Attaches the form with its children and lets the first paints run.
    void Skin() {
        ASSERT_EQ(ApplySkin(form), 1);
        testing_support::PumpMessages(50);
    }
    HWND form = nullptr;
};

} // namespace toggle_tests
