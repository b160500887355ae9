/*
 * Paints a header control off screen and keeps its look in step with the mouse through two window
 * properties, the hot and the pressed index. A full paint reads both and draws all the items; the
 * mouse functions update them and repaint just the items concerned, straight to the window. In
 * both properties -1 stands for no item, because a missing property reads as 0, which is the first
 * item. Item count, rectangles and texts are asked of the control each time, so changed columns
 * need no update here.
 */
#include "skin/header.h"

#include <commctrl.h>

#include "skin/atlases.h"
#include "skin/drawing.h"
#include "skin/properties.h"

namespace {

// The header atlas: three 3 x 20 cells side by side, drawn as nine-grids with margins 1.
constexpr int CellWidth = 3;
constexpr int CellHeight = 20;
constexpr int CellMargin = 1;
constexpr int BackgroundColumn = 1; // the normal cell's middle column

LONG ItemCount(HWND window) {
    return static_cast<LONG>(SendMessageA(window, HDM_GETITEMCOUNT, 0, 0));
}

// A failed request leaves the rectangle empty, so nothing visible is drawn for it.
RECT ItemRect(HWND window, LONG index) {
    RECT rect = {0, 0, 0, 0};
    SendMessageA(window, HDM_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&rect));
    return rect;
}

// Hot starts at x 3 and pressed at x 6; any other state, StateDisabled included, falls back to the
// normal cell at 0.
int CellX(LONG state) {
    if (state == StateHot) return CellWidth;
    if (state == StatePressed) return 2 * CellWidth;
    return 0;
}

// With margins of 1, an item of 100 x 24 keeps its four corner pixels, and the cell's 1 x 18
// centre is stretched to 98 x 22.
void BlitItemCell(HDC dc, int x, int width, int height, LONG state) {
    BlitNineGrid(dc, x, 0, width, height, HeaderItemAtlas, CellX(state), 0, CellWidth, CellHeight,
                 CellMargin, CellMargin, CellMargin, CellMargin);
}

// Item texts are drawn in the control's own font, over the cell.
void PrepareItemText(HWND window, HDC dc) {
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
}

} // namespace

LONG HeaderHitTest(HWND window, LONG x) {
    const LONG count = ItemCount(window);
    for (LONG i = 0; i < count; ++i) {
        const RECT rect = ItemRect(window, i);
        // With items at 0 to 100 and 100 to 180, x = 100 gives item 0 and x = 101 gives item 1.
        if (rect.left <= x && x <= rect.right) return i;
    }
    return -1;
}

