// A skinned form with one real header control (the platform's "SysHeader32", or the other
// runtime's "msvb_lib_header" registered over it), and reads of what its items show.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace header_tests {

// Where each look sits in the header atlas.
constexpr int NormalCell = 0;
constexpr int HotCell = 3;
constexpr int PressedCell = 6;

constexpr int HeaderX = 10, HeaderY = 10, HeaderWidth = 300, HeaderHeight = 20;
// Painted over an item to see whether the engine draws it again.
constexpr COLORREF Scribble = 0x123456;

LONG Prop(HWND window, const char* key);
RECT ItemRectOf(HWND header, int index);
void InsertItem(HWND header, int width, const std::string& text = "");

// Paints Scribble over the items, straight into the header's window.
void ScribbleOver(HWND header, std::initializer_list<int> items);
// The whole-header paint, through the real WM_PAINT of an invalidated header.
void RepaintHeader(HWND header);

// How an item's cell reaches the screen: the height the cell is stretched to, how many of its
// rows are copied, and whether the item's client coordinates are taken in the client area or
// in the window DC (whose origin is the header's outer corner, a border width up and left).
struct CellCopy {
    int stretchedTo = HeaderHeight;
    int rows = HeaderHeight;
    bool inWindowDC = false;
};

// The item's columns read back, over the rows copied, against the atlas cell at cellX
// stretched as a nine-grid: its left and right columns, the columns next to them and, unless
// the item has a text there, its stretched middle column.
::testing::AssertionResult ItemShows(HWND header, int index, int cellX, bool hasText = false,
                                     CellCopy copy = {});
// The scribble is still there inside the item: nothing has drawn the item since.
::testing::AssertionResult ItemUntouched(HWND header, int index);
// Every column from x to the header's right edge shows the background column of the atlas.
::testing::AssertionResult BackgroundFrom(HWND header, int x);

// Screen point of a client point of the window.
POINT ScreenPoint(HWND window, int x, int y);
// Moves the pointer there. The platform's own mouse messages for it wait in the queue, so
// that only the messages a test sends reach the header until it pumps.
void PutCursor(HWND window, int x, int y);

LPARAM At(int x, int y);

// A form with a header of the class given, items of widths 100, 80 and 60 (edges at 0, 100,
// 180, 240; background right of 240), skinned, with the pointer away from the header. Whatever
// frame `headerStyle` gives it, the header's client area is HeaderWidth x HeaderHeight.
class HeaderTest : public ::testing::TestWithParam<const char*> {
  protected:
    explicit HeaderTest(DWORD headerStyle = 0) : headerStyle(headerStyle) {}
    void SetUp() override;
    void TearDown() override;
    // Adds the three items; tests of other layouts insert their own.
    void AddThreeItems();
    // Attaches the form (and the header) and lets the first paints pass.
    void Skin();
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam);

    const DWORD headerStyle;
    HWND form = nullptr;
    HWND header = nullptr;
};

} // namespace header_tests
