/*
 * Sends mouse and window messages to attached combo boxes and checks which state the drop-down
 * button shows and stores: 0 normal, 1 hot, 2 pressed. Most tests bring a box to a known state
 * with StartFrom, send the message in question and read the result with ShownFace and StoredState.
 * An editable box reacts only in its arrow zone, a list box or drive list over its whole area, and
 * an open list overrides both with pressed. Scribbled pixels tell a button that was left alone
 * from one drawn again with the same look.
 */
#include "tests/combo/combo_fixture.h"
#include "tests/support/pump_and_pixels.h"

using namespace combo_tests;

namespace {

using ComboMouseTest = ComboTest;

// Puts the button in `state` through the engine's own reactions, and checks that it shows.
void StartFrom(HWND combo, LONG state) {
    // Normal needs a leave, because a move at (110, 10) gives hot or pressed. That point lies in
    // the arrow zone, so it works for editable boxes as well.
    if (state == 0)
        Leave(combo);
    else
        SendMessageA(combo, WM_MOUSEMOVE, state == 2 ? MK_LBUTTON : 0, MAKELPARAM(110, 10));
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_EQ(ShownFace(combo), state);
}

} // namespace

// Arrow zone of 120 x 21: 101 <= x <= 118 and 2 <= y <= 19.
TEST_F(ComboMouseTest, EditableComboReactsToMovesOnlyInTheArrowZone) {
    HWND combo = AddCombo("ComboBox", CBS_DROPDOWN);
    Attach();
    struct Case {
        int x, y;
        WPARAM keys;
        LONG state;
    };
    // The first five rows are the middle and the four corners of the zone. The next four each step
    // one pixel over a single side: x 100, y 1, x 119 and y 20. With the button held the same
    // border applies, giving 2 inside and 0 outside.
    const Case cases[] = {
        {110, 10, 0, 1},          {101, 2, 0, 1},           {118, 19, 0, 1},
        {101, 19, 0, 1},          {118, 2, 0, 1},           {100, 10, 0, 0},
        {110, 1, 0, 0},           {119, 10, 0, 0},          {110, 20, 0, 0},
        {20, 10, 0, 0},           {-5, 10, 0, 0},           {110, -1, 0, 0},
        {110, 10, MK_LBUTTON, 2}, {118, 19, MK_LBUTTON, 2}, {100, 10, MK_LBUTTON, 0},
        {110, 1, MK_LBUTTON, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " keys " << c.keys);
        // The start state always differs from the expected one, so a move that is ignored fails
        // the case. (100, 10) starts pressed and must fall to 0; (101, 2) starts normal and must
        // rise to 1.
        StartFrom(combo, c.state == 0 ? 2 : 0);
        Move(combo, c.x, c.y, c.keys);
        EXPECT_EQ(ShownFace(combo), c.state);
        EXPECT_EQ(StoredState(combo), c.state);
    }
}

TEST_F(ComboMouseTest, ListComboAndDriveListReactToMovesAnywhere) {
    HWND list = AddCombo("ComboBox", CBS_DROPDOWNLIST);
    HWND drive = AddCombo(DriveListClass, 0);
    HWND editStyledDrive = AddCombo(EditStyledDriveListClass, 0);
    Attach();
    for (HWND combo : {list, drive, editStyledDrive}) {
        // The low two bits of the style hold the combo box type: 1 simple, 2 editable, 3 list.
        SCOPED_TRACE(GetWindowLongA(combo, GWL_STYLE) & 3);
        // The first three points lie outside the arrow zone of an editable box and only the last
        // lies inside, so a zone test wrongly applied to these boxes fails on the first point.
        for (POINT p : {POINT{20, 10}, POINT{110, 1}, POINT{100, 10}, POINT{110, 10}}) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
            StartFrom(combo, 0);
            Move(combo, p.x, p.y);
            EXPECT_EQ(ShownFace(combo), 1);
            Move(combo, p.x, p.y, MK_LBUTTON);
            EXPECT_EQ(ShownFace(combo), 2);
        }
    }
}

