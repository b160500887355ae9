/*
 * Reads single window pixels to pin down where the engine draws the frame, the white ring, the
 * button and the arrow, and in which colours. Boxes are added at known sizes, attached, put into a
 * state by a move or leave, and then read both after that message and after a WM_PAINT.
 * RecordPaints counts how many paints reach the control's own procedure, which separates the
 * editable box, painted by the engine alone, from the others, which paint themselves first.
 * Coordinates are window coordinates with (0, 0) at the outer frame.
 */
#include "skin/colors.h"
#include "tests/combo/combo_fixture.h"
#include "tests/support/pump_and_pixels.h"

using namespace combo_tests;
using testing_support::PumpMessages;
using testing_support::WindowPixel;

namespace {

using ComboPaintTest = ComboTest;

} // namespace

// 120 x 21 with a 17-pixel scroll bar: button x 101-118, y 1-19; arrow at (107, 9).
TEST_F(ComboPaintTest, ButtonAndArrowGeometryOf120By21) {
    // The button's columns depend on the system's scroll bar width, so with any other width the
    // fixed coordinates below would test the wrong pixels.
    ASSERT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    HWND combo = AddCombo("ComboBox", CBS_DROPDOWNLIST);
    Attach();

    struct Look {
        const char* name;
        LONG state;
        COLORREF topLeft, topRight, bottomLeft, bottomRight; // the button's corner pixels
    };
    // Normal comes last, after pressed, so its white corners also show that a leave wipes the
    // earlier face.
    const Look looks[] = {
        {"hot", 1, FaceLine, HotFaceTop, FaceLine, 0xF3E1C0},
        {"pressed", 2, FaceLine, PressedFaceTop, FaceLine, 0xFEF8E6},
        {"normal", 0, White, White, White, White},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        if (look.state == 0)
            Leave(combo);
        else
            Move(combo, 30, 10, look.state == 2 ? MK_LBUTTON : 0);
        for (int pass = 0; pass < 2; ++pass) { // as drawn by the move, then by WM_PAINT
            SCOPED_TRACE(pass == 0 ? "after the message" : "after a repaint");
            EXPECT_EQ(ShownFace(combo), look.state);
            EXPECT_EQ(WindowPixel(combo, 101, 1), look.topLeft);
            EXPECT_EQ(WindowPixel(combo, 118, 1), look.topRight);
            EXPECT_EQ(WindowPixel(combo, 101, 19), look.bottomLeft);
            EXPECT_EQ(WindowPixel(combo, 118, 19), look.bottomRight);
            // Outer frame, then the white ring, just outside the button.
            for (POINT p :
                 {POINT{0, 0}, POINT{119, 0}, POINT{119, 10}, POINT{110, 20}, POINT{0, 20}})
                EXPECT_EQ(WindowPixel(combo, p.x, p.y), FrameColor) << p.x << "," << p.y;
            for (POINT p : {POINT{100, 1}, POINT{100, 19}, POINT{1, 10}, POINT{50, 1}})
                EXPECT_EQ(WindowPixel(combo, p.x, p.y), White) << p.x << "," << p.y;
            // Arrow: 7 x 4, rows 9-12, columns 107-113, pointing down.
            EXPECT_EQ(WindowPixel(combo, 107, 9), ArrowColor);
            EXPECT_EQ(WindowPixel(combo, 113, 9), ArrowColor);
            EXPECT_EQ(WindowPixel(combo, 110, 12), ArrowColor);
            // The rows narrow by one pixel at each end: 107-113, 108-112, 109-111, then 110 alone.
            // So (107, 10) is already outside, as are (109, 12) and (111, 12) beside the tip. The
            // other points lie just above, below, left and right of the arrow.
            for (POINT p : {POINT{106, 9}, POINT{114, 9}, POINT{110, 8}, POINT{109, 12},
                            POINT{111, 12}, POINT{110, 13}, POINT{107, 10}})
                EXPECT_NE(WindowPixel(combo, p.x, p.y), ArrowColor) << p.x << "," << p.y;
            // Prepares the second pass: WM_PAINT has to draw the stored state again and must not
            // reset it.
            Repaint(combo);
        }
    }
}

