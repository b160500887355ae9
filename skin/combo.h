// Combo boxes and drive lists: a flat frame and a drop-down button of the skin's own.
#pragma once

#include <windows.h>

#include "skin/classes.h"

// The combo box's drop-down list window (GetComboBoxInfo), or 0.
HWND DropDownListOf(HWND combo);

// Paints the drop-down button in `state` onto dc (0: the window DC, fetched and released
// here). While the list is dropped down the state becomes 2, written back to the caller.
// Skips a state already stored in "OLDSTATE" unless forced; draws nothing without a button.
void PaintComboButton(HWND window, HDC dc, LONG& state, bool force);

// A combo box with an edit field (style bit 0 clear); a drive list never is.
bool IsEditableCombo(HWND window, ClassFamily family);
// The button's columns, from one row below its top row down to its bottom row; x and y are
// a mouse message's client coordinates compared with the window's size as they come.
bool IsInArrowZone(HWND window, LPARAM position);

// The branches, each run after the message has been passed on (family Combo or DriveList).
void ComboMouseMove(HWND window, ClassFamily family, WPARAM keys, LPARAM position);
void ComboLButtonDown(HWND window, ClassFamily family, LPARAM position);
void ComboLButtonUp(HWND window);
void ComboMouseLeave(HWND window);
void ComboWindowPosChanging(HWND window);
// Frames and button over the control's own painting.
void PaintComboFrames(HWND window);
// The whole WM_PAINT of an editable combo box, in place of the previous procedure's.
LRESULT PaintEditableCombo(HWND window);
