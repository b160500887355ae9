/*
 * These tests drive skinned check boxes and option buttons with window messages and look at what
 * ends up on screen and in the stored state. The usual cycle is to cover the window with Backdrop,
 * send one message, then check either that the expected glyph has replaced the backdrop or that
 * the window is untouched. Without a fresh backdrop, a glyph left by an earlier step would pass as
 * a new paint. The loops run the same steps on both kinds of control, and ExpectLook picks the
 * comparison for each.
 */
#include "skin/toggles.h"
#include "tests/toggles/toggle_fixture.h"

using namespace toggle_tests;
using testing_support::PixelAt;
using testing_support::PumpMessages;
using testing_support::WindowPixel;

namespace {

class ToggleMessagesTest : public ToggleTest {
  protected:
    // Both controls must exist before Skin() is called; a control added later in a test gets its
    // own ApplySkin call.
    void SetUp() override {
        ToggleTest::SetUp();
        box = Add("ThunderRT6CheckBox", 20);
        option = Add("ThunderRT6OptionButton", 60);
        Skin();
    }
    // Anything other than the fixture's check box counts as an option button, including the second
    // one made in the focus test.
    bool IsBox(HWND window) const { return window == box; }
    // The glyph of an enabled toggle in a visual state, with the check state it reports now.
    void ExpectLook(HWND window, LONG state) {
        SCOPED_TRACE(testing::Message()
                     << (IsBox(window) ? "check box" : "option button") << " in state " << state);
        // The check state is whatever the control reports, so this helper cannot notice a click
        // that failed to check it; tests assert that separately.
        const int check = static_cast<int>(SendMessageA(window, BM_GETCHECK, 0, 0));
        if (IsBox(window)) {
            // Indexed by state, so the rows must stay in the order normal, hot, pressed. The
            // disabled look has no row here and is compared directly where needed.
            const CheckBoxLook looks[] = {{FrameColor, nullptr, check, true},
                                          {FrameColor, HotStripCorners, check, true},
                                          {FrameColorPressed, PressedStripCorners, check, true}};
            ExpectCheckBox(window, looks[state]);
        } else {
            ExpectOptionButton(window, state, check == BST_CHECKED ? 1 : 0);
        }
    }
    HWND box = nullptr;
    HWND option = nullptr;
};

TEST_F(ToggleMessagesTest, MouseMovePaintsHotAndPressedWhileTheLeftButtonIsHeld) {
    for (HWND window : {box, option}) {
        PaintOver(window, Backdrop);
        SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        ExpectLook(window, StateHot);
        EXPECT_EQ(GetSkinLong(window, PropMouseFlag), 1);
        // Every further move repaints, though the state is unchanged.
        PaintOver(window, Backdrop);
        SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(4, 3));
        ExpectLook(window, StateHot);
        // The held button is read from the move's own flags; no button-down message was sent
        // before.
        SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 3));
        ExpectLook(window, StatePressed);
        EXPECT_EQ(OldState(window), StatePressed);
    }
}

TEST_F(ToggleMessagesTest, MouseLeavePaintsNormalOnlyWhenTheStateChanges) {
    for (HWND window : {box, option}) {
        // Makes the hot state the stored one, so that the first leave is a real change and the
        // second is not.
        SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        PaintOver(window, Backdrop);
        SendMessageA(window, WM_MOUSELEAVE, 0, 0);
        ExpectLook(window, StateNormal);
        EXPECT_EQ(GetSkinLong(window, PropMouseFlag), 0);
        PaintOver(window, Backdrop);
        SendMessageA(window, WM_MOUSELEAVE, 0, 0);
        ExpectUntouched(window);
    }
}

TEST_F(ToggleMessagesTest, LeftButtonPressPaintsPressedAndTheReleasePaintsNormalChecked) {
    for (HWND window : {box, option}) {
        PaintOver(window, Backdrop);
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        ExpectLook(window, StatePressed);
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
        // Has to come before the look is compared, since an unchecked normal glyph would also
        // satisfy ExpectLook.
        ASSERT_EQ(SendMessageA(window, BM_GETCHECK, 0, 0), BST_CHECKED) << "the click checks it";
        ExpectLook(window, StateNormal);
        EXPECT_EQ(OldState(window), StateNormal);
    }
}