TEST_F(ComboPaintTest, ArrowRowFollowsTheHeight) {
    struct Case {
        int height, arrowTop; // window row of the arrow's top row
    };
    // The button has height - 2 rows, starting at row 1, and the four-row arrow is centred in it.
    // Height 24 gives 22 rows with 18 to spare, 9 of them above, so the arrow starts at row 10.
    // Height 20 leaves 14, so 7 above and row 8. Height 21 leaves 15, and the half row goes above:
    // 8, so row 9.
    const Case cases[] = {{21, 9}, {20, 8}, {24, 10}};
    HWND combos[3];
    for (int i = 0; i < 3; ++i)
        combos[i] = AddCombo("ComboBox", CBS_DROPDOWNLIST, 120, cases[i].height);
    Attach();
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        HWND combo = combos[i];
        SCOPED_TRACE(c.height);
        // Column 107 is the left end of the top row and column 110 the tip, three rows lower. One
        // row further out on either side must not be arrow, which fixes both position and height.
        EXPECT_EQ(WindowPixel(combo, 107, c.arrowTop), ArrowColor);
        EXPECT_NE(WindowPixel(combo, 107, c.arrowTop - 1), ArrowColor);
        EXPECT_EQ(WindowPixel(combo, 110, c.arrowTop + 3), ArrowColor);
        EXPECT_NE(WindowPixel(combo, 110, c.arrowTop + 4), ArrowColor);
        // The button ends one row above the frame.
        Move(combo, 10, 10);
        EXPECT_EQ(WindowPixel(combo, 101, c.height - 2), FaceLine);
        EXPECT_EQ(WindowPixel(combo, 101, c.height - 1), FrameColor);
    }
}

TEST_F(ComboPaintTest, EditableComboIsPaintedAloneAndItsEditFieldStillPaints) {
    HWND editable = AddCombo("ComboBox", CBS_DROPDOWN, 120, 21, "WWW");
    RecordPaints(editable);
    Attach();
    Repaint(editable);
    // The count stays at 0 because the engine answers WM_PAINT for an editable box without passing
    // it on.
    EXPECT_EQ(PaintsSeen(editable), 0);
    RECT update;
    // With the control's own procedure left out, the engine has to validate the window itself. An
    // update region left behind would make the platform send WM_PAINT again and again.
    EXPECT_FALSE(GetUpdateRect(editable, &update, FALSE)); // painted, not left pending

    EXPECT_EQ(WindowPixel(editable, 0, 0), FrameColor);
    EXPECT_EQ(WindowPixel(editable, 119, 20), FrameColor);
    EXPECT_EQ(WindowPixel(editable, 1, 1), White); // white inside, no 3-D edge
    EXPECT_EQ(WindowPixel(editable, 100, 10), White);
    EXPECT_EQ(ShownFace(editable), 0);
    EXPECT_EQ(WindowPixel(editable, 107, 9), ArrowColor);

    // The edit field is a child window with a paint of its own, which needs the message loop to
    // run before its text can be seen.
    PumpMessages(50);
    bool textSeen = false; // the edit field's own text, drawn after the engine's white
    // The search stays inside the frame and left of the button, so neither can pass for text.
    for (int x = 3; x < 100 && !textSeen; ++x)
        for (int y = 3; y < 18 && !textSeen; ++y)
            textSeen = WindowPixel(editable, x, y) != White;
    EXPECT_TRUE(textSeen);
}