std::string ReadHeaderItemText(HWND window, LONG index) {
    // Room for the terminator that the control writes after a text cut to the maximum.
    char buffer[HeaderTextBytes + 1] = {};
    HDITEMA item = {};
    item.mask = HDI_TEXT;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    SendMessageA(window, HDM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    std::string text;
    for (char c : buffer)
        if (c != '\0') text += c;
    return text;
}

LONG PaintHeaderItem(HWND window, HDC dc, LONG index, LONG state) {
    if (index < 0) return 0;
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    const int height = bounds.Height;
    const RECT rect = ItemRect(window, index);
    const int itemWidth = rect.right - rect.left;
    const int itemHeight = rect.bottom - rect.top;

    HDC item = CreateMemoryDC(itemWidth, height);
    PrepareItemText(window, item);
    BlitItemCell(item, 0, itemWidth, height, state);
    const std::string text = ReadHeaderItemText(window, index);
    if (!text.empty()) DrawTextInRect(item, text, 0, 0, itemWidth, height, CaptionFormat);

    HDC target = dc ? dc : GetWindowDC(window);
    BitBlt(target, rect.left, 0, itemWidth, itemHeight, item, 0, 0, SRCCOPY);
    if (!dc) ReleaseDC(window, target);
    FreeMemoryDC(item);
    return 0;
}

LRESULT HeaderPaint(HWND window) {
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    const int width = bounds.Width, height = bounds.Height;

    // Composed off screen, so the header reaches the screen in one copy.
    HDC whole = CreateMemoryDC(width, height);
    // One atlas column is stretched over the full width first, so the space beyond the last item
    // looks like an empty normal cell.
    StretchBlt(whole, 0, 0, width, height, HeaderItemAtlas, BackgroundColumn, 0, 1, CellHeight,
               SRCCOPY);
    const LONG count = ItemCount(window);
    if (count > 0) {
        const LONG pressed = GetSkinLong(window, PropHdIndex);
        const LONG hot = GetSkinLong(window, PropHmIndex);
        for (LONG i = 0; i < count; ++i) {
            const RECT rect = ItemRect(window, i);
            const std::string text = ReadHeaderItemText(window, i);
            // Pressed is tested first, so an item that is both hot and pressed shows as pressed.
            const LONG state = i == pressed ? StatePressed : i == hot ? StateHot : StateNormal;
            BlitItemCell(whole, rect.left, rect.right - rect.left, height, state);
            if (!text.empty()) {
                PrepareItemText(window, whole);
                DrawTextInRect(whole, text, rect.left, 0, rect.right - rect.left, rect.bottom,
                               CaptionFormat);
            }
        }
    }

    PAINTSTRUCT paint;
    // BeginPaint validates the update region. As the previous procedure never runs for this
    // message, WM_PAINT would keep coming without it.
    HDC dc = BeginPaint(window, &paint);
    BitBlt(dc, 0, 0, width, height, whole, 0, 0, SRCCOPY);
    EndPaint(window, &paint);
    FreeMemoryDC(whole);
    return 0;
}

void HeaderPress(HWND window, LONG x) {
    if (ItemCount(window) <= 0) return;
    const LONG hit = HeaderHitTest(window, x);
    SetSkinProp(window, PropHdIndex, hit);
    if (hit >= 0) PaintHeaderItem(window, nullptr, hit, StatePressed);
}

void HeaderMouseMove(HWND window, WPARAM keys, LONG x) {
    const LONG count = ItemCount(window);
    const LONG hot = GetSkinLong(window, PropHmIndex);
    const LONG hit = count > 0 ? HeaderHitTest(window, x) : -1;
    const LONG pressed = GetSkinLong(window, PropHdIndex);
    if (hit == hot) return;

    // Moving from item 0 to item 1 with no button held paints 0 normal, stores 1 and paints 1 hot.
    // With the button held on item 1, both hot and pressed, moving to item 2 paints nothing, so
    // item 1 keeps its pressed look.
    if (hot >= 0 && hot != pressed) PaintHeaderItem(window, nullptr, hot, StateNormal);
    if (keys & MK_LBUTTON) {
        // While the button is held the hot item stays; only the pressed one may show again.
        if (hit == pressed) PaintHeaderItem(window, nullptr, hit, StatePressed);
        return;
    }
    SetSkinProp(window, PropHmIndex, hit);
    if (hit >= 0) PaintHeaderItem(window, nullptr, hit, StateHot);
}

void HeaderRelease(HWND window) {
    const LONG pressed = GetSkinLong(window, PropHdIndex);
    // The index is read before it is cleared, as the repaint below still needs it.
    SetSkinProp(window, PropHdIndex, -1);
    if (pressed < 0) return;
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    const bool overHeader = WindowFromPoint(cursor) == window;
    PaintHeaderItem(window, nullptr, pressed, overHeader ? StateHot : StateNormal);
}

void HeaderMouseLeave(HWND window) {
    // The pressed item is not repainted here; the next WM_PAINT draws it normal.
    const LONG hot = GetSkinLong(window, PropHmIndex);
    SetSkinProp(window, PropHdIndex, -1);
    SetSkinProp(window, PropHmIndex, -1);
    if (hot >= 0) PaintHeaderItem(window, nullptr, hot, StateNormal);
}
