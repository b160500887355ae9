/*
 * Checks which toggles a left-button release repaints: the attached ones below the parent of the
 * window that got it, or below the window itself when it has no parent. Prepare stores a state in
 * the attached toggles and then hides their glyphs under the backdrop; after the release, a swept
 * toggle shows the normal glyph and the others still show the backdrop. The messages are sent, not
 * posted, so the results are read as soon as SendMessageA returns.
 */
#include "skin/toggles.h"
#include "tests/toggles/toggle_fixture.h"

using namespace toggle_tests;
using testing_support::CreateChild;
using testing_support::PumpMessages;

namespace {

// A form with toggles beside a push button and inside two nested containers, and a check box
// made after the skin was applied, which is therefore not attached.
class RepaintSweepTest : public ToggleTest {
  protected:
    void SetUp() override {
        ToggleTest::SetUp();
        push = CreateChild(form, "Button", BS_PUSHBUTTON, 8, 200, 80, 24, "Push");
        box = Add("ThunderRT6CheckBox", 8);
        option = Add("ThunderRT6OptionButton", 40);
        outer = CreateChild(form, "Static", WS_CLIPCHILDREN, 150, 8, 160, 220);
        innerPush = CreateChild(outer, "Button", BS_PUSHBUTTON, 8, 180, 80, 24, "Inner");
        innerBox = Add("ThunderRT6CheckBox", 8, 20, outer);
        inner = CreateChild(outer, "Static", WS_CLIPCHILDREN, 0, 60, 150, 100);
        innerOption = Add("ThunderRT6OptionButton", 8, 20, inner);
        Skin();
        stray = Add("ThunderRT6CheckBox", 80);
        PumpMessages();
    }
    // The toggles store the states hot and normal by turns (the sweep repaints either, being
    // forced), then show the backdrop.
    void Prepare(std::initializer_list<HWND> toggles) {
        LONG state = StateHot;
        for (HWND toggle : toggles) {
            const ClassFamily family =
                ClassifyWindow(toggle, {ClassFamily::CheckBox, ClassFamily::OptionButton});
            if (toggle != stray) PaintToggle(toggle, family, state, true);
            // Given box, option, innerBox and innerOption, the first and third become hot, the
            // second and fourth normal.
            state = state == StateHot ? StateNormal : StateHot;
            PaintOver(toggle, Backdrop);
        }
    }
    void ExpectSwept(HWND toggle) {
        // A toggle prepared as normal would pass this line without a sweep; the pixel check below
        // is what proves its repaint.
        EXPECT_EQ(OldState(toggle), StateNormal);
        if (toggle == box || toggle == innerBox)
            ExpectCheckBox(toggle, {FrameColor, nullptr, BST_UNCHECKED, true});
        else
            ExpectOptionButton(toggle, 0, 0);
    }
    HWND push, box, option, outer, innerPush, innerBox, inner, innerOption, stray;
};

TEST_F(RepaintSweepTest, ReleaseRepaintsEveryAttachedToggleAmongTheParentsDescendants) {
    Prepare({box, option, innerBox, innerOption, stray});
    SendMessageA(push, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    for (HWND toggle : {box, option, innerBox, innerOption}) {
        SCOPED_TRACE(testing::Message() << "toggle " << toggle);
        ExpectSwept(toggle);
    }
    SCOPED_TRACE("not attached");
    ExpectUntouched(stray);
}

TEST_F(RepaintSweepTest, ReleaseInsideAContainerSweepsOnlyThatContainer) {
    Prepare({box, option, innerBox, innerOption});
    // The parent of innerPush is outer, and innerOption lies one container deeper, in inner.
    SendMessageA(innerPush, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    ExpectSwept(innerBox);
    ExpectSwept(innerOption);
    // box came first in Prepare and was made hot, so a sweep reaching it would have changed this
    // to normal.
    EXPECT_EQ(OldState(box), StateHot);
    ExpectUntouched(box);
    ExpectUntouched(option);
}

TEST_F(RepaintSweepTest, ReleaseOnATopLevelWindowSweepsItsOwnDescendantsOrItsOwners) {
    Prepare({box, innerOption});
    SendMessageA(form, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    ExpectSwept(box);
    ExpectSwept(innerOption);

    // An owned pop-up's parent is its owner: the owner's descendants are swept, not its own.
    HWND popup = CreateWindowExA(0, "Form", "Pop-up", WS_POPUP, 400, 60, 200, 100, form, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    HWND popupBox = CreateChild(popup, "ThunderRT6CheckBox", 0, 8, 8, 120, 20, "Own");
    ASSERT_EQ(ApplySkin(popup), 1);
    ShowWindow(popup, SW_SHOWNOACTIVATE);
    PumpMessages();
    // Shows that popupBox is attached, so that its untouched backdrop below comes from the reach
    // of the sweep.
    ASSERT_NE(GetPropA(popupBox, "PROCADDR"), nullptr);
    Prepare({box, option, popupBox});
    SendMessageA(popup, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    ExpectSwept(box);
    ExpectSwept(option);
    ExpectUntouched(popupBox);
    // TearDown unskins just the form, so the pop-up, skinned by its own call, is undone here.
    RemoveSkin(popup);
    DestroyWindow(popup);
}

} // namespace