// The control's own press would drop the list down, which shows pressed by itself; here the
// previous procedure keeps the press, so what shows is the engine's reaction alone.
TEST_F(ComboMouseTest, EditableComboIsPressedOnlyInTheArrowZone) {
    HWND combo = AddCombo("ComboBox", CBS_DROPDOWN);
    RecordPaints(combo, WM_LBUTTONDOWN);
    Attach();
    StartFrom(combo, 1);
    // x = 100 is one column left of the zone. The box starts hot, so an unchanged 1 shows that the
    // press was not taken as the button's.
    Press(combo, 100, 10); // beside the button: the press is the edit field's business
    EXPECT_EQ(ShownFace(combo), 1);
    EXPECT_EQ(StoredState(combo), 1);

    for (POINT p : {POINT{110, 10}, POINT{118, 19}, POINT{101, 2}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        StartFrom(combo, 1);
        Press(combo, p.x, p.y);
        // An open list would show pressed whatever the engine did with the press, so the next
        // check means something only while the list is closed.
        ASSERT_EQ(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0), 0);
        EXPECT_EQ(ShownFace(combo), 2);
    }
}

TEST_F(ComboMouseTest, ListComboAndDriveListArePressedAnywhere) {
    HWND list = AddCombo("ComboBox", CBS_DROPDOWNLIST);
    HWND drive = AddCombo(EditStyledDriveListClass, 0);
    RecordPaints(list, WM_LBUTTONDOWN);
    RecordPaints(drive, WM_LBUTTONDOWN);
    Attach();
    for (HWND combo : {list, drive}) {
        for (POINT p : {POINT{20, 10}, POINT{110, 1}}) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
            // Starting hot again for each point keeps the pressed face of the previous point from
            // passing for this one's result.
            StartFrom(combo, 1);
            Press(combo, p.x, p.y);
            EXPECT_EQ(ShownFace(combo), 2);
        }
    }
}

TEST_F(ComboMouseTest, ThePlatformsOwnPressDropsTheListAndShowsPressed) {
    HWND combo = AddCombo("ComboBox", CBS_DROPDOWNLIST);
    Attach();
    StartFrom(combo, 1);
    // No recording procedure stands in the way here, so the press reaches the platform's control,
    // which opens the list. (20, 10) is over the text, not the button.
    Press(combo, 20, 10);
    EXPECT_NE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0), 0);
    EXPECT_EQ(ShownFace(combo), 2);
    CloseList(combo);
}

