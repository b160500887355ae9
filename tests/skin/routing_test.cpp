/*
 * Sends messages straight to windows of a skinned form and checks what reaches the procedure
 * underneath, which windows get attached and how hover tracking starts and ends. A recorder goes
 * in before ApplySkin, so the engine takes it for the previous procedure and passes messages on to
 * it. The recorder's log and answer switch are globals that the fixture resets around each test.
 * AttachedWindowCount is global too and has to be back at zero when a fixture test ends. The last
 * test needs no window: it checks how a 32-bit value splits into signed words.
 */
#include "skin/attach.h"
#include "skin/engine_state.h"
#include "skin/messages.h"
#include "skin/properties.h"
#include "skin/skin.h"
#include "tests/skin/recorder.h"
#include "tests/support/test_windows.h"
#include "tests/support/pump_and_pixels.h"

#include <gtest/gtest.h>

#include <string>

using namespace skin_tests;
using testing_support::CreateChild;
using testing_support::CreateTestForm;

namespace {

class RoutingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The log outlives a test and the system may reuse window handles, so an old entry could
        // pass for one of the new window.
        Recorded().clear();
        form = CreateTestForm(300, 200);
    }
    void TearDown() override {
        // Goes off first: while it is set, the recorder would answer the messages of removal and
        // destruction, and the original procedures would never see them.
        RecorderAnswersEverything = false;
        RemoveSkin(form);
        DestroyWindow(form);
        EXPECT_EQ(AttachedWindowCount, 0);
    }
    // The last message of this number that reached the recorder.
    const RecordedMessage* Last(HWND window, UINT message) {
        // Searches from the newest entry back. The pointer leads into the log's vector, so it
        // holds only until another message is recorded; it is null when nothing matches.
        for (auto it = Recorded().rbegin(); it != Recorded().rend(); ++it)
            if (it->window == window && it->message == message) return &*it;
        return nullptr;
    }
    HWND form = nullptr;
};

TEST_F(RoutingTest, EveryRoutedMessageReachesThePreviousProcedureUnchanged) {
    // A Static's WM_PAINT goes on to the recorder, unlike a drawn push button's, so that message
    // can be in the table too.
    HWND plain = CreateChild(form, "Static", 0, 10, 10, 50, 20);
    InstallRecorder(plain);
    ApplySkin(form);
    // WM_WINDOWPOSCHANGING carries a pointer to this, so it has to live until the loop is done.
    WINDOWPOS position = {};
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } routed[] = {
        {WM_SIZE, 0, MAKELPARAM(50, 20)},
        {WM_ACTIVATE, WA_INACTIVE, 0},
        {WM_SETFOCUS, 0x1234, 0},
        {WM_KILLFOCUS, 0x4321, 0},
        {WM_ENABLE, 1, 0},
        {WM_PAINT, 0, 0},
        {WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position)},
        {WM_NCPAINT, 1, 0},
        {WM_KEYDOWN, VK_SPACE, 0x00390001},
        {WM_KEYUP, 'A', static_cast<LPARAM>(0xC01E0001)},
        {WM_TIMER, 77, 0},
        {WM_ENTERIDLE, MSGF_MENU, 0},
        {WM_CTLCOLORLISTBOX, 0x99, 0},
        {WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(3, 4)},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6)},
        {WM_LBUTTONUP, 0, MAKELPARAM(7, 8)},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(1, 2)},
        {WM_MOUSELEAVE, 0, 0},
        // outside the table
        {WM_SETTEXT, 0, reinterpret_cast<LPARAM>("text")},
        {WM_NCDESTROY, 0, 0},
        {RegisterWindowMessageA("VarnelleRoutingProbe"), 0xABCD, 0x1357},
    };
    // Set only after creation and attaching, which need real answers. From here the Static itself
    // sees nothing, so the made-up WM_NCDESTROY does no harm to the rows after it. WM_SIZE is 5,
    // for example, so its answer must be 0x5A000005.
    RecorderAnswersEverything = true;
    for (const auto& m : routed) {
        const LRESULT result = SendMessageA(plain, m.message, m.wParam, m.lParam);
        EXPECT_EQ(result, ProbeResult(m.message)) << "message 0x" << std::hex << m.message;
        const RecordedMessage* seen = Last(plain, m.message);
        ASSERT_NE(seen, nullptr) << "message 0x" << std::hex << m.message;
        EXPECT_EQ(seen->wParam, m.wParam) << "message 0x" << std::hex << m.message;
        EXPECT_EQ(seen->lParam, m.lParam) << "message 0x" << std::hex << m.message;
    }
}

