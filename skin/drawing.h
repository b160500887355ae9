// Drawing primitives: memory DCs, nine-grid and colour-keyed copies, rectangle and text helpers.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// A window's screen rectangle, frame included, with its width and height.
struct WindowBounds {
    LONG Left;
    LONG Top;
    LONG Right;
    LONG Bottom;
    LONG Width;
    LONG Height;
};

// A memory DC compatible with the display, holding a display-compatible bitmap of the size.
// 0 on failure. The DC owns the bitmap: free it with FreeMemoryDC.
HDC CreateMemoryDC(int width, int height);
// Deletes a memory DC, then the bitmap that was selected into it.
void FreeMemoryDC(HDC memoryDC);

// Nine-grid copy: corners 1:1, edges stretched along their length, centre both ways.
// Opaque without a key; with a key, pixels of that colour stay transparent after stretching.
// 0 when a size is 0; else, without a key, the final copy's result, so 0 also when its work
// surface could not be made; with a key, 1.
LONG BlitNineGrid(HDC destDC, int destX, int destY, int destWidth, int destHeight, HDC sourceDC,
                  int sourceX, int sourceY, int sourceWidth, int sourceHeight, int leftMargin,
                  int topMargin, int rightMargin, int bottomMargin,
                  std::optional<double> colorKey = std::nullopt);

// Copies width x height pixels, leaving out every pixel of the key colour (an OLE colour).
// palette 0: a halftone palette is made and freed for this call.
void BlitColorKeyed(HDC destDC, int x, int y, int width, int height, HDC sourceDC, int sourceX,
                    int sourceY, COLORREF key, HPALETTE palette);

BOOL GetWindowBounds(HWND window, WindowBounds& bounds);
// The window's text in the ANSI code page.
std::string ReadWindowText(HWND window);

// The rectangle routines take x, y, width and height.
int DrawTextInRect(HDC dc, const std::string& text, int x, int y, int width, int height,
                   UINT format);
int FillSolidRect(HDC dc, int x, int y, int width, int height, COLORREF color);
int FrameSolidRect(HDC dc, int x, int y, int width, int height, COLORREF color);
BOOL DrawFocusBox(HDC dc, int x, int y, int width, int height);

// The format every caption and header text is drawn with:
// DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS.
constexpr UINT CaptionFormat = 0x8025;

// Halving in centring arithmetic: floating point, rounded to the nearest, halves to even.
int RoundHalfEven(double value);
