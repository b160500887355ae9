/*
 * Checks the frame drawn over a window's sunken edge during WM_NCPAINT, and the border thickness
 * that decides how many inner rings it has. A probe window with freely chosen insets paints itself
 * grey, is skinned and blackened, and gets one WM_NCPAINT; a snapshot is then compared pixel by
 * pixel with a computed picture. Real edit controls repeat the check with the platform's own
 * edges. The probe's insets live in one global, which must be set before the window is created.
 */
#include "tests/frames/frames_fixture.h"

#include "skin/colors.h"
#include "skin/frames.h"

#include <cmath>

using namespace frames_tests;

namespace {

// Marks pixels that the probe painted and the skin left alone.
constexpr COLORREF Grey = RGB(0x80, 0x80, 0x80);

struct Insets {
    int left, top, right, bottom;
};
// Read by EdgeProbeProc whenever any probe's client area is calculated, so it describes one probe
// at a time.
Insets ProbeInsets = {0, 0, 0, 0};

// A window whose client area lies the given insets inside its rectangle, and whose own
// non-client painting fills the whole window grey.
LRESULT CALLBACK EdgeProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCALCSIZE: {
        // With wParam set, lParam points to NCCALCSIZE_PARAMS, otherwise to a plain RECT. In both,
        // the rectangle comes in as the window's and goes out as the client area: 60 x 40 with
        // insets of 2 becomes 56 x 36.
        RECT& rect = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                            : *reinterpret_cast<RECT*>(lParam);
        rect.left += ProbeInsets.left;
        rect.top += ProbeInsets.top;
        rect.right -= ProbeInsets.right;
        rect.bottom -= ProbeInsets.bottom;
        // DefWindowProcA is not called, so the platform reserves no room for an edge or a scroll
        // bar; the insets are all there is.
        return 0;
    }
    case WM_NCPAINT: {
        HDC dc = GetWindowDC(window);
        RECT rect;
        GetWindowRect(window, &rect);
        // A window DC has its origin at the window's top left corner, while GetWindowRect gives
        // screen coordinates.
        OffsetRect(&rect, -rect.left, -rect.top);
        HBRUSH grey = CreateSolidBrush(Grey);
        FillRect(dc, &rect, grey);
        DeleteObject(grey);
        ReleaseDC(window, dc);
        return 0;
    }
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

// A background other than white needs a DC of the window's own (CS_OWNDC), which keeps the
// colour set on it; a DC from the cache comes back white each time.
HWND CreateEdgeProbe(HWND host, DWORD style, DWORD exStyle, Insets insets, COLORREF background) {
    static bool registered = false;
    // A class name can be registered only once per process, while this function runs once per
    // case. Both classes share the procedure and differ in name and CS_OWNDC.
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = EdgeProbeProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "EdgeProbe";
        RegisterClassA(&wc);
        wc.style = CS_OWNDC;
        wc.lpszClassName = "OwnDCEdgeProbe";
        RegisterClassA(&wc);
        registered = true;
    }
    // Creation itself sends WM_NCCALCSIZE, so the insets must be in place before CreateChild.
    ProbeInsets = insets;
    const bool ownDC = background != White;
    HWND probe = testing_support::CreateChild(host, ownDC ? "OwnDCEdgeProbe" : "EdgeProbe", style,
                                              10, 10, 60, 40, "", exStyle);
    if (ownDC) {
        HDC dc = GetDC(probe);
        SetBkColor(dc, background);
        ReleaseDC(probe, dc);
    }
    return probe;
}

struct EdgeCase {
    const char* what;
    Insets insets;
    bool verticalScrollBar; // adds WS_VSCROLL and the scroll bar's width to the right inset
    DWORD exStyle;
    bool disabled;
    int bx;
    COLORREF background = White; // of the client DC
};
void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.what; }

class ClientEdgeTest : public FramesTest, public ::testing::WithParamInterface<EdgeCase> {};

// Ring i is the outline of (i, i) .. (W - 2, H - 2): its left and top move inwards, its right
// and bottom stay.
bool OnRing(int x, int y, int i, int W, int H) {
    // In a 60 x 40 window ring 1 runs from (1, 1) to (58, 38) and ring 2 from (2, 2) to (58, 38).
    // The left side thus grows to two columns, while the right side stays at column 58 alone.
    const int left = i, top = i, right = W - 2, bottom = H - 2;
    if (x < left || x > right || y < top || y > bottom) return false;
    return x == left || x == right || y == top || y == bottom;
}

TEST_P(ClientEdgeTest, OuterFrameAndRingsOverTheWindowsOwnEdge) {
    const EdgeCase& c = GetParam();
    Insets insets = c.insets;
    DWORD style = 0;
    if (c.verticalScrollBar) {
        style |= WS_VSCROLL;
        // The probe gets no scroll bar space from the platform, so the width is added by hand. The
        // expected ring count stays 2, which shows that the bar is not counted as border.
        insets.right += GetSystemMetrics(SM_CXVSCROLL);
    }
    HWND probe = CreateEdgeProbe(host, style, c.exStyle, insets, c.background);
    if (c.disabled) EnableWindow(probe, FALSE);
    Skinned(probe);
    Blacken(probe);
    // A wParam of 1 asks for the whole frame. The probe's grey covers the black first, so a black
    // pixel in the snapshot means that its own painting did not run.
    SendMessageA(probe, WM_NCPAINT, 1, 0);

    const Snapshot shot(probe);
    const int W = shot.Width(), H = shot.Height();
    const bool framed = c.exStyle & WS_EX_CLIENTEDGE;
    const COLORREF outer = c.disabled ? FrameColorDisabled : FrameColor;
    int wrong = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Later assignments win, in the order of drawing: grey, outer frame, rings. The rings
            // start at 1 and end at W - 2 and H - 2, so they never touch the outer frame.
            COLORREF expected = Grey;
            if (framed && (x == 0 || y == 0 || x == W - 1 || y == H - 1)) expected = outer;
            for (int i = 1; framed && i <= c.bx; ++i)
                if (OnRing(x, y, i, W, H)) expected = c.background;
            // The counter moves only on a mismatch. Three are reported in detail, the rest only
            // counted, to keep a wholly wrong picture readable.
            if (shot.At(x, y) != expected && wrong++ < 3)
                ADD_FAILURE() << "(" << x << ", " << y << "): " << Hex(shot.At(x, y))
                              << ", expected " << Hex(expected);
        }
    EXPECT_EQ(wrong, 0);
}

