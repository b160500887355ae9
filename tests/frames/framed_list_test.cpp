/*
 * Checks the frames that the skin puts around data lists, grids and a combo box's drop-down list
 * after they have painted themselves. A window of the wanted class name is created, skinned and
 * repainted from black, and whole one-pixel rings of a snapshot are compared with one colour.
 * Lists get an outer frame and a white ring, bordered grids the outer frame alone. The class must
 * be registered before the window is created, and the window skinned before it is repainted.
 */
#include "tests/frames/frames_fixture.h"

#include "skin/colors.h"

using namespace frames_tests;
using testing_support::RegisterForeignClass;

namespace {

// Every pixel of the one-pixel ring `inset` pixels inside the window's edge.
int WrongOnRing(const Snapshot& shot, int inset, COLORREF expected, const char* what) {
    // For a 60 x 40 window, inset 0 runs along columns 0 and 59 and rows 0 and 39, inset 1 along
    // columns 1 and 58 and rows 1 and 38.
    const int left = inset, top = inset;
    const int right = shot.Width() - 1 - inset, bottom = shot.Height() - 1 - inset;
    int wrong = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            if (x != left && x != right && y != top && y != bottom) continue;
            if (shot.At(x, y) != expected && wrong++ < 2)
                ADD_FAILURE() << what << " ring " << inset << " at (" << x << ", " << y
                              << "): " << Hex(shot.At(x, y)) << ", expected " << Hex(expected);
        }
    // The full count, though only the first two mismatches are printed.
    return wrong;
}

// The window's own painting, then the skin's, over a black start.
void Repaint(HWND window) {
    Blacken(window);
    // RDW_FRAME adds the non-client area and RDW_UPDATENOW paints before the call returns, so a
    // snapshot can follow at once.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
}

struct ListCase {
    const char* what;
    const char* className;
    DWORD style, exStyle;
    bool disabled;
    COLORREF outer;
};
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.what; }

class FramedListTest : public FramesTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(FramedListTest, OwnPaintingThenOuterFrameAndWhiteRing) {
    const ListCase& c = GetParam();
    RegisterForeignClass(c.className, "ListBox");
    // Without LBS_NOINTEGRALHEIGHT a list box shrinks to a whole number of items, and the height
    // would depend on the font.
    HWND list = Child(c.className, c.style | LBS_NOINTEGRALHEIGHT, 60, 40, c.exStyle);
    if (c.disabled) EnableWindow(list, FALSE);
    Skinned(list);
    Repaint(list);

    const Snapshot shot(list);
    EXPECT_EQ(WrongOnRing(shot, 0, c.outer, "outer"), 0);
    EXPECT_EQ(WrongOnRing(shot, 1, White, "inner"), 0);
    // The list painted its own background (in the host's colour) before the frames.
    EXPECT_EQ(WrongOnRing(shot, 2, HostGreen, "client"), 0);
    // The middle of the list shows that the skin framed the window and did not fill it.
    EXPECT_EQ(shot.At(30, 20), HostGreen);
}

// A client edge is two pixels wide, so both frames lie on it. A plain border is one pixel wide, so
// there the white ring covers the outermost pixels of the client area.
INSTANTIATE_TEST_SUITE_P(
    Cases, FramedListTest,
    ::testing::Values(
        ListCase{"data list with a client edge", "DataListWndClass", 0, WS_EX_CLIENTEDGE, false,
                 FrameColor},
        ListCase{"disabled data list", "DataListWndClass", 0, WS_EX_CLIENTEDGE, true,
                 FrameColorDisabled},
        ListCase{"bound list with a plain border", "DBListWndClass", WS_BORDER, 0, false,
                 FrameColor}));

