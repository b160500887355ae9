#include "tests/header/header_fixture.h"

#include <commctrl.h>

#include "skin/atlases.h"
#include "skin/engine_state.h"
#include "skin/skin.h"
#include "tests/support/test_windows.h"
#include "tests/support/windows.h"

#include <vector>

using testing_support::PixelAt;

namespace header_tests {

LONG Prop(HWND window, const char* key) {
    return static_cast<LONG>(reinterpret_cast<LONG_PTR>(GetPropA(window, key)));
}

RECT ItemRectOf(HWND header, int index) {
    RECT rect = {0, 0, 0, 0};
    SendMessageA(header, HDM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

void InsertItem(HWND header, int width, const std::string& text) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    HDITEMA item = {};
    item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
    item.cxy = width;
    item.pszText = buffer.data();
    item.fmt = HDF_STRING | HDF_CENTER;
    const LRESULT count = SendMessageA(header, HDM_GETITEMCOUNT, 0, 0);
    SendMessageA(header, HDM_INSERTITEMA, count, reinterpret_cast<LPARAM>(&item));
}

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
    UpdateWindow(header);
}

namespace {

// The columns of an item that the checks read: both edges and next to them, and the
// stretched middle where no text covers it.
std::vector<int> CheckedColumns(const RECT& rect, bool withMiddle) {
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

::testing::AssertionResult ItemShows(HWND header, int index, int cellX, bool hasText) {
    const RECT rect = ItemRectOf(header, index);
    const int width = rect.right - rect.left;
    if (width < 3) return ::testing::AssertionFailure() << "item " << index << " has no width";
    HDC dc = GetDC(header);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    for (int column : CheckedColumns(rect, !hasText)) {
        const int cellColumn = column == 0 ? 0 : column == width - 1 ? 2 : 1;
        for (int y = 0; y < HeaderHeight && result; ++y) {
            const COLORREF expected = PixelAt(HeaderItemAtlas, cellX + cellColumn, y);
            const COLORREF actual = PixelAt(dc, rect.left + column, y);
            if (actual != expected)
                result = ::testing::AssertionFailure()
                         << "item " << index << " at (" << rect.left + column << ", " << y
                         << ") is " << Hex(actual) << ", cell " << cellX << " gives "
                         << Hex(expected);
        }
    }
    ReleaseDC(header, dc);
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

LPARAM At(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

void HeaderTest::SetUp() {
    testing_support::RegisterForeignClass("msvb_lib_header", "SysHeader32");
    form = testing_support::CreateTestForm(400, 120);
    header = testing_support::CreateChild(form, GetParam(), HDS_BUTTONS | HDS_HORZ, HeaderX,
                                          HeaderY, HeaderWidth, HeaderHeight);
    ASSERT_NE(header, nullptr);
    PutCursor(form, 380, 110); // away from the header
    testing_support::PumpMessages(50);
}

void HeaderTest::TearDown() {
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

void HeaderTest::Skin() {
    ApplySkin(form);
    testing_support::PumpMessages(50);
}

LRESULT HeaderTest::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageA(header, message, wParam, lParam);
}

} // namespace header_tests