TEST_F(RoutingTest, DrawnPushButtonPaintsAloneAndAnswersZero) {
    HWND button = CreateChild(form, "Button", BS_PUSHBUTTON, 10, 10, 75, 23, "OK");
    HWND checkBox = CreateChild(form, "Button", BS_AUTOCHECKBOX, 10, 40, 75, 23, "box");
    InstallRecorder(button);
    InstallRecorder(checkBox);
    ApplySkin(form);
    RecorderAnswersEverything = true;
    // WM_PAINT is sent by hand below; without an invalid area, a BeginPaint during it would get an
    // empty clipping region.
    InvalidateRect(button, nullptr, FALSE);
    // The recorder would have answered 0x5A00000F, so a zero shows that the message ended in the
    // engine.
    EXPECT_EQ(SendMessageA(button, WM_PAINT, 0, 0), 0);
    EXPECT_EQ(CountRecorded(button, WM_PAINT), 0);
    // The check box has the same class "Button" but another style, and its paint goes through to
    // the recorder.
    EXPECT_EQ(SendMessageA(checkBox, WM_PAINT, 0, 0), ProbeResult(WM_PAINT));
    EXPECT_EQ(CountRecorded(checkBox, WM_PAINT), 1);
}

TEST_F(RoutingTest, DestroyDetachesTheFormAndItsChildrenBeforeTheyHandleIt) {
    // Nested two deep, form over frame over button, so attaching and detaching must both reach
    // past the direct children.
    HWND frame = CreateChild(form, "Static", 0, 0, 0, 100, 100);
    HWND button = CreateChild(frame, "Button", BS_PUSHBUTTON, 10, 10, 60, 20, "x");
    for (HWND w : {form, frame, button})
        InstallRecorder(w);
    ApplySkin(form);
    ASSERT_EQ(AttachedWindowCount, 3);
    DestroyWindow(form);
    // The windows are gone by now; their handles serve only as keys into the log.
    for (HWND w : {form, frame, button}) {
        const RecordedMessage* destroy = Last(w, WM_DESTROY);
        ASSERT_NE(destroy, nullptr);
        EXPECT_FALSE(destroy->attachedAtTheTime);
    }
    EXPECT_EQ(AttachedWindowCount, 0);
    EXPECT_FALSE(SkinInitialised);
    // Keeps TearDown from using the handle of a destroyed window.
    form = nullptr;
}

