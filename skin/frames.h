// Progress bars, framed lists, grids and client edges: windows painted without a state of their
// own. Each painter runs inside the WM_PAINT or WM_NCPAINT branch of its family.
#pragma once

#include <windows.h>

// The position that stands for a full bar, whatever range the control has.
constexpr LONG ProgressDivisor = 30000;

// Half the difference of window and client size, rounded halves to even; with WS_VSCROLL the
// scroll bar's width (and the horizontal scroll bar's height) is taken off first. Returns 1.
LONG GetBorderThickness(HWND window, LONG& bx, LONG& by);

// PBM_GETPOS divided by ProgressDivisor in double precision, kept in single precision.
float ProgressFraction(HWND window);

// WM_PAINT of a progress bar, in place of the control's own: the client area; answers 0.
LRESULT PaintProgressBar(HWND window);
// WM_NCPAINT of a progress bar, in place of the control's own: the whole window; answers 0.
LRESULT PaintProgressBarWindow(HWND window);

// After the list's own painting: a two-pixel flat frame over its outermost pixels.
void PaintFramedList(HWND window);
// After the grid's own painting: a one-pixel frame, only when it has WS_BORDER.
void PaintGridFrame(HWND window);
// After the window's own non-client painting: with WS_EX_CLIENTEDGE, a one-pixel frame and
// rings in the client DC's background colour over the sunken edge.
void PaintClientEdge(HWND window);