// Every other combo box and every drive list paints itself first; the engine's frames follow.
TEST_F(ComboPaintTest, OthersKeepTheirOwnPaintingUnderTheFrames) {
    struct Case {
        const char* className;
        DWORD style;
    };
    const Case cases[] = {
        {"ComboBox", CBS_DROPDOWNLIST}, {DriveListClass, 0}, {EditStyledDriveListClass, 0}};
    HWND combos[3];
    for (int i = 0; i < 3; ++i) {
        combos[i] = AddCombo(cases[i].className, cases[i].style);
        RecordPaints(combos[i]);
    }
    Attach();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].className);
        HWND combo = combos[i];
        // Attaching may already have painted the box, so the test counts from here: one repaint
        // must reach the control exactly once.
        const int before = PaintsSeen(combo);
        Repaint(combo);
        EXPECT_EQ(PaintsSeen(combo), before + 1);
        EXPECT_EQ(WindowPixel(combo, 0, 0), FrameColor);
        EXPECT_EQ(WindowPixel(combo, 119, 20), FrameColor);
        for (POINT p : {POINT{1, 1}, POINT{1, 19}, POINT{100, 19}, POINT{60, 1}})
            EXPECT_EQ(WindowPixel(combo, p.x, p.y), White) << p.x << "," << p.y;
        EXPECT_EQ(ShownFace(combo), 0);
        EXPECT_EQ(WindowPixel(combo, 107, 9), ArrowColor);
    }
}

TEST_F(ComboPaintTest, SimpleComboGetsFramesButNeverAButton) {
    HWND simple = AddCombo("ComboBox", CBS_SIMPLE, 120, 80);
    Attach();
    Move(simple, 110, 10);
    Move(simple, 110, 10, MK_LBUTTON);
    Press(simple, 110, 10);
    Repaint(simple);
    // A simple box has no drop-down button, so moves and presses that make another box hot or
    // pressed must leave its stored state at 0.
    EXPECT_EQ(StoredState(simple), 0);
    EXPECT_EQ(WindowPixel(simple, 0, 0), FrameColor);
    EXPECT_EQ(WindowPixel(simple, 119, 10), FrameColor);
    EXPECT_EQ(WindowPixel(simple, 1, 1), White);
    EXPECT_EQ(WindowPixel(simple, 118, 10), White);
    // A face would put its line in column 101 and its top colour in the columns right of it;
    // neither may appear.
    EXPECT_NE(WindowPixel(simple, 101, 10), FaceLine);
    EXPECT_NE(WindowPixel(simple, 102, 1), PressedFaceTop);
}

TEST_F(ComboPaintTest, DisabledControlHasPaleFrameAndDisabledArrowWhateverTheFace) {
    HWND combos[] = {AddCombo("ComboBox", CBS_DROPDOWN), AddCombo("ComboBox", CBS_DROPDOWNLIST)};
    Attach();
    for (HWND combo : combos) {
        SCOPED_TRACE(GetWindowLongA(combo, GWL_STYLE) & 3);
        EnableWindow(combo, FALSE);
        PumpMessages(20);
        Repaint(combo);
        EXPECT_EQ(WindowPixel(combo, 0, 0), FrameColorDisabled);
        EXPECT_EQ(WindowPixel(combo, 119, 20), FrameColorDisabled);
        EXPECT_EQ(WindowPixel(combo, 107, 9), DisabledArrowColor);
        EXPECT_EQ(WindowPixel(combo, 110, 12), DisabledArrowColor);
        EXPECT_EQ(ShownFace(combo), 0);

        // The platform gives a disabled window no mouse input, so this works only because the
        // message is sent straight to the window.
        Move(combo, 110, 10); // the face still follows the state
        EXPECT_EQ(ShownFace(combo), 1);
        EXPECT_EQ(WindowPixel(combo, 107, 9), DisabledArrowColor);

        EnableWindow(combo, TRUE);
        Repaint(combo);
        EXPECT_EQ(WindowPixel(combo, 0, 0), FrameColor);
        EXPECT_EQ(WindowPixel(combo, 107, 9), ArrowColor);
    }
}
