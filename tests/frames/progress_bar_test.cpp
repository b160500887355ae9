/*
 * Checks every pixel of skinned progress bars against a rectangle worked out by hand for each
 * case. CreateBar sets up the frame, client size, range and position, Skinned attaches the
 * control, and Blacken wipes it so that undrawn pixels show. One suite then paints through
 * WM_PAINT and compares the client area; the other sends WM_NCPAINT and compares the whole window,
 * where some vertical bars come out differently. The last test counts messages to show that
 * neither kind of painting is passed on to the control's previous procedure.
 */
#include "tests/frames/frames_fixture.h"

#include "skin/colors.h"
#include "tests/support/message_counter.h"

#include <commctrl.h>

using namespace frames_tests;
using testing_support::CountMessages;
using testing_support::MessagesSeen;

namespace {

struct Rect {
    int x, y, w, h;
    // The right and bottom sides are exclusive, so a rectangle without width, such as NoBar, holds
    // no point. Negative origins work too: y -10 with h 30 covers rows 0 to 19 of the client area.
    bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};
constexpr Rect NoBar = {0, 0, 0, 0};

struct BarCase {
    const char* what;
    DWORD style;
    int clientWidth, clientHeight;
    int position;
    Rect bar; // in client coordinates, as drawn before the bitmap's edge cuts it
    bool disabled;
    // Comes last and has a default, so that cases with the usual border can leave it out.
    int edge = 1; // the frame's width on every side: 0 none, 1 WS_BORDER, 2 a client edge
};

void PrintTo(const BarCase& c, std::ostream* out) { *out << c.what; }

class ProgressBarTest : public FramesTest {
  protected:
    // WS_BORDER gives a one-pixel frame on every side and WS_EX_CLIENTEDGE a two-pixel one,
    // whatever edge the control would give itself.
    HWND CreateBar(const BarCase& c) {
        HWND bar = Child("ProgressBar20WndClass", (c.edge == 1 ? WS_BORDER : 0) | c.style, 50, 20);
        SetWindowLongA(bar, GWL_EXSTYLE, c.edge == 2 ? WS_EX_CLIENTEDGE : 0);
        // A changed frame style takes effect only with SWP_FRAMECHANGED. It must come before
        // SetClientSize, which measures the present frame: a two-pixel edge around a 40 x 6 client
        // area needs a window of 44 x 10.
        SetWindowPos(bar, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetClientSize(bar, c.clientWidth, c.clientHeight);
        // The range reaches past 30000, the position at which the bar is full, so that the control
        // keeps 45000 instead of cutting it. It is set before the position for the same reason.
        SendMessageA(bar, PBM_SETRANGE32, 0, 65535);
        SendMessageA(bar, PBM_SETPOS, c.position, 0);
        if (c.disabled) EnableWindow(bar, FALSE);
        return bar;
    }
};

class ProgressBarPaintTest : public ProgressBarTest,
                             public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBarPaintTest, ClientAreaIsWhiteWithTheBarInProgressColor) {
    const BarCase& c = GetParam();
    HWND bar = Skinned(CreateBar(c));
    ASSERT_EQ(ClientSize(bar).cx, c.clientWidth);
    ASSERT_EQ(ClientSize(bar).cy, c.clientHeight);
    Blacken(bar);
    // Without the erase flag no background is asked for, so the white has to come from the paint
    // itself.
    InvalidateRect(bar, nullptr, FALSE);
    UpdateWindow(bar);
    EXPECT_FALSE(GetUpdateRect(bar, nullptr, FALSE)) << "the paint must validate its region";

    const Snapshot shot(bar);
    int wrong = 0;
    for (int y = 0; y < c.clientHeight; ++y)
        for (int x = 0; x < c.clientWidth; ++x) {
            const COLORREF expected = c.bar.Holds(x, y) ? ProgressColor : White;
            const COLORREF actual = shot.At(c.edge + x, c.edge + y);
            // The count goes up only for wrong pixels, and only the first three are described; the
            // check after the loops reports the total.
            if (actual != expected && wrong++ < 3)
                ADD_FAILURE() << "client (" << x << ", " << y << "): " << Hex(actual)
                              << ", expected " << Hex(expected);
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarPaintTest,
    ::testing::Values(
        BarCase{"half of 101 columns rounds to 50", 0, 101, 6, 15000, {0, 0, 50, 6}, false},
        BarCase{"PBS_SMOOTH changes nothing", PBS_SMOOTH, 101, 6, 15000, {0, 0, 50, 6}, false},
        BarCase{"vertical half of 5 rows: top 2, height 2, bottom row white",
                PBS_VERTICAL,
                6,
                5,
                15000,
                {0, 2, 6, 2},
                false},
        BarCase{"vertical third of 30 rows: top 20, height 10",
                PBS_VERTICAL,
                6,
                30,
                10000,
                {0, 20, 6, 10},
                false},
        BarCase{"position 0 draws no bar", 0, 40, 6, 0, NoBar, false},
        BarCase{"the divisor fills the client area", 0, 40, 6, 30000, {0, 0, 40, 6}, false},
        BarCase{"beyond the divisor is cut at the edge", 0, 40, 6, 45000, {0, 0, 60, 6}, false},
        BarCase{"vertical full", PBS_VERTICAL | PBS_SMOOTH, 6, 20, 30000, {0, 0, 6, 20}, false},
        BarCase{"vertical beyond full", PBS_VERTICAL, 6, 20, 45000, {0, -10, 6, 30}, false}));

class ProgressBarFrameTest : public ProgressBarTest,
                             public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBarFrameTest, WholeWindowIsFrameLineWhiteAndBar) {
    const BarCase& c = GetParam();
    HWND bar = Skinned(CreateBar(c));
    const SIZE outer = WindowSize(bar);
    ASSERT_EQ(outer.cx, c.clientWidth + 2 * c.edge);
    ASSERT_EQ(outer.cy, c.clientHeight + 2 * c.edge);
    Blacken(bar);
    // This one message has to draw the client area as well as the frame, since no WM_PAINT is
    // asked for after Blacken.
    EXPECT_EQ(SendMessageA(bar, WM_NCPAINT, 1, 0), 0);

    const Snapshot shot(bar);
    int wrong = 0;
    for (int y = 0; y < outer.cy; ++y)
        for (int x = 0; x < outer.cx; ++x) {
            const bool edge = x == 0 || y == 0 || x == outer.cx - 1 || y == outer.cy - 1;
            // The bar is tested before the edge because it may cover the frame line. At 45000 on
            // 40 columns it also takes window column 41, the right-hand line, in rows 1 to 6,
            // while the corners keep FrameColor. With a two-pixel edge only the outermost pixel is
            // line and the second is white.
            const COLORREF expected = c.bar.Holds(x - c.edge, y - c.edge) ? ProgressColor
                                      : edge                              ? FrameColor
                                                                          : White;
            if (shot.At(x, y) != expected && wrong++ < 3)
                ADD_FAILURE() << "window (" << x << ", " << y << "): " << Hex(shot.At(x, y))
                              << ", expected " << Hex(expected);
        }
    EXPECT_EQ(wrong, 0);
}

// Unlike in the client paint, a vertical bar appears here only with PBS_SMOOTH, and it runs from
// its rounded top to the last client row: 5 rows at one half give top 2 and height 3, not 2.
// Beyond full it starts at row 0 and leaves the top line alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarFrameTest,
    ::testing::Values(
        BarCase{"horizontal half of 101", 0, 101, 6, 15000, {0, 0, 50, 6}, false},
        BarCase{
            "horizontal with PBS_SMOOTH alike", PBS_SMOOTH, 101, 6, 15000, {0, 0, 50, 6}, false},
        BarCase{"position 0: frame line and white only", 0, 40, 6, 0, NoBar, false},
        BarCase{"vertical without PBS_SMOOTH shows no bar colour", PBS_VERTICAL, 6, 30, 10000,
                NoBar, false},
        BarCase{"vertical smooth: white down to nearest(ch - f * ch)",
                PBS_VERTICAL | PBS_SMOOTH,
                6,
                30,
                10000,
                {0, 20, 6, 10},
                false},
        BarCase{"vertical smooth 5 rows: white rows 0 and 1 only",
                PBS_VERTICAL | PBS_SMOOTH,
                6,
                5,
                15000,
                {0, 2, 6, 3},
                false},
        BarCase{"vertical smooth beyond full keeps the top line",
                PBS_VERTICAL | PBS_SMOOTH,
                6,
                20,
                45000,
                {0, 0, 6, 20},
                false},
        BarCase{"horizontal beyond full runs to the bitmap's edge",
                0,
                40,
                6,
                45000,
                {0, 0, 60, 6},
                false},
        BarCase{"disabled: the line is still FrameColor", 0, 40, 6, 15000, {0, 0, 20, 6}, true},
        BarCase{"no border: the bar from the corner", 0, 40, 6, 15000, {0, 0, 20, 6}, false, 0},
        BarCase{"2-px edge: the bar inside the ring", 0, 40, 6, 15000, {0, 0, 20, 6}, false, 2},
        BarCase{"2-px edge, vertical smooth",
                PBS_VERTICAL | PBS_SMOOTH,
                6,
                30,
                10000,
                {0, 20, 6, 10},
                false,
                2}));

