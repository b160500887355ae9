/*
 * Checks the check-box painter over a table of states, check values and enabled flags, and then
 * the forced and unforced paths of both painters. Each check covers the window with the backdrop
 * colour, calls a painter directly and reads the window back, so a pixel that still has the
 * backdrop was not drawn. The return value tells whether the painter drew, and OldState which
 * state it stored.
 */
#include "skin/toggles.h"
#include "tests/toggles/toggle_fixture.h"

using namespace toggle_tests;
using testing_support::PumpMessages;
using testing_support::WindowPixel;

namespace {

// The state is handed to the painter, while check and enabled are set on the control, from which
// the painter has to take them.
struct CheckBoxCase {
    LONG state;
    int check;
    bool enabled;
    CheckBoxLook look;
};

TEST_F(ToggleTest, CheckBoxShowsItsStateCheckStateAndEnabledStateInAnOpaqueSquare) {
    const CheckBoxCase cases[] = {
        {0, BST_UNCHECKED, true, {FrameColor, nullptr, BST_UNCHECKED, true}},
        {1, BST_UNCHECKED, true, {FrameColor, HotStripCorners, BST_UNCHECKED, true}},
        {2, BST_UNCHECKED, true, {FrameColorPressed, PressedStripCorners, BST_UNCHECKED, true}},
        {0, BST_CHECKED, true, {FrameColor, nullptr, BST_CHECKED, true}},
        {1, BST_CHECKED, true, {FrameColor, HotStripCorners, BST_CHECKED, true}},
        {2, BST_CHECKED, true, {FrameColorPressed, PressedStripCorners, BST_CHECKED, true}},
        {0, BST_INDETERMINATE, true, {FrameColor, nullptr, BST_INDETERMINATE, true}},
        {1, BST_INDETERMINATE, true, {FrameColor, HotStripCorners, BST_INDETERMINATE, true}},
        {2,
         BST_INDETERMINATE,
         true,
         {FrameColorPressed, PressedStripCorners, BST_INDETERMINATE, true}},
        // Disabled: the pale frame and a white interior whatever the state, pale glyphs.
        {0, BST_UNCHECKED, false, {FrameColorDisabled, nullptr, BST_UNCHECKED, false}},
        {1, BST_CHECKED, false, {FrameColorDisabled, nullptr, BST_CHECKED, false}},
        {2, BST_INDETERMINATE, false, {FrameColorDisabled, nullptr, BST_INDETERMINATE, false}},
        {2, BST_UNCHECKED, false, {FrameColorDisabled, nullptr, BST_UNCHECKED, false}},
    };
    HWND box = Add("ThunderCheckBox", 40);
    Skin();
    const int mw = MenuCheckWidth(), mh = MenuCheckHeight(), top = GlyphTop(box);
    // A row is needed above and below the square for the edge reads. With a 13-pixel mark and a
    // height of 20, top is 3.5 rounded to 4, the square fills rows 4 to 16, and rows 3 and 17 are
    // read.
    ASSERT_GT(top, 0);
    ASSERT_LT(top + mh, WindowHeight(box));
    for (const CheckBoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << ", check " << c.check
                                        << (c.enabled ? ", enabled" : ", disabled"));
        SendMessageA(box, BM_SETCHECK, c.check, 0);
        ASSERT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), c.check);
        EnableWindow(box, c.enabled);
        // Repaints queued by the change of the enabled state must run before the backdrop goes on,
        // or they could cover it later.
        PumpMessages();
        PaintOver(box, Backdrop);
        EXPECT_EQ(PaintCheckBox(box, c.state, true), 1);
        EXPECT_EQ(OldState(box), c.state);
        ExpectCheckBox(box, c.look);
        // Exactly the square: the pixels around it keep what was there.
        EXPECT_EQ(WindowPixel(box, mw, top), Backdrop);
        EXPECT_EQ(WindowPixel(box, 0, top - 1), Backdrop);
        EXPECT_EQ(WindowPixel(box, 0, top + mh), Backdrop);
    }
}

TEST_F(ToggleTest, UnforcedPaintOfTheStoredStateDrawsNothingAndAForcedOneRedraws) {
    HWND box = Add("ThunderRT6CheckBox", 40);
    HWND option = Add("ThunderRT6OptionButton", 80);
    Skin();
    const struct {
        HWND window;
        LONG (*paint)(HWND, LONG, bool);
    } painters[] = {{box, PaintCheckBox}, {option, PaintOptionButton}};
    for (const auto& p : painters) {
        SCOPED_TRACE(p.window == box ? "check box" : "option button");
        ASSERT_EQ(p.paint(p.window, StateHot, true), 1);
        PaintOver(p.window, Backdrop);
        EXPECT_EQ(p.paint(p.window, StateHot, false), 0);
        EXPECT_EQ(OldState(p.window), StateHot);
        ExpectUntouched(p.window);

        EXPECT_EQ(p.paint(p.window, StateHot, true), 1);
        // The middle of the square's top row lies on the frame or the circle's outline, away from
        // the circle's see-through corners.
        EXPECT_NE(WindowPixel(p.window, MenuCheckWidth() / 2, GlyphTop(p.window)), Backdrop);

        // A fresh backdrop, so that the pixel read below can come from the unforced paint alone.
        PaintOver(p.window, Backdrop);
        EXPECT_EQ(p.paint(p.window, StatePressed, false), 1) << "a new state paints unforced";
        EXPECT_EQ(OldState(p.window), StatePressed);
        EXPECT_NE(WindowPixel(p.window, MenuCheckWidth() / 2, GlyphTop(p.window)), Backdrop);
    }
}

} // namespace
