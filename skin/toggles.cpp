/*
 * Paints the marks of check boxes and option buttons at the left edge of the window, centred in
 * its height, over whatever the control drew itself. A paint call first compares the new state
 * with the one stored on the window, then asks the control for its check mark and picks the atlas
 * cells from state, enabling and check. The sweep after a button release goes through the same
 * painters, but forces them.
 */
#include "skin/toggles.h"

#include "skin/atlases.h"
#include "skin/colors.h"
#include "skin/drawing.h"
#include "skin/properties.h"

namespace {

// Skips an unchanged state unless forced; otherwise stores the new one.
bool TakeNewState(HWND window, LONG state, bool force) {
    // A forced call stores the state as well, so the next unforced call with that state paints
    // nothing.
    if (GetSkinLong(window, PropOldState) == state && !force) return false;
    SetSkinProp(window, PropOldState, state);
    return true;
}

LRESULT CheckState(HWND window) { return SendMessageA(window, BM_GETCHECK, 0, 0); }

} // namespace

LONG PaintCheckBox(HWND window, LONG state, bool force) {
    if (!TakeNewState(window, state, force)) return 0;
    const int MW = GetSystemMetrics(SM_CXMENUCHECK), MH = GetSystemMetrics(SM_CYMENUCHECK);
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    const LRESULT check = CheckState(window);

    // The mark is composed off screen and copied in one blit, so its background, frame and glyph
    // do not appear one after another.
    HDC box = CreateMemoryDC(MW, MH);
    HDC dc = GetWindowDC(window);
    FillSolidRect(box, 0, 0, MW, MH, White);
    const bool enabled = IsWindowEnabled(window) != 0;
    if (enabled) {
        FrameSolidRect(box, 0, 0, MW, MH, state == StatePressed ? FrameColorPressed : FrameColor);
        if (state == StateHot)
            StretchBlt(box, 1, 1, MW - 2, MH - 2, OptionCircleAtlas, 1, 17, 11, 5, SRCCOPY);
        else if (state == StatePressed)
            StretchBlt(box, 1, 1, MW - 2, MH - 2, OptionCircleAtlas, 1, 30, 11, 5, SRCCOPY);
    } else {
        FrameSolidRect(box, 0, 0, MW, MH, FrameColorDisabled);
    }
    const int disabledShift = enabled ? 0 : 9; // disabled glyphs lie 9 px to the right
    // The glyph is centred in the cell: in a 13 by 13 cell the 9 by 8 check mark has offsets 2 and
    // 2.5 before rounding.
    if (check == BST_CHECKED)
        BlitColorKeyed(box, RoundHalfEven((MW - 9) / 2.0), RoundHalfEven((MH - 8) / 2.0), 9, 8,
                       CheckGlyphAtlas, disabledShift, 0, ColorKey, nullptr);
    else if (check == BST_INDETERMINATE)
        BlitColorKeyed(box, RoundHalfEven((MW - 7) / 2.0), RoundHalfEven((MH - 7) / 2.0), 7, 7,
                       CheckGlyphAtlas, 1 + disabledShift, 9, ColorKey, nullptr);

    BitBlt(dc, 0, RoundHalfEven((bounds.Height - MH) / 2.0), MW, MH, box, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    FreeMemoryDC(box);
    return 1;
}

LONG PaintOptionButton(HWND window, LONG state, bool force) {
    if (!TakeNewState(window, state, force)) return 0;
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    const int MW = GetSystemMetrics(SM_CXMENUCHECK), MH = GetSystemMetrics(SM_CYMENUCHECK);
    const int T = RoundHalfEven((bounds.Height - MH) / 2.0);
    const LRESULT check = CheckState(window);
    HDC dc = GetWindowDC(window);

    const bool enabled = IsWindowEnabled(window) != 0;
    // Enabled cells are stacked by state, 13 px each, so state 1 starts at 13; the disabled cell
    // is the fourth, at 3 * 13 = 39.
    const int cellY = enabled ? 13 * state : 39;
    BlitNineGrid(dc, 0, T, MW, MH, OptionCircleAtlas, 0, cellY, 13, 13, 5, 5, 5, 5, ColorKey);
    if (check == BST_CHECKED)
        BlitColorKeyed(dc, RoundHalfEven((MW - 5) / 2.0), RoundHalfEven(T + (MH - 5) / 2.0), 5, 5,
                       CheckGlyphAtlas, enabled ? 2 : 11, 18, ColorKey, nullptr);
    ReleaseDC(window, dc);
    return 1;
}

LONG PaintToggle(HWND window, ClassFamily family, LONG state, bool force) {
    return family == ClassFamily::CheckBox ? PaintCheckBox(window, state, force)
                                           : PaintOptionButton(window, state, force);
}

// Forced, because a click on one option button can clear the mark of another whose stored state
// has not changed. It returns TRUE for skipped windows too, since FALSE would end the enumeration.
BOOL CALLBACK RefreshToggleProc(HWND window, LPARAM) {
    if (!IsAttached(window)) return TRUE;
    const ClassFamily family =
        ClassifyWindow(window, {ClassFamily::CheckBox, ClassFamily::OptionButton});
    if (family != ClassFamily::None) PaintToggle(window, family, StateNormal, true);
    return TRUE;
}

void RefreshTogglesAfterRelease(HWND window) {
    HWND parent = GetParent(window);
    EnumChildWindows(parent ? parent : window, RefreshToggleProc, 0);
}
