#include "skin/toggles.h"
#include "tests/support/gdi_headroom.h"
#include "tests/toggles/toggle_fixture.h"

using namespace toggle_tests;
using testing_support::GdiHeadroom;

namespace {

TEST_F(ToggleTest, PaintersRunBeyondTheGdiHeadroomAndStillDrawTheirGlyphs) {
    HWND box = Add("ThunderCheckBox", 20);
    HWND option = Add("ThunderRT6OptionButton", 60);
    Skin();
    // Once through every look before the count: the control's own painting of an
    // indeterminate box sets up a brush that the system keeps.
    for (WPARAM check : {BST_INDETERMINATE, BST_CHECKED}) {
        SendMessageA(box, BM_SETCHECK, check, 0);
        PaintCheckBox(box, StatePressed, true);
    }
    SendMessageA(option, BM_SETCHECK, BST_CHECKED, 0);
    PaintOptionButton(option, StatePressed, true);

    constexpr int Headroom = 300;
    GdiHeadroom headroom(Headroom);
    ASSERT_EQ(GdiHeadroom::Free(Headroom + 1), Headroom)
        << "the process's graphics objects are used up but for the headroom";

    // Each cycle makes and frees several objects; one left behind per cycle would use up the
    // headroom long before the last, which must still draw: pressed, over an indeterminate box.
    constexpr int Cycles = 2 * Headroom;
    static_assert((Cycles - 1) % 3 == StatePressed && (Cycles - 1) % 2 == 1, "last cycle");
    for (int cycle = 0; cycle < Cycles; ++cycle) {
        SendMessageA(box, BM_SETCHECK, cycle % 2 ? BST_INDETERMINATE : BST_CHECKED, 0);
        if (cycle == Cycles - 1) {
            PaintOver(box, Backdrop);
            PaintOver(option, Backdrop);
        }
        EXPECT_EQ(PaintCheckBox(box, cycle % 3, true), 1);
        EXPECT_EQ(PaintOptionButton(option, cycle % 3, true), 1);
    }
    ExpectCheckBox(box, {FrameColorPressed, PressedStripCorners, BST_INDETERMINATE, true});
    ExpectOptionButton(option, StatePressed, 1, Backdrop);

    EXPECT_EQ(GdiHeadroom::Free(Headroom), Headroom) << "the headroom is still there";
}

} // namespace