TEST_F(RoutingTest, ActivationAttachesOwnedPopupsAndFormsButNotStrangers) {
    ApplySkin(form);
    // Hidden, so that no real activation change takes it over before the test does.
    HWND otherForm = CreateWindowExA(0, "Form", "other form", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50,
                                     nullptr, nullptr, nullptr, nullptr);
    // For a WS_POPUP window the parent argument names its owner, so this one belongs to the form,
    // while the stranger below has no owner.
    HWND ownedPopup = CreateWindowExA(0, "Static", "owned", WS_POPUP, 0, 0, 20, 20, form, nullptr,
                                      nullptr, nullptr);
    HWND stranger = CreateWindowExA(0, "Static", "stranger", WS_POPUP, 0, 0, 20, 20, nullptr,
                                    nullptr, nullptr, nullptr);
    const LONG count = AttachedWindowCount;
    // A zero lParam names no window, so there is nothing to attach.
    SendMessageA(form, WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(AttachedWindowCount, count);
    SendMessageA(form, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(stranger));
    EXPECT_FALSE(IsAttached(stranger));
    SendMessageA(form, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(ownedPopup));
    EXPECT_TRUE(IsAttached(ownedPopup));
    // This window has no owner either, so ownership is not the only way in.
    SendMessageA(form, WM_ACTIVATE, WA_CLICKACTIVE, reinterpret_cast<LPARAM>(otherForm));
    EXPECT_TRUE(IsAttached(otherForm));
    EXPECT_EQ(AttachedWindowCount, count + 2);
    SendMessageA(form, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(otherForm));
    EXPECT_EQ(AttachedWindowCount, count + 2) << "attached already: nothing changes";
    // The form does not own otherForm, so it would outlive the form and leave TearDown's count
    // above zero.
    for (HWND w : {otherForm, ownedPopup, stranger})
        DestroyWindow(w);
}

TEST_F(RoutingTest, IdleAndListColourMessagesAttachTheNamedWindow) {
    ApplySkin(form);
    for (UINT message : {static_cast<UINT>(WM_ENTERIDLE), static_cast<UINT>(WM_CTLCOLORLISTBOX)}) {
        // Unowned and of class "Static", just like the stranger that WM_ACTIVATE leaves alone;
        // these two messages attach it all the same. Each round needs a new window, as one already
        // attached would prove nothing.
        HWND named = CreateWindowExA(0, "Static", "named", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr,
                                     nullptr, nullptr);
        const LONG count = AttachedWindowCount;
        SendMessageA(form, message, 0, 0);
        EXPECT_EQ(AttachedWindowCount, count);
        SendMessageA(form, message, 0, reinterpret_cast<LPARAM>(named));
        EXPECT_TRUE(IsAttached(named)) << message;
        DestroyWindow(named);
    }
}

TEST_F(RoutingTest, WindowsOfAnotherProcessAreLeftExactlyAsTheyWere) {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string owner(path);
    // Looks for the helper program beside the test's own: "C:\t\a.exe" is cut after its last
    // backslash to "C:\t\" before the name is added.
    owner = owner.substr(0, owner.find_last_of('\\') + 1) + "foreign_window_owner.exe";
    STARTUPINFOA startup = {sizeof startup};
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(owner.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process))
        << owner;
    HWND foreign = nullptr;
    // Waits up to 200 times 25 ms, five seconds, for the other process to show its window.
    for (int i = 0; i < 200 && !foreign; ++i) {
        Sleep(25);
        foreign = FindWindowA("Form", "Varnelle foreign window");
    }
    ASSERT_NE(foreign, nullptr);
    ApplySkin(form);
    const LONG_PTR procedure = GetWindowLongPtrA(foreign, GWLP_WNDPROC);
    const LONG count = AttachedWindowCount;
    // The last two messages attach even an unowned Static of this process; what sets this window
    // apart is the process that owns it.
    for (UINT message : {static_cast<UINT>(WM_ACTIVATE), static_cast<UINT>(WM_ENTERIDLE),
                         static_cast<UINT>(WM_CTLCOLORLISTBOX)})
        SendMessageA(form, message, 0, reinterpret_cast<LPARAM>(foreign));
    EXPECT_EQ(AttachedWindowCount, count);
    EXPECT_EQ(GetPropA(foreign, "PROCADDR"), nullptr);
    EXPECT_EQ(GetWindowLongPtrA(foreign, GWLP_WNDPROC), procedure);
    // Posted, so the test does not block on the other process; the wait then gives it five seconds
    // to end.
    PostMessageA(foreign, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 5000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// Is Wine or Windows tracking the pointer's leave for this window right now?
bool IsLeaveTracked(HWND window) {
    // TME_QUERY starts nothing but overwrites the structure with the current request, which may
    // belong to another window; hence the check of hwndTrack.
    TRACKMOUSEEVENT query = {sizeof query, TME_QUERY, nullptr, 0};
    TrackMouseEvent(&query);
    return (query.dwFlags & TME_LEAVE) && query.hwndTrack == window;
}

void CancelLeaveTracking(HWND window) {
    // Withdraws only the system's request. The engine's "MOUSEFLAG" stays as it is.
    TRACKMOUSEEVENT cancel = {sizeof cancel, TME_CANCEL | TME_LEAVE, window, 0};
    TrackMouseEvent(&cancel);
}

// A skinned push button on the form with the pointer over it, not yet tracked.
HWND UntrackedButtonUnderThePointer(HWND form) {
    HWND button = CreateChild(form, "Button", BS_PUSHBUTTON, 10, 10, 100, 40, "hover");
    ApplySkin(form);
    RECT rect;
    GetWindowRect(button, &rect);
    // The real pointer has to be inside, as a leave requested with the pointer elsewhere is posted
    // at once.
    SetCursorPos(rect.left + 20, rect.top + 20);
    // Lets the real move arrive first, since it may already set the flag and request a leave; the
    // next two lines undo both.
    testing_support::PumpMessages(50);
    SetPropA(button, "MOUSEFLAG", nullptr);
    CancelLeaveTracking(button);
    return button;
}

TEST_F(RoutingTest, HoverTrackingRequestsOneNotificationPerEntry) {
    HWND button = UntrackedButtonUnderThePointer(form);
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    EXPECT_EQ(GetPropA(button, "MOUSEFLAG"), reinterpret_cast<HANDLE>(1));
    EXPECT_TRUE(IsLeaveTracked(button));

    // With the request withdrawn but the flag still 1, a second request by the next move would
    // show up as tracking.
    CancelLeaveTracking(button);
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(21, 20));
    EXPECT_FALSE(IsLeaveTracked(button)) << "a move inside requests nothing";

    SendMessageA(button, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(GetPropA(button, "MOUSEFLAG"), nullptr);
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(22, 20));
    EXPECT_TRUE(IsLeaveTracked(button)) << "the next entry requests again";
    CancelLeaveTracking(button);

    // A form has no "MOUSEFLAG" and is not tracked.
    RECT rect;
    GetWindowRect(form, &rect);
    SetCursorPos(rect.right - 10, rect.bottom - 10);
    SendMessageA(form, WM_MOUSEMOVE, 0, MAKELPARAM(280, 180));
    EXPECT_EQ(GetPropA(form, "MOUSEFLAG"), nullptr);
    EXPECT_FALSE(IsLeaveTracked(form));
}

// Pumps messages until the window's "MOUSEFLAG" has the value, for at most two seconds (Wine
// looks at the pointer for a pending leave only every so often).
bool MouseFlagBecomes(HWND window, LONG value) {
    for (int i = 0; i < 100; ++i) {
        if (GetSkinLong(window, PropMouseFlag) == value) return true;
        testing_support::PumpMessages(20);
    }
    // The last pump may have brought the value, so it is read once more.
    return GetSkinLong(window, PropMouseFlag) == value;
}

// Where User32 has no TrackMouseEvent, the leave is asked of the common controls.
TEST_F(RoutingTest, HoverEndsWithItsLeaveThroughTheCommonControlsToo) {
    HWND button = UntrackedButtonUnderThePointer(form);
    // The probe's answer lasts until the next set-up; later tests find it as it was.
    struct ProbeAnswer {
        // Member initialisers run before the constructor's body, so this keeps the answer from
        // before it is set to false. The destructor restores it even if the test returns early.
        const bool probed = HasUser32TrackMouseEvent;
        ProbeAnswer() { HasUser32TrackMouseEvent = false; }
        ~ProbeAnswer() { HasUser32TrackMouseEvent = probed; }
    } noUser32Tracking;

    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    EXPECT_TRUE(IsLeaveTracked(button));
    testing_support::PumpMessages(100);
    EXPECT_EQ(GetSkinLong(button, PropMouseFlag), 1) << "no leave while the pointer is inside";

    RECT rect;
    GetWindowRect(button, &rect);
    // No leave is sent by hand here: the flag can drop only if the request made above really
    // delivers one.
    SetCursorPos(rect.right + 200, rect.bottom + 200);
    EXPECT_TRUE(MouseFlagBecomes(button, 0)) << "the leave never came";
}

TEST(PositionWords, AreSignedHalvesOfTheValue) {
    // Positions left of or above a window are negative, so each half must keep its sign: in
    // 0x0000FFFB the low word 0xFFFB is 65531 - 65536 = -5, and the high word is 0.
    const struct {
        LONG value;
        LONG low;
        LONG high;
    } cases[] = {
        {0x00100005, 5, 16},
        {static_cast<LONG>(0xFFFF0005), 5, -1},
        {static_cast<LONG>(0x0000FFFB), -5, 0},
        {static_cast<LONG>(0x80007FFF), 32767, -32768},
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LowWord(c.value), c.low) << std::hex << c.value;
        EXPECT_EQ(HighWord(c.value), c.high) << std::hex << c.value;
    }
}

} // namespace
