/*
 * Paints a flat frame and a drop-down button for combo boxes and drive lists. The mouse handlers
 * work out a state and pass it through PaintState to PaintComboButton, which skips the work when
 * PropOldState already holds that state, so repeated mouse moves do not repaint. The two paint
 * functions start from the stored state and force the button, because they have just drawn over
 * its area. An open list overrides the requested state with StatePressed.
 */
#include "skin/combo.h"

#include "skin/atlases.h"
#include "skin/colors.h"
#include "skin/drawing.h"
#include "skin/messages.h"
#include "skin/properties.h"

namespace {

constexpr LONG TypeBitSimple = 1;   // set for CBS_SIMPLE and CBS_DROPDOWNLIST
constexpr LONG TypeBitDropDown = 2; // set for CBS_DROPDOWN and CBS_DROPDOWNLIST: has a button

LONG WindowStyle(HWND window) { return GetWindowLongA(window, GWL_STYLE); }

// The scroll bar width, read anew: the button is one pixel wider.
int ScrollBarWidth() { return GetSystemMetrics(SM_CXVSCROLL); }

// The state is a copy here, so what PaintComboButton writes back goes no further.
void PaintState(HWND window, LONG state) { PaintComboButton(window, nullptr, state, false); }

COLORREF OuterFrameColor(HWND window) {
    return IsWindowEnabled(window) ? FrameColor : FrameColorDisabled;
}

} // namespace

HWND DropDownListOf(HWND combo) {
    COMBOBOXINFO info = {};
    // GetComboBoxInfo fails unless the size is filled in beforehand.
    info.cbSize = sizeof info;
    return GetComboBoxInfo(combo, &info) ? info.hwndList : nullptr;
}

void PaintComboButton(HWND window, HDC dc, LONG& state, bool force) {
    const bool dropped = SendMessageA(window, CB_GETDROPPEDSTATE, 0, 0) != 0;
    const LONG stored = GetSkinLong(window, PropOldState);
    // Comes before the comparison, so that a mouse leaving while the list is open does not reset
    // the button.
    if (dropped) state = StatePressed;
    if (stored == state && !force) return;
    if (!(WindowStyle(window) & TypeBitDropDown)) return; // a simple combo box has no button
    SetSkinProp(window, PropOldState, state);

    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    // With a 17 pixel scroll bar and a width of 100, BW is 18 and the button covers columns 81 to
    // 98. Column 99 and the top and bottom rows are left to the outer frame.
    const int BW = ScrollBarWidth() + 1, BH = bounds.Height - 2;
    HDC button = CreateMemoryDC(BW, BH);
    if (state == StateHot || state == StatePressed)
        BlitNineGrid(button, 0, 0, BW, BH, ComboButtonAtlas, state == StateHot ? 0 : 4, 0, 4, 18, 2,
                     1, 1, 1);
    else
        FillSolidRect(button, 0, 0, BW, BH, White);
    const int arrowY = IsWindowEnabled(window) ? 0 : 4;
    // The arrow is 4 high and BH - 4 equals bounds.Height - 6, so it is centred in the button. A
    // BW of 18 gives 5.5, rounded to 6; a height of 23 gives 8.5, rounded to 8.
    BlitColorKeyed(button, RoundHalfEven((BW - 7) / 2.0), RoundHalfEven((bounds.Height - 6) / 2.0),
                   7, 4, ComboButtonAtlas, 8, arrowY, ColorKey, nullptr);

    HDC target = dc ? dc : GetWindowDC(window);
    BitBlt(target, bounds.Width - BW - 1, 1, BW, BH, button, 0, 0, SRCCOPY);
    FreeMemoryDC(button);
    if (!dc) ReleaseDC(window, target);
}

bool IsEditableCombo(HWND window, ClassFamily family) {
    // Among the three types only CBS_DROPDOWN (2) has this bit clear; CBS_SIMPLE is 1 and
    // CBS_DROPDOWNLIST is 3.
    return family == ClassFamily::Combo && !(WindowStyle(window) & TypeBitSimple);
}

bool IsInArrowZone(HWND window, LPARAM position) {
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    const LONG x = LowWord(static_cast<LONG>(position)), y = HighWord(static_cast<LONG>(position));
    const LONG W = bounds.Width, H = bounds.Height;
    // A width of 100 and a 17 pixel scroll bar give 81 to 98, the same columns that
    // PaintComboButton fills.
    return W - ScrollBarWidth() - 2 <= x && x <= W - 2 && 2 <= y && y <= H - 2;
}

void ComboMouseMove(HWND window, ClassFamily family, WPARAM keys, LPARAM position) {
    const LONG held = (keys & MK_LBUTTON) ? StatePressed : StateHot;
    if (IsEditableCombo(window, family))
        PaintState(window, IsInArrowZone(window, position) ? held : StateNormal);
    else
        PaintState(window, held);
}

void ComboLButtonDown(HWND window, ClassFamily family, LPARAM position) {
    // An editable combo box is pressed only on its button; elsewhere the edit field has it.
    if (!IsEditableCombo(window, family) || IsInArrowZone(window, position))
        PaintState(window, StatePressed);
}

void ComboLButtonUp(HWND window) {
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    // The edit field is a child window with its own handle, so a release over it gives
    // StateNormal.
    PaintState(window, WindowFromPoint(cursor) == window ? StateHot : StateNormal);
}

void ComboMouseLeave(HWND window) { PaintState(window, StateNormal); }

void ComboWindowPosChanging(HWND window) { PaintState(window, StateNormal); }

void PaintComboFrames(HWND window) {
    LONG state = GetSkinLong(window, PropOldState);
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    HDC dc = GetWindowDC(window);
    FrameSolidRect(dc, 0, 0, bounds.Width, bounds.Height, OuterFrameColor(window));
    FrameSolidRect(dc, 1, 1, bounds.Width - 2, bounds.Height - 2, White);
    // Follows the frames because the white one runs through the button's top, right and bottom
    // edges.
    PaintComboButton(window, dc, state, true);
    ReleaseDC(window, dc);
}

LRESULT PaintEditableCombo(HWND window) {
    LONG state = GetSkinLong(window, PropOldState);
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    FillSolidRect(dc, 0, 0, bounds.Width, bounds.Height, White);
    FrameSolidRect(dc, 0, 0, bounds.Width, bounds.Height, OuterFrameColor(window));
    PaintComboButton(window, dc, state, true);
    EndPaint(window, &paint);
    return 0;
}
