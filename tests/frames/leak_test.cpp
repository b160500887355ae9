/*
 * Repeats the painting of a skinned control 500 times under a GdiHeadroom of 300, then checks that
 * the last repetition still drew correctly. The parameter picks the painter: Create builds a
 * control for it, Cycle sends the message that makes it run, and ExpectDrawn reads a few pixels
 * from a Snapshot. The control is skinned before the headroom is set up, so the handles taken by
 * attaching it are not counted against the painting.
 */
#include "tests/frames/frames_fixture.h"

#include "skin/colors.h"
#include "tests/support/gdi_headroom.h"

#include <commctrl.h>

using namespace frames_tests;
using testing_support::GdiHeadroom;
using testing_support::RegisterForeignClass;

namespace {

constexpr int Headroom = 300;
// Has to stay above Headroom: a painter that loses one GDI handle per cycle loses 500 here, 200
// more than the headroom.
constexpr int Cycles = Headroom + 200;

enum class Painter { ProgressClient, ProgressWindow, FramedList, Grid, ClientEdge };

struct PainterCase {
    const char* what;
    Painter painter;
};
void PrintTo(const PainterCase& c, std::ostream* out) { *out << c.what; }

class PainterLeakTest : public FramesTest, public ::testing::WithParamInterface<PainterCase> {
  protected:
    HWND Create(Painter painter) {
        switch (painter) {
        case Painter::ProgressClient:
        case Painter::ProgressWindow: {
            HWND bar = Child("ProgressBar20WndClass", WS_BORDER, 42, 8);
            // The range goes first because the control cuts a position to its range, which starts
            // out as 0 to 100.
            SendMessageA(bar, PBM_SETRANGE32, 0, 30000);
            SendMessageA(bar, PBM_SETPOS, 15000, 0);
            return bar;
        }
        case Painter::FramedList:
            RegisterForeignClass("DataListWndClass", "ListBox");
            return Child("DataListWndClass", LBS_NOINTEGRALHEIGHT, 60, 40, WS_EX_CLIENTEDGE);
        case Painter::Grid:
            RegisterForeignClass("ApexGridOleDB", "ListBox");
            return Child("ApexGridOleDB", WS_BORDER | LBS_NOINTEGRALHEIGHT, 60, 40);
        case Painter::ClientEdge: return Child("Edit", 0, 60, 24, WS_EX_CLIENTEDGE);
        }
        return nullptr;
    }
    static void Cycle(Painter painter, HWND window) {
        if (painter == Painter::ProgressWindow || painter == Painter::ClientEdge) {
            // A wParam of 1 stands for the whole window instead of an update region.
            SendMessageA(window, WM_NCPAINT, 1, 0);
        } else {
            InvalidateRect(window, nullptr, FALSE);
            // Sends WM_PAINT at once, so each cycle is a separate paint; left to the queue,
            // repeated invalidations would merge into one.
            UpdateWindow(window);
        }
    }
    // Blacken covers frame and client alike, so each pixel checked here must come from the single
    // message of the last cycle: the list's frame line from WM_PAINT, for example, and the edit's
    // column 2 from WM_NCPAINT.
    static void ExpectDrawn(Painter painter, const Snapshot& shot) {
        const int mid = shot.Height() / 2;
        switch (painter) {
        case Painter::ProgressClient: // client 40 x 6 behind a one-pixel border
            EXPECT_EQ(shot.At(1, 1), ProgressColor);
            EXPECT_EQ(shot.At(1 + 19, mid), ProgressColor);
            EXPECT_EQ(shot.At(1 + 20, mid), White);
            break;
        case Painter::ProgressWindow:
            EXPECT_EQ(shot.At(0, 0), FrameColor);
            EXPECT_EQ(shot.At(1 + 19, mid), ProgressColor);
            EXPECT_EQ(shot.At(1 + 20, mid), White);
            break;
        case Painter::FramedList:
            EXPECT_EQ(shot.At(0, mid), FrameColor);
            EXPECT_EQ(shot.At(1, mid), White);
            EXPECT_EQ(shot.At(30, mid), HostGreen);
            break;
        case Painter::Grid:
            EXPECT_EQ(shot.At(0, mid), FrameColor);
            // The border is one pixel wide, so column 1 is already client area; the framed list's
            // edge is two wide and has white there.
            EXPECT_EQ(shot.At(1, mid), HostGreen);
            break;
        case Painter::ClientEdge:
            EXPECT_EQ(shot.At(0, mid), FrameColor);
            EXPECT_EQ(shot.At(1, mid), White);
            EXPECT_EQ(shot.At(2, mid), White);
            break;
        }
    }
};

TEST_P(PainterLeakTest, DrawsRightBeyondTheGdiHeadroom) {
    const Painter painter = GetParam().painter;
    HWND window = Skinned(Create(painter));
    {
        GdiHeadroom headroom(Headroom);
        ASSERT_GT(headroom.Filled(), 1000u);
        for (int i = 0; i < Cycles - 1; ++i) Cycle(painter, window);
        Blacken(window); // the last cycle alone must draw what is checked
        Cycle(painter, window);
        // The snapshot needs a DC and a bitmap of its own while the headroom is still in force. If
        // it gets none, its pixels are Unreadable and these checks fail.
        ExpectDrawn(painter, Snapshot(window));
        EXPECT_TRUE(GdiHeadroom::CanAllocate(Headroom));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Painters, PainterLeakTest,
    ::testing::Values(PainterCase{"progress bar client area", Painter::ProgressClient},
                      PainterCase{"progress bar whole window", Painter::ProgressWindow},
                      PainterCase{"framed list", Painter::FramedList},
                      PainterCase{"grid", Painter::Grid},
                      PainterCase{"client edge", Painter::ClientEdge}));

} // namespace
