/*
 * Sets up a form with combo boxes for each test, drives them with mouse and list messages, and
 * reads the result back from window pixels and window properties. A test adds its combos, calls
 * Attach to skin the form, then sends input and looks at the face shown. To prove that nothing was
 * drawn, it paints over the button and checks later that the paint is still there. The paint
 * recorder keeps its state in maps keyed by window, which TearDown empties only after the form is
 * gone.
 */
#include "tests/combo/combo_fixture.h"

#include "skin/engine_state.h"
#include "skin/skin.h"
#include "tests/support/test_windows.h"
#include "tests/support/pump_and_pixels.h"

#include <map>

using testing_support::CreateChild;
using testing_support::CreateTestForm;
using testing_support::PumpMessages;
using testing_support::RegisterForeignClass;
using testing_support::WindowPixel;

namespace combo_tests {

namespace {

// The procedures RecordingProc forwards to. An entry has to last as long as its window still gets
// messages.
std::map<HWND, WNDPROC> originals;
std::map<HWND, int> paintsSeen;
std::map<HWND, UINT> swallowedMessage;

// Counts before it swallows, so a swallowed WM_PAINT is still seen. Forwarding goes through
// CallWindowProcA because the saved value may be a handle that cannot be called directly.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) ++paintsSeen[window];
    if (message == swallowedMessage[window]) return 0;
    return CallWindowProcA(originals[window], window, message, wParam, lParam);
}

} // namespace

// Use it once per window in a test: a second call would save RecordingProc as its own original,
// and forwarding would never end.
void RecordPaints(HWND window, UINT swallowed) {
    paintsSeen[window] = 0;
    swallowedMessage[window] = swallowed;
    originals[window] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)));
}

int PaintsSeen(HWND window) { return paintsSeen[window]; }

// The pointer is moved away first, so that a real cursor over the new form does not make a combo
// hot.
void ComboTest::SetUp() {
    PointerAway();
    RegisterForeignClass(DriveListClass, "ComboBox", CBS_DROPDOWNLIST);
    RegisterForeignClass(EditStyledDriveListClass, "ComboBox", CBS_DROPDOWN);
    form = CreateTestForm(300, 300);
    nextTop = 10;
    ASSERT_NE(form, nullptr);
}

void ComboTest::TearDown() {
    // Destroying the form detaches it with its children (and any list taken over on the way).
    if (form) DestroyWindow(form);
    PumpMessages();
    // A window still attached here would carry over into the next test's count.
    EXPECT_EQ(AttachedWindowCount, 0);
    originals.clear();
    paintsSeen.clear();
    swallowedMessage.clear();
}

