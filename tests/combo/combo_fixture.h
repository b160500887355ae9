// A form with real combo boxes, attached by the engine, and the pixels that tell the
// drop-down button's look.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

namespace combo_tests {

constexpr COLORREF ArrowColor = 0x5F5519;
constexpr COLORREF DisabledArrowColor = 0xACA584;
constexpr COLORREF FaceLine = 0xD1A04E;   // the hot and pressed faces' left column
constexpr COLORREF HotFaceTop = 0xFFF9E8; // column 1 of the hot face's top row
constexpr COLORREF PressedFaceTop = 0xF3E1BE;

class ComboTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A combo box of the given class and style on the form, below the last one, `height`
    // pixels high (the selection field is sized so that the platform gives it that height).
    HWND AddCombo(const char* className, DWORD style, int width = 120, int height = 21,
                  const char* text = "");
    // Takes the form and its children over and lets them paint.
    void Attach();

    HWND form = nullptr;
    int nextTop = 10;
};

// The state that the drop-down button shows (0, 1, 2), or -1 when no face is there.
LONG ShownFace(HWND combo);
LONG StoredState(HWND combo);

// Paints Scribble over the drop-down button's place, straight into the window DC, and checks
// that every pixel of it is still there: nothing has drawn the button since.
constexpr COLORREF Scribble = 0x123456;
void ScribbleOverButton(HWND combo);
::testing::AssertionResult ButtonUntouched(HWND combo);
bool IsAttachedWindow(HWND window);

// Drive lists of the form runtime, over the platform's combo box: the usual one, and one whose
// style says "editable", which a drive list never is.
constexpr const char* DriveListClass = "ThunderRT6DriveListBox";
constexpr const char* EditStyledDriveListClass = "ThunderDriveListBox";

// Puts a recording procedure of our own in place before attach, so that the engine's
// "previous procedure" is one we watch; counts the WM_PAINT messages that reach it. Messages
// of the number `swallowed` are answered 0 without reaching the control (a press that must
// not drop the list down).
void RecordPaints(HWND window, UINT swallowed = 0);
int PaintsSeen(HWND window);

// Real messages, sent as the platform would send them; coordinates are client coordinates.
void Move(HWND combo, int x, int y, WPARAM keys = 0);
void Press(HWND combo, int x, int y);
void Release(HWND combo, int x, int y);
void Leave(HWND combo);
// Invalidates the whole control and has it painted now.
void Repaint(HWND combo);
void CloseList(HWND combo);
// Puts the pointer over a point of the window (window coordinates), or far from the form.
void PointerAt(HWND window, int x, int y);
void PointerAway();

} // namespace combo_tests