TEST_F(ProgressBarTest, PaintingNeverReachesThePreviousProcedure) {
    HWND bar = CreateBar({"", 0, 60, 8, 15000, NoBar, false});
    // Counting starts before the skin is attached, so that the counter sits behind the skin's
    // procedure and sees only what that passes on.
    CountMessages(bar);
    Skinned(bar);
    // Three routes are tried: a synchronous redraw with frame and erase, a WM_NCPAINT sent
    // directly, and a WM_PAINT sent directly instead of through UpdateWindow.
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(SendMessageA(bar, WM_NCPAINT, 1, 0), 0);
    InvalidateRect(bar, nullptr, FALSE);
    EXPECT_EQ(SendMessageA(bar, WM_PAINT, 0, 0), 0);
    testing_support::PumpMessages(30);

    EXPECT_EQ(MessagesSeen(bar, WM_PAINT), 0);
    EXPECT_EQ(MessagesSeen(bar, WM_NCPAINT), 0);
    // The position is read through the previous procedure: the counter is in the chain.
    EXPECT_GT(MessagesSeen(bar, PBM_GETPOS), 0);
    // Window pixel (1, 1) is the client corner behind the border, inside a half-full bar. It shows
    // that the painting was done and not just swallowed.
    EXPECT_EQ(Snapshot(bar).At(1, 1), ProgressColor);
}

} // namespace