// The ring count is half the difference between window and client width, with halves going to the
// even number: 1 apart is 0.5 and gives 0, 3 apart is 1.5 and gives 2, 5 apart is 2.5 and gives 2,
// 6 apart gives 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClientEdgeTest,
    ::testing::Values(
        EdgeCase{
            "no border: the outer frame alone", {0, 0, 0, 0}, false, WS_EX_CLIENTEDGE, false, 0},
        EdgeCase{"widths 1 apart: bx 0", {1, 0, 0, 0}, false, WS_EX_CLIENTEDGE, false, 0},
        EdgeCase{"widths 3 apart: bx 2, also on rows whatever by is",
                 {1, 0, 2, 0},
                 false,
                 WS_EX_CLIENTEDGE,
                 false,
                 2},
        EdgeCase{"the standard sunken edge: bx 2", {2, 2, 2, 2}, false, WS_EX_CLIENTEDGE, false, 2},
        EdgeCase{"widths 5 apart: bx 2", {2, 2, 3, 3}, false, WS_EX_CLIENTEDGE, false, 2},
        EdgeCase{"widths 6 apart: bx 3", {3, 3, 3, 3}, false, WS_EX_CLIENTEDGE, false, 3},
        EdgeCase{
            "the vertical scroll bar is left out", {2, 2, 2, 2}, true, WS_EX_CLIENTEDGE, false, 2},
        EdgeCase{"disabled", {2, 2, 2, 2}, false, WS_EX_CLIENTEDGE, true, 2},
        EdgeCase{"rings in the client DC's background",
                 {3, 3, 3, 3},
                 false,
                 WS_EX_CLIENTEDGE,
                 false,
                 3,
                 RGB(0xC0, 0x40, 0x90)},
        EdgeCase{"without WS_EX_CLIENTEDGE nothing is drawn", {2, 2, 2, 2}, false, 0, false, 0}));

// The platform's sunken edge is two pixels wide, so two rings are expected: columns 1 and 2 on the
// left, but only W - 2 on the right.
TEST_F(FramesTest, RealEditGetsTheFrameOverItsSunkenEdge) {
    HWND edit = Skinned(Child("Edit", ES_AUTOHSCROLL, 80, 24, WS_EX_CLIENTEDGE));
    Blacken(edit);
    SendMessageA(edit, WM_NCPAINT, 1, 0);
    const Snapshot shot(edit);
    const int W = shot.Width(), mid = shot.Height() / 2;
    EXPECT_EQ(shot.At(0, mid), FrameColor);
    EXPECT_EQ(shot.At(1, mid), White);
    EXPECT_EQ(shot.At(2, mid), White);
    EXPECT_EQ(shot.At(W - 2, mid), White);
    EXPECT_EQ(shot.At(W - 1, mid), FrameColor);
    EXPECT_EQ(shot.At(W / 2, 0), FrameColor);
}

struct ThicknessCase {
    const char* what;
    DWORD style, exStyle;
    int bx, by; // with WS_VSCROLL: by of a two-pixel edge less the horizontal scroll bar
};
void PrintTo(const ThicknessCase& c, std::ostream* out) { *out << c.what; }

class BorderThicknessTest : public FramesTest,
                            public ::testing::WithParamInterface<ThicknessCase> {};

TEST_P(BorderThicknessTest, HalfTheFrameOfARealWindow) {
    const ThicknessCase& c = GetParam();
    HWND edit = Child("Edit", c.style, 80, 60, c.exStyle);
    const double scrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    // With WS_VSCROLL the scroll bar's height is taken off the two edges of 2 pixels, which makes
    // the result negative. For a height of 17 it is (4 - 17) / 2 = -6.5, rounded to the even -6.
    // The table's by is not read in that case.
    const int expectedBy =
        c.style & WS_VSCROLL ? static_cast<int>(std::nearbyint((4 - scrollHeight) / 2)) : c.by;
    // Start values that no case expects, so an output that is never written fails.
    LONG bx = -99, by = -99;
    EXPECT_EQ(GetBorderThickness(edit, bx, by), 1);
    EXPECT_EQ(bx, c.bx);
    EXPECT_EQ(by, expectedBy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BorderThicknessTest,
    ::testing::Values(ThicknessCase{"no border", 0, 0, 0, 0},
                      ThicknessCase{"client edge", 0, WS_EX_CLIENTEDGE, 2, 2},
                      ThicknessCase{"border and client edge", WS_BORDER, WS_EX_CLIENTEDGE, 3, 3},
                      ThicknessCase{"client edge and vertical scroll bar",
                                    ES_MULTILINE | WS_VSCROLL, WS_EX_CLIENTEDGE, 2, 0}));

} // namespace