TEST_F(FramesTest, DataListNonClientPaintIsThePlatformsOwn) {
    RegisterForeignClass("DataListWndClass", "ListBox");
    HWND list =
        Skinned(Child("DataListWndClass", LBS_NOINTEGRALHEIGHT, 60, 40, WS_EX_CLIENTEDGE));
    Repaint(list);
    // The frame must be there first; otherwise its absence after WM_NCPAINT would prove nothing.
    ASSERT_EQ(Snapshot(list).At(0, 20), FrameColor);

    // Passed on alone: the sunken edge comes back and no client-edge frame is drawn over it.
    SendMessageA(list, WM_NCPAINT, 1, 0);
    const Snapshot shot(list);
    EXPECT_NE(shot.At(0, 20), FrameColor);
    EXPECT_NE(shot.At(1, 20), White);
}

TEST_F(FramesTest, ComboDropDownListIsFramedWhenItPaints) {
    // For a drop-down combo box the height given at creation includes the list, so 120 leaves room
    // for the three items.
    HWND combo = Child("ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, 100, 120);
    for (const char* text : {"one", "two", "three"})
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    COMBOBOXINFO info = {};
    // GetComboBoxInfo fails unless the size is filled in beforehand.
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    // The pop-up list itself is skinned, not the combo box that owns it.
    Skinned(info.hwndList);
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    testing_support::PumpMessages(30);
    // A list that never opened has no pixels of its own on the screen to read.
    ASSERT_TRUE(IsWindowVisible(info.hwndList));

    Repaint(info.hwndList);
    const Snapshot painted(info.hwndList);
    EXPECT_EQ(WrongOnRing(painted, 0, FrameColor, "outer"), 0);
    EXPECT_EQ(WrongOnRing(painted, 1, White, "inner"), 0);

    // Its non-client pass is the client-edge rule, which leaves a list without that edge alone.
    SendMessageA(info.hwndList, WM_NCPAINT, 1, 0);
    EXPECT_NE(Snapshot(info.hwndList).At(0, 5), FrameColor);
    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

struct GridCase {
    const char* what;
    const char* className;
    DWORD style;
    bool disabled;
    bool framed;
    COLORREF outer;
};
void PrintTo(const GridCase& c, std::ostream* out) { *out << c.what; }

class GridTest : public FramesTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, BorderedGridGetsTheOuterFrameOnly) {
    const GridCase& c = GetParam();
    RegisterForeignClass(c.className, "ListBox");
    HWND grid = Child(c.className, c.style | LBS_NOINTEGRALHEIGHT, 60, 40);
    if (c.disabled) EnableWindow(grid, FALSE);
    Skinned(grid);
    Repaint(grid);

    const Snapshot shot(grid);
    if (c.framed) {
        // WS_BORDER takes one pixel, so the frame covers the border exactly and the client's green
        // has to start at inset 1.
        EXPECT_EQ(WrongOnRing(shot, 0, c.outer, "outer"), 0);
        EXPECT_EQ(WrongOnRing(shot, 1, HostGreen, "client"), 0); // no inner white frame
    } else {
        // Two points on different sides are enough here, since a frame would colour both. The
        // green at (1, 20) shows that the grid painted itself.
        EXPECT_NE(shot.At(0, 20), FrameColor);
        EXPECT_NE(shot.At(30, 0), FrameColor);
        EXPECT_EQ(shot.At(1, 20), HostGreen);
    }
}

// The style and the name must both fit: the last two rows take away one of them each. Without a
// frame the outer colour is not read, hence 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridTest,
    ::testing::Values(
        GridCase{"grid with WS_BORDER", "ApexGridOleDB", WS_BORDER, false, true, FrameColor},
        GridCase{"disabled grid", "ApexGridOleDB", WS_BORDER, true, true, FrameColorDisabled},
        GridCase{"the bare name apexgrid", "ApexGrid", WS_BORDER, false, true, FrameColor},
        GridCase{"any further characters, any case", "APEXGRID_2", WS_BORDER, false, true,
                 FrameColor},
        GridCase{"no WS_BORDER, no frame", "ApexGridOleDB", 0, false, false, 0},
        GridCase{"a character before apexgrid", "XApexGrid", WS_BORDER, false, false, 0}));

} // namespace
