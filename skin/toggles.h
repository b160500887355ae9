// Check boxes and option buttons of the form runtime: the skin's glyph over their own painting.
#pragma once

#include <windows.h>

#include "skin/classes.h"

// Both store state in "OLDSTATE" and skip an unchanged state unless forced; 1 when painted.
LONG PaintCheckBox(HWND window, LONG state, bool force);
LONG PaintOptionButton(HWND window, LONG state, bool force);

// Paints the glyph of a check box or option button (family CheckBox or OptionButton).
LONG PaintToggle(HWND window, ClassFamily family, LONG state, bool force);

// The repaint sweep after a left-button release: every attached check box and option button
// among the descendants of the window's parent (or owner; the window itself without one).
void RefreshTogglesAfterRelease(HWND window);
BOOL CALLBACK RefreshToggleProc(HWND window, LPARAM value);
