/*
 * Checks that the main window and the about window replace each other, each swap destroying one
 * window and loading the other, without ending the program. Swap opens and closes the about window
 * as a user would, by a button click and a close command, and pumps messages after each. The tests
 * then look at which form is loaded, at the skin's global counters and at whether a quit was
 * posted. The last two run the real message loop, under a timer that stops it if closing the main
 * window does not.
 */
#include "tests/app/app_testing.h"

#include "app/forms/message_loop.h"
#include "app/program_forms.h"
#include "skin/atlases.h"
#include "skin/engine_state.h"

#include <gtest/gtest.h>

namespace app_testing {
namespace {

// Ends a message loop that would otherwise run on: the loop then returns 99.
void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) {
    PostQuitMessage(99);
}

// Returns the loop's exit code: 0 after a normal end, 99 when GiveUp had to stop it. The timer has
// no window, so its callback runs only when the loop dispatches its message.
int RunLoopForAtMost(UINT ms) {
    const UINT_PTR guard = SetTimer(nullptr, 0, ms, GiveUp);
    const int code = forms::RunMessageLoop();
    // Otherwise the timer could fire later and post a quit into another test's loop.
    KillTimer(nullptr, guard);
    return code;
}

// The skin is taken as attached while the window carries this property.
bool SkinAttached(HWND window) {
    return GetPropA(window, "PROCADDR") != nullptr;
}

class Swap : public AppTest {
  protected:
    void OpenAbout() {
        SendMessageW(Control("Command3"), BM_CLICK, 0, 0);
        PumpForms(20);
    }
    // Form2 must be loaded, since its window handle is read here.
    void CloseAbout() {
        SendMessageW(Form2().Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
        PumpForms(20);
    }
};

TEST_F(Swap, AboutWindowReplacesTheMainWindowAndClosingItBringsTheMainWindowBack) {
    // Leave marks that a fresh load wipes out: moved off centre, link label not underlined.
    SetWindowPos(Main(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    MovePointer(Main(), CentreOf(Form1().FindLabel("Label3").Bounds()));
    ASSERT_FALSE(Form1().FindLabel("Label3").Underline());
    // Kept because the swap destroys this window, and Main() stands for a new one afterwards.
    HWND oldMain = Main();

    OpenAbout();
    EXPECT_FALSE(Form1().IsLoaded());
    EXPECT_FALSE(IsWindow(oldMain));
    ASSERT_TRUE(Form2().IsLoaded());
    HWND about = Form2().Hwnd();
    EXPECT_TRUE(IsWindowVisible(about));
    EXPECT_EQ(GetActiveWindow(), about);
    EXPECT_EQ(GetWindow(about, GW_OWNER), nullptr);
    EXPECT_TRUE(IsCentredOnWorkArea(about));
    // Destroying the main window during a swap must not be taken for the end of the program.
    EXPECT_FALSE(QuitPosted());

    CloseAbout();
    EXPECT_FALSE(Form2().IsLoaded());
    EXPECT_FALSE(IsWindow(about));
    ASSERT_TRUE(Form1().IsLoaded());
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_EQ(GetActiveWindow(), Main());
    EXPECT_EQ(GetWindow(Main(), GW_OWNER), nullptr);
    EXPECT_TRUE(IsCentredOnWorkArea(Main()));
    EXPECT_EQ(TextOf(Main()), L"Varnelle(版本 1.0.0)");
    EXPECT_TRUE(Form1().FindLabel("Label3").Underline());
    EXPECT_TRUE(SkinAttached(Main()));
    EXPECT_EQ(GetFocus(), Control("Command1"));
    EXPECT_FALSE(QuitPosted());
}

TEST_F(Swap, TheAboutWindowIsSkinnedAtItsActivationAndTheSetUpSurvivesTheSwap) {
    ASSERT_TRUE(SkinInitialised);
    // The handle is noted to tell later whether the atlases were kept: a second set-up would be
    // expected to store another.
    HDC atlas = ButtonFaceAtlas;
    OpenAbout();
    EXPECT_TRUE(SkinAttached(Form2().Hwnd()));
    EXPECT_EQ(AttachedWindowCount, 1) << "the about window alone";
    EXPECT_TRUE(SkinInitialised);
    CloseAbout();
    EXPECT_EQ(ButtonFaceAtlas, atlas) << "no second set-up";
    EXPECT_EQ(AttachedWindowCount, 5) << "the main window, its frame and its three buttons";
    SendMessageW(Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpForms(20);
    EXPECT_EQ(AttachedWindowCount, 0);
    EXPECT_FALSE(SkinInitialised);
    // GetObjectType gives 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(GetObjectType(atlas), 0u) << "the atlases go with the last window";
}

TEST_F(Swap, HundredSwapsInARowThenClosingTheMainWindowEndsTheLoop) {
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        OpenAbout();
        ASSERT_TRUE(Form2().IsLoaded());
        ASSERT_FALSE(Form1().IsLoaded());
        CloseAbout();
        ASSERT_TRUE(Form1().IsLoaded());
        ASSERT_FALSE(Form2().IsLoaded());
        ASSERT_EQ(TextOf(Main()), L"Varnelle(版本 1.0.0)");
        ASSERT_FALSE(QuitPosted());
    }
    EXPECT_TRUE(IsCentredOnWorkArea(Main()));
    EXPECT_TRUE(Form1().FindLabel("Label3").Underline());

    // Posted rather than sent, so that the loop itself receives the command and has to end because
    // of it.
    PostMessageW(Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(RunLoopForAtMost(10000), 0);
    EXPECT_FALSE(Form1().IsLoaded());
    EXPECT_FALSE(Form2().IsLoaded());
}

TEST_F(Swap, ClosingTheMainWindowAtOnceEndsTheLoop) {
    // WM_CLOSE goes straight to the window here, without the system command and with no swap
    // beforehand.
    PostMessageW(Main(), WM_CLOSE, 0, 0);
    EXPECT_EQ(RunLoopForAtMost(10000), 0);
    EXPECT_FALSE(Form1().IsLoaded());
}

} // namespace
} // namespace app_testing