// Here height is the closed height the combo must end up with, and text must not be null.
HWND ComboTest::AddCombo(const char* className, DWORD style, int width, int height,
                         const char* text) {
    // A drop-down is created with the height of its list added; its own height follows its
    // selection field, which is 6 pixels less.
    HWND combo = CreateChild(form, className, style, 10, nextTop, width, height + 100, text);
    // The lowest two bits hold the combo type. A simple combo shows its list all the time, so its
    // full window height is set directly.
    if ((GetWindowLongA(combo, GWL_STYLE) & 3) != CBS_SIMPLE)
        SendMessageA(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height - 6);
    else
        SetWindowPos(combo, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    // Stacks the combos with a gap of 10: after one of height 21 the next goes from 10 to 41.
    nextTop += height + 10;
    if (*text) SetWindowTextA(combo, text); // an edit field does not take the creation text
    RECT rect;
    GetWindowRect(combo, &rect);
    EXPECT_EQ(rect.right - rect.left, width);
    EXPECT_EQ(rect.bottom - rect.top, height);
    return combo;
}

// Call it after adding the combos. A failed ASSERT_EQ leaves only this method, not the calling
// test.
void ComboTest::Attach() {
    ASSERT_EQ(ApplySkin(form), 1);
    PumpMessages(50);
}

// Returns 0 for the plain button, 1 for hot, 2 for pressed, and -1 when the top colour and the
// face line do not fit together.
LONG ShownFace(HWND combo) {
    RECT rect;
    GetWindowRect(combo, &rect);
    const int buttonLeft = rect.right - rect.left - GetSystemMetrics(SM_CXVSCROLL) - 2;
    const COLORREF top = WindowPixel(combo, buttonLeft + 1, 1);
    const bool line = WindowPixel(combo, buttonLeft, 10) == FaceLine;
    if (top == 0xFFFFFF && !line) return 0;
    if (top == HotFaceTop && line) return 1;
    if (top == PressedFaceTop && line) return 2;
    return -1;
}

namespace {

// The button's place in window coordinates: SV + 1 columns ending one pixel inside the right
// edge, and every row but the top and bottom one.
RECT ButtonRect(HWND combo) {
    // With a width of 100, a height of 21 and a scroll bar width of 17 this gives {81, 1, 99, 20}.
    // Right and bottom are exclusive, so it covers columns 81-98 and rows 1-19.
    RECT rect;
    GetWindowRect(combo, &rect);
    const int W = rect.right - rect.left, H = rect.bottom - rect.top;
    return {W - GetSystemMetrics(SM_CXVSCROLL) - 2, 1, W - 1, H - 1};
}

} // namespace

// Draws straight onto the window without invalidating it, so this alone causes no repaint that
// would wipe the marks out.
void ScribbleOverButton(HWND combo) {
    const RECT button = ButtonRect(combo);
    HDC dc = GetWindowDC(combo);
    HBRUSH brush = CreateSolidBrush(Scribble);
    FillRect(dc, &button, brush);
    DeleteObject(brush);
    ReleaseDC(combo, dc);
}

::testing::AssertionResult ButtonUntouched(HWND combo) {
    // The same rectangle as in ScribbleOverButton, so the first pixel of another colour means the
    // button was drawn since.
    const RECT button = ButtonRect(combo);
    for (int y = button.top; y < button.bottom; ++y)
        for (int x = button.left; x < button.right; ++x)
            if (WindowPixel(combo, x, y) != Scribble)
                return ::testing::AssertionFailure() << "the button was drawn at " << x << "," << y;
    return ::testing::AssertionSuccess();
}

// The property holds a number in place of a handle. A missing property also reads as 0.
LONG StoredState(HWND combo) {
    return static_cast<LONG>(reinterpret_cast<LONG_PTR>(GetPropA(combo, "OLDSTATE")));
}

bool IsAttachedWindow(HWND window) { return GetPropA(window, "PROCADDR") != nullptr; }

// Sent directly, so the combo has handled it on return, and the real cursor stays where it is. The
// coordinates are client ones.
void Move(HWND combo, int x, int y, WPARAM keys) {
    SendMessageA(combo, WM_MOUSEMOVE, keys, MAKELPARAM(x, y));
}

void Press(HWND combo, int x, int y) {
    SendMessageA(combo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

void Release(HWND combo, int x, int y) { SendMessageA(combo, WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }

void Leave(HWND combo) { SendMessageA(combo, WM_MOUSELEAVE, 0, 0); }

// UpdateWindow sends the WM_PAINT at once, so the pixels can be read right after the call.
void Repaint(HWND combo) {
    InvalidateRect(combo, nullptr, TRUE);
    UpdateWindow(combo);
}

void CloseList(HWND combo) {
    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
    ReleaseCapture();
}

// Moves the real cursor, with x and y counted from the window's outer corner and not from its
// client area.
void PointerAt(HWND window, int x, int y) {
    RECT rect;
    GetWindowRect(window, &rect);
    SetCursorPos(rect.left + x, rect.top + y);
}

void PointerAway() { SetCursorPos(1270, 1015); }

} // namespace combo_tests
