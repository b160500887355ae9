/*
 * Builds a form with one header control and compares the header's pixels with the atlas the engine
 * draws from. SetUp creates the windows unskinned; a test then inserts items and calls Skin in the
 * order it needs. ScribbleOver marks items so that ItemUntouched can later tell whether anything
 * drew over them, while ItemShows and BackgroundFrom compare what is on screen with atlas cells.
 * These checks read the live window, so a repaint they depend on must have finished before they
 * are called.
 */
#include "tests/header/header_fixture.h"

#include <commctrl.h>

#include "skin/atlases.h"
#include "skin/drawing.h"
#include "skin/engine_state.h"
#include "skin/skin.h"
#include "tests/support/test_windows.h"
#include "tests/support/pump_and_pixels.h"

#include <vector>

using testing_support::PixelAt;

namespace header_tests {

LONG Prop(HWND window, const char* key) {
    // GetPropA gives null for a property that is not set, so a missing property and one holding 0
    // both read as 0.
    return static_cast<LONG>(reinterpret_cast<LONG_PTR>(GetPropA(window, key)));
}

RECT ItemRectOf(HWND header, int index) {
    RECT rect = {0, 0, 0, 0};
    SendMessageA(header, HDM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

void InsertItem(HWND header, int width, const std::string& text) {
    // pszText is a non-const pointer, hence the writable copy. The header keeps its own copy of
    // the text, so the buffer may go when this returns.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    HDITEMA item = {};
    item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
    item.cxy = width;
    item.pszText = buffer.data();
    item.fmt = HDF_STRING | HDF_CENTER;
    const LRESULT count = SendMessageA(header, HDM_GETITEMCOUNT, 0, 0);
    // Using the current count as the index appends the item after the existing ones.
    SendMessageA(header, HDM_INSERTITEMA, count, reinterpret_cast<LPARAM>(&item));
}

// Draws directly without invalidating anything, so the colour stays until something paints the
// item again.
void ScribbleOver(HWND header, std::initializer_list<int> items) {
    HDC dc = GetDC(header);
    HBRUSH brush = CreateSolidBrush(Scribble);
    for (int index : items) {
        const RECT rect = ItemRectOf(header, index);
        FillRect(dc, &rect, brush);
    }
    DeleteObject(brush);
    ReleaseDC(header, dc);
}

void RepaintHeader(HWND header) {
    InvalidateRect(header, nullptr, FALSE);
    // Sends WM_PAINT before returning, so the caller can read pixels straight away.
    UpdateWindow(header);
}

namespace {

constexpr int CellWidth = 3, CellHeight = 20; // each look's cell in the atlas

// The columns of an item that the checks read: both edges and next to them, and the
// stretched middle where no text covers it.
std::vector<int> CheckedColumns(const RECT& rect, bool withMiddle) {
    // A width of 100 gives columns 0, 1, 50, 98 and 99, or the same without 50 when a text may
    // cover the middle.
    const int width = rect.right - rect.left;
    if (!withMiddle) return {0, 1, width - 2, width - 1};
    return {0, 1, width / 2, width - 2, width - 1};
}

std::string Hex(COLORREF color) {
    char text[16];
    wsprintfA(text, "0x%06X", static_cast<unsigned>(color));
    return text;
}

} // namespace

::testing::AssertionResult ItemShows(HWND header, int index, int cellX, bool hasText,
                                     CellCopy copy) {
    const RECT rect = ItemRectOf(header, index);
    const int width = rect.right - rect.left;
    // The cell has a left, a middle and a right column, so a narrower item cannot show all three.
    // Returning here is fine because no DC has been taken yet.
    if (width < 3) return ::testing::AssertionFailure() << "item " << index << " has no width";
    // The cell's three columns, stretched the way the engine's nine-grid copy stretches them.
    HDC cell = CreateMemoryDC(CellWidth, copy.stretchedTo);
    // The width stays at three, so only the height is stretched; at the default height of 20 the
    // copy is the same size as the cell.
    BlitNineGrid(cell, 0, 0, CellWidth, copy.stretchedTo, HeaderItemAtlas, cellX, 0, CellWidth,
                 CellHeight, 1, 1, 1, 1);
    HDC dc = copy.inWindowDC ? GetWindowDC(header) : GetDC(header);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    for (int column : CheckedColumns(rect, !hasText)) {
        // Only the outermost columns keep their own cell column. All those between come from the
        // single middle one, so in an item 100 wide columns 1, 50 and 98 are compared with cell
        // column 1.
        const int cellColumn = column == 0 ? 0 : column == width - 1 ? 2 : 1;
        // Once a pixel differs, result turns false and the remaining loops do nothing. The first
        // difference is thus the one reported, and the DCs below are still released.
        for (int y = 0; y < copy.rows && result; ++y) {
            const COLORREF expected = PixelAt(cell, cellColumn, y);
            const COLORREF actual = PixelAt(dc, rect.left + column, y);
            if (actual != expected)
                result = ::testing::AssertionFailure()
                         << "item " << index << " at (" << rect.left + column << ", " << y
                         << ") of the " << (copy.inWindowDC ? "window" : "client") << " DC is "
                         << Hex(actual) << ", cell " << cellX << " stretched to "
                         << copy.stretchedTo << " gives " << Hex(expected);
        }
    }
    ReleaseDC(header, dc);
    FreeMemoryDC(cell);
    return result;
}

::testing::AssertionResult ItemUntouched(HWND header, int index) {
    const RECT rect = ItemRectOf(header, index);
    const int width = rect.right - rect.left;
    HDC dc = GetDC(header);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    // Clear of the dividers: a press there makes the control draw its own track line.
    for (int column : {4, width / 2, width - 5})
        for (int y = 0; y < HeaderHeight && result; ++y)
            if (PixelAt(dc, rect.left + column, y) != Scribble)
                result = ::testing::AssertionFailure() << "item " << index << " was drawn at ("
                                                       << rect.left + column << ", " << y << ")";
    ReleaseDC(header, dc);
    return result;
}

::testing::AssertionResult BackgroundFrom(HWND header, int x) {
    HDC dc = GetDC(header);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    for (int column = x; column < HeaderWidth && result; ++column)
        for (int y = 0; y < HeaderHeight && result; ++y) {
            // Column 1 is the middle of the normal cell. Header and cell are both 20 rows high, so
            // rows are compared one to one without stretching.
            const COLORREF expected = PixelAt(HeaderItemAtlas, 1, y);
            const COLORREF actual = PixelAt(dc, column, y);
            if (actual != expected)
                result = ::testing::AssertionFailure()
                         << "background at (" << column << ", " << y << ") is " << Hex(actual)
                         << ", expected " << Hex(expected);
        }
    ReleaseDC(header, dc);
    return result;
}

POINT ScreenPoint(HWND window, int x, int y) {
    POINT point = {x, y};
    ClientToScreen(window, &point);
    return point;
}

void PutCursor(HWND window, int x, int y) {
    const POINT point = ScreenPoint(window, x, y);
    SetCursorPos(point.x, point.y);
}

// The casts keep the low 16 bits, so negative coordinates survive: -5 is stored as 0xFFFB and
// GET_X_LPARAM reads it back as -5.
LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

void HeaderTest::SetUp() {
    testing_support::RegisterForeignClass("msvb_lib_header", "SysHeader32");
    form = testing_support::CreateTestForm(400, 120);
    header = testing_support::CreateChild(form, GetParam(), HDS_BUTTONS | HDS_HORZ | headerStyle,
                                          HeaderX, HeaderY, HeaderWidth, HeaderHeight);
    ASSERT_NE(header, nullptr);
    RECT outer, inner;
    GetWindowRect(header, &outer);
    GetClientRect(header, &inner);
    // Adds the frame's thickness to the wanted size. With a one-pixel border the 300 x 20 window
    // has a 298 x 18 client area, so it grows to 302 x 22 and the client area becomes 300 x 20.
    SetWindowPos(header, nullptr, 0, 0, HeaderWidth + (outer.right - outer.left) - inner.right,
                 HeaderHeight + (outer.bottom - outer.top) - inner.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(header, &inner);
    ASSERT_EQ(inner.right, HeaderWidth);
    ASSERT_EQ(inner.bottom, HeaderHeight);
    PutCursor(form, 380, 110); // away from the header
    // Lets the mouse messages caused by moving the pointer pass before the test sends its own.
    testing_support::PumpMessages(50);
}

void HeaderTest::TearDown() {
    // TearDown also runs after a failed assertion in SetUp, so the form may be missing.
    if (form) {
        RemoveSkin(form);
        DestroyWindow(form);
    }
    testing_support::PumpMessages();
    EXPECT_EQ(AttachedWindowCount, 0);
}

void HeaderTest::AddThreeItems() {
    InsertItem(header, 100);
    InsertItem(header, 80);
    InsertItem(header, 60);
}

// Kept apart from SetUp so that a test can insert items before or after the header is attached.
void HeaderTest::Skin() {
    ApplySkin(form);
    testing_support::PumpMessages(50);
}

LRESULT HeaderTest::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageA(header, message, wParam, lParam);
}

} // namespace header_tests
