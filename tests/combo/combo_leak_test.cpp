/*
 * Takes an editable combo box, a list combo box and a disabled drive list through hot, pressed,
 * normal and full paints for 600 cycles while a GdiHeadroom of 300 is in force. It then reads the
 * pixels of a last round and asks whether the headroom can still be allocated. The boxes must be
 * attached, and one of them disabled, before the loop, so that the cycles run the engine's
 * painters.
 */
#include "skin/colors.h"
#include "tests/combo/combo_fixture.h"
#include "tests/support/gdi_headroom.h"
#include "tests/support/pump_and_pixels.h"

using namespace combo_tests;
using testing_support::GdiHeadroom;
using testing_support::WindowPixel;

namespace {

using ComboLeakTest = ComboTest;

constexpr int Headroom = 300;

} // namespace

TEST_F(ComboLeakTest, PaintingFarBeyondTheGdiHeadroomStillDrawsTheRightPixels) {
    HWND editable = AddCombo("ComboBox", CBS_DROPDOWN);
    HWND list = AddCombo("ComboBox", CBS_DROPDOWNLIST);
    HWND disabled = AddCombo(DriveListClass, 0);
    Attach();
    EnableWindow(disabled, FALSE);
    {
        GdiHeadroom headroom(Headroom);
        // One GDI object lost per cycle adds up to 600, twice the headroom of 300, so a leak that
        // small already runs out halfway through.
        for (int cycle = 0; cycle < 2 * Headroom; ++cycle) {
            Move(editable, 110, 10, MK_LBUTTON);
            Move(list, 20, 10);
            Move(disabled, 20, 10, MK_LBUTTON);
            Leave(editable);
            Leave(list);
            Leave(disabled);
            Repaint(editable);
            Repaint(list);
            Repaint(disabled);
        }
        // The last cycle: every painter once more, each into a state that differs.
        Move(editable, 110, 10, MK_LBUTTON);
        Move(list, 20, 10);
        Move(disabled, 20, 10, MK_LBUTTON);
        EXPECT_EQ(ShownFace(editable), 2);
        EXPECT_EQ(ShownFace(list), 1);
        EXPECT_EQ(ShownFace(disabled), 2);
        EXPECT_EQ(WindowPixel(disabled, 107, 9), DisabledArrowColor);
        Repaint(editable);
        Repaint(list);
        Repaint(disabled);
        EXPECT_EQ(WindowPixel(editable, 0, 0), FrameColor);
        EXPECT_EQ(WindowPixel(editable, 1, 1), White);
        EXPECT_EQ(WindowPixel(list, 0, 0), FrameColor);
        EXPECT_EQ(WindowPixel(disabled, 0, 0), FrameColorDisabled);
        EXPECT_EQ(ShownFace(editable), 2);
        EXPECT_EQ(ShownFace(list), 1);
        EXPECT_EQ(WindowPixel(list, 107, 9), ArrowColor);
        EXPECT_TRUE(GdiHeadroom::CanAllocate(Headroom));
    }
}