TEST_F(ComboMouseTest, ReleaseShowsHotOnlyWhenThePointerIsOverTheControlItself) {
    HWND editable = AddCombo("ComboBox", CBS_DROPDOWN);
    HWND list = AddCombo("ComboBox", CBS_DROPDOWNLIST);
    Attach();
    struct Case {
        const char* name;
        HWND combo;
        int pointerX, pointerY; // window coordinates; -1: far from the form
        LONG state;
    };
    // Over its edit field an editable box expects 0, because the window under the pointer is then
    // the edit child and not the combo box. A list box has no such child, so the same point gives
    // 1.
    const Case cases[] = {
        {"editable, over its button", editable, 110, 10, 1},
        {"editable, over its edit field", editable, 20, 10, 0},
        {"editable, pointer away", editable, -1, -1, 0},
        {"list, over its text", list, 20, 10, 1},
        {"list, over its button", list, 110, 10, 1},
        {"list, pointer away", list, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFrom(c.combo, 2);
        if (c.pointerX < 0)
            PointerAway();
        else
            PointerAt(c.combo, c.pointerX, c.pointerY);
        // The message carries (110, 10) in all cases. Only the real pointer position varies, so
        // the expected state has to come from the pointer and not from the message.
        Release(c.combo, 110, 10);
        EXPECT_EQ(ShownFace(c.combo), c.state);
    }
    PointerAway();
}

// Asked for the state already stored, the button is not drawn again; WM_PAINT draws it anyway.
TEST_F(ComboMouseTest, AskingForTheStoredStateDrawsNothing) {
    HWND editable = AddCombo("ComboBox", CBS_DROPDOWN);
    HWND list = AddCombo("ComboBox", CBS_DROPDOWNLIST);
    Attach();
    struct Case {
        const char* name;
        LONG state;
        void (*ask)(HWND combo);
    };
    // Each row asks for the state that StartFrom has just stored. The moves go to (112, 11)
    // instead of (110, 10), so the pointer does move but the state stays the same.
    const Case cases[] = {
        {"hot, by a move", 1, [](HWND combo) { Move(combo, 112, 11); }},
        {"pressed, by a move with the button held", 2,
         [](HWND combo) { Move(combo, 112, 11, MK_LBUTTON); }},
        {"normal, by a leave", 0, Leave},
        {"normal, by a position change", 0,
         [](HWND combo) {
             SetWindowPos(combo, nullptr, 0, 0, 0, 0,
                          SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
         }},
        {"normal, by a release away from it", 0,
         [](HWND combo) {
             PointerAway();
             Release(combo, 110, 10);
         }},
    };
    for (HWND combo : {editable, list})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (combo == list ? "list, " : "editable, ") << c.name);
            StartFrom(combo, c.state);
            // The scribble comes after StartFrom, whose own drawing would cover it, and before the
            // request, so that any drawing caused by the request shows up as a lost pixel.
            ScribbleOverButton(combo);
            c.ask(combo);
            EXPECT_TRUE(ButtonUntouched(combo));
            EXPECT_EQ(StoredState(combo), c.state);
            Repaint(combo);
            EXPECT_EQ(ShownFace(combo), c.state);
        }
}

TEST_F(ComboMouseTest, ButtonShowsPressedWhileTheListIsDown) {
    HWND editable = AddCombo("ComboBox", CBS_DROPDOWN);
    HWND list = AddCombo("ComboBox", CBS_DROPDOWNLIST);
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
    Attach();
    for (HWND combo : {editable, list}) {
        SCOPED_TRACE(combo == list ? "list" : "editable");
        StartFrom(combo, 0);
        SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
        ASSERT_NE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0), 0);
        Move(combo, 110, 10); // asks for hot
        EXPECT_EQ(ShownFace(combo), 2);
        EXPECT_EQ(StoredState(combo), 2);
        ScribbleOverButton(combo);
        Leave(combo); // asks for normal: the pressed face is stored already
        EXPECT_TRUE(ButtonUntouched(combo));
        SetWindowPos(combo, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_TRUE(ButtonUntouched(combo));
        Repaint(combo);
        EXPECT_EQ(ShownFace(combo), 2);

        // The state must not stay stuck at pressed: once the list is closed, the same leave that
        // changed nothing above gives 0.
        CloseList(combo);
        Leave(combo); // the first unforced paint after the list has closed
        EXPECT_EQ(ShownFace(combo), 0);
        EXPECT_EQ(StoredState(combo), 0);
    }
}

TEST_F(ComboMouseTest, LeaveAndPositionChangeShowNormal) {
    HWND editable = AddCombo("ComboBox", CBS_DROPDOWN);
    HWND drive = AddCombo(DriveListClass, 0);
    Attach();
    for (HWND combo : {editable, drive}) {
        StartFrom(combo, 1);
        Leave(combo);
        EXPECT_EQ(ShownFace(combo), 0);
        // GetPropA returns null for a property that is absent, so after a leave the window must
        // carry no MOUSEFLAG.
        EXPECT_EQ(GetPropA(combo, "MOUSEFLAG"), nullptr);

        StartFrom(combo, 2);
        // The flags rule out a move, a new size, a new order and activation. The position messages
        // alone must bring the button back to normal.
        SetWindowPos(combo, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(ShownFace(combo), 0);
        EXPECT_EQ(StoredState(combo), 0);
    }
}
