/*
 * Checks the option-button painter over a table of states, check values and enabled flags. Unlike
 * a check box's opaque square, the circle leaves its cell's key pixels undrawn, so each case
 * expects the backdrop to show through there as well as beside the square.
 */
#include "skin/toggles.h"
#include "tests/toggles/toggle_fixture.h"

using namespace toggle_tests;
using testing_support::PumpMessages;
using testing_support::WindowPixel;

namespace {

struct OptionCase {
    LONG state;
    int check;
    bool enabled;
    int cell; // 0-2 by state, 3 disabled
    int dot;  // 0 none, 1 enabled, 2 disabled
};

TEST_F(ToggleTest, OptionButtonShowsItsCircleOverItsOwnPaintingAndTheDotWhenChecked) {
    const OptionCase cases[] = {
        {0, BST_UNCHECKED, true, 0, 0},
        {1, BST_UNCHECKED, true, 1, 0},
        {2, BST_UNCHECKED, true, 2, 0},
        {0, BST_CHECKED, true, 0, 1},
        {1, BST_CHECKED, true, 1, 1},
        {2, BST_CHECKED, true, 2, 1},
        {0, BST_INDETERMINATE, true, 0, 0},
        {2, BST_INDETERMINATE, true, 2, 0},
        // Disabled: the disabled circle in every state.
        {0, BST_UNCHECKED, false, 3, 0},
        {1, BST_CHECKED, false, 3, 2},
        {2, BST_CHECKED, false, 3, 2},
        {2, BST_INDETERMINATE, false, 3, 0},
    };
    HWND option = Add("ThunderOptionButton", 40);
    Skin();
    const int mw = MenuCheckWidth(), mh = MenuCheckHeight(), top = GlyphTop(option);
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << ", check " << c.check
                                        << (c.enabled ? ", enabled" : ", disabled"));
        SendMessageA(option, BM_SETCHECK, c.check, 0);
        ASSERT_EQ(SendMessageA(option, BM_GETCHECK, 0, 0), c.check);
        EnableWindow(option, c.enabled);
        PumpMessages();
        PaintOver(option, Backdrop);
        EXPECT_EQ(PaintOptionButton(option, c.state, true), 1);
        EXPECT_EQ(OldState(option), c.state);
        // The key pixels of the cell's corners leave the control's own painting visible.
        ExpectOptionButton(option, c.cell, c.dot, Backdrop);
        // Unless the mark is 13 by 13, ExpectOptionButton compares just the circle's corner blocks
        // when no dot is expected, so a stray dot in the middle needs a check of its own.
        if (!c.dot) ExpectNoDot(option);
        // The square takes columns 0 to mw - 1, so column mw is the first one beside it.
        EXPECT_EQ(WindowPixel(option, mw, top + mh / 2), Backdrop);
        EXPECT_EQ(WindowPixel(option, mw / 2, top - 1), Backdrop);
    }
}

} // namespace