TEST_F(ToggleMessagesTest, SpaceBarDownPaintsPressedUpPaintsNormalAndOtherKeysNothing) {
    const int mw = MenuCheckWidth();
    for (HWND window : {box, option}) {
        const int top = GlyphTop(window);
        PaintOver(window, Backdrop);
        for (WPARAM key : {WPARAM('A'), WPARAM(VK_RETURN)}) {
            // Neither key may paint, on its way down or up; the untouched check below covers these
            // four messages and the stray space release together.
            SendMessageA(window, WM_KEYDOWN, key, 0x00000001);
            SendMessageA(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
        }
        // A space bar let go of with nothing pressed finds the normal state stored.
        SendMessageA(window, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0390001));
        ExpectUntouched(window);

        SendMessageA(window, WM_KEYDOWN, VK_SPACE, 0x00390001);
        ExpectLook(window, StatePressed);
        // The held key's repeats find the pressed state stored and draw nothing of the skin.
        PaintOver(window, Backdrop);
        // Bit 30 of the last argument says the key was already down, which is what marks this as a
        // repeat.
        SendMessageA(window, WM_KEYDOWN, VK_SPACE, 0x40390001);
        // Only the absence of the pressed glyph's pixels is checked, not an intact backdrop, so
        // painting by the control itself does not fail the test.
        if (IsBox(window)) {
            EXPECT_NE(WindowPixel(window, 0, top + mw / 2), FrameColorPressed);
            EXPECT_NE(WindowPixel(window, 1, top + 1), PressedStripCorners[0]);
        } else {
            EXPECT_NE(WindowPixel(window, 2, top + 2), PixelAt(OptionCircleAtlas, 2, 26 + 2));
        }
        EXPECT_EQ(OldState(window), StatePressed);

        SendMessageA(window, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0390001));
        ASSERT_EQ(SendMessageA(window, BM_GETCHECK, 0, 0), BST_CHECKED) << "the key checks it";
        ExpectLook(window, StateNormal);
    }
}

TEST_F(ToggleMessagesTest, FocusChangesRepaintOptionButtonsNormalAndLeaveCheckBoxesAlone) {
    HWND second = Add("ThunderRT6OptionButton", 100);
    ApplySkin(second);
    // Focus starts on the first option button, and waiting messages are handled before the
    // backdrop goes on, so later painting comes from the focus change.
    SetFocus(option);
    PumpMessages();
    // Stored normal already: only a forced paint draws the normal glyph again.
    for (HWND window : {option, second}) {
        PaintOptionButton(window, StateNormal, true);
        ASSERT_EQ(OldState(window), StateNormal);
    }
    PaintOver(option, Backdrop);
    PaintOver(second, Backdrop);
    SetFocus(second); // the first loses the focus, the second takes it
    ExpectLook(option, StateNormal);
    ExpectLook(second, StateNormal);
    EXPECT_EQ(OldState(option), StateNormal);
    EXPECT_EQ(OldState(second), StateNormal);

    // One backdrop serves both checks: the box first gains the focus, then loses it, and must stay
    // untouched throughout.
    PaintOver(box, Backdrop);
    SetFocus(box);
    ExpectUntouched(box);
    SetFocus(option);
    ExpectUntouched(box);
}

TEST_F(ToggleMessagesTest, PaintDrawsTheNormalGlyphOverTheControlsOwnPainting) {
    for (HWND window : {box, option}) {
        SendMessageA(window, BM_SETCHECK, BST_CHECKED, 0);
        // Stores the pressed state first, so that finding normal afterwards proves the paint
        // message wrote it.
        PaintToggle(window, IsBox(window) ? ClassFamily::CheckBox : ClassFamily::OptionButton,
                    StatePressed, true);
        PaintOver(window, Backdrop);
        // RDW_UPDATENOW has the window painted before the call returns, so the pixels can be read
        // at once.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        ExpectLook(window, StateNormal);
        EXPECT_EQ(OldState(window), StateNormal);
        // The control painted itself first: the backdrop right of the glyph is gone.
        EXPECT_NE(WindowPixel(window, MenuCheckWidth() + 20, WindowHeight(window) / 2), Backdrop);

        // A disabled control takes the disabled look at its next paint.
        EnableWindow(window, FALSE);
        // Covered only after disabling, because EnableWindow may itself cause drawing.
        PaintOver(window, Backdrop);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        if (IsBox(window))
            ExpectCheckBox(window, {FrameColorDisabled, nullptr, BST_CHECKED, false});
        else
            ExpectOptionButton(window, 3, 2);
    }
}

} // namespace
