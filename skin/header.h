// Header controls: items drawn from the header atlas, with a hot and a pressed item.
// The header keeps only the two indices ("HMINDEX", "HDINDEX"); the items' own state is
// never stored.
#pragma once

#include <windows.h>

#include <string>

// Draws item `index` in `state` (1 hot, 2 pressed, anything else normal) at the item's client
// position in dc, or in the header's window DC when dc is 0. Index < 0 draws nothing.
// Stores nothing; the result is always 0.
LONG PaintHeaderItem(HWND window, HDC dc, LONG index, LONG state);

// The item under client x (both edges inclusive, so a shared edge belongs to the lower
// index), or -1.
LONG HeaderHitTest(HWND window, LONG x);

// The item's text as the control copies it: at most HeaderTextBytes bytes.
std::string ReadHeaderItemText(HWND window, LONG index);
constexpr int HeaderTextBytes = 255;

// The whole WM_PAINT of a header, in place of the previous procedure's; answers 0.
LRESULT HeaderPaint(HWND window);

// The work after the message has been passed on. x is the message's client x.
void HeaderPress(HWND window, LONG x); // left button down or double click
void HeaderMouseMove(HWND window, WPARAM keys, LONG x);
void HeaderRelease(HWND window);
void HeaderMouseLeave(HWND window);
