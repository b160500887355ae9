/*
 * GDI helpers that keep no state between calls. BlitNineGrid builds a scaled picture off screen
 * and BlitColorKeyed copies one while leaving out a key colour; the first hands its result to the
 * second when a key is given. A DC from CreateMemoryDC carries its own bitmap and has to be
 * released with FreeMemoryDC, which frees both. The smaller helpers take a position and a size and
 * turn them into a RECT, whose right and bottom edges are exclusive, so no pixel is added or taken
 * off.
 */
#include "skin/drawing.h"

#include <olectl.h>

#include <cmath>
#include <vector>

namespace {

HDC CreateDisplayDC() { return CreateDCA("DISPLAY", "", "", nullptr); }

// A key given as a number, as the 32 bits of an OLE colour: to the nearest (halves to even),
// then modulo 2^32, so that a system colour 0x800000nn keeps its value.
COLORREF KeyAsColor(double key) {
    // A colour that arrives as a negative number is brought back into range: -2147483643 plus 2^32
    // is 0x80000005.
    double bits = std::fmod(std::nearbyint(key), 4294967296.0);
    if (bits < 0) bits += 4294967296.0;
    return static_cast<COLORREF>(bits);
}

} // namespace

// Relies on the default rounding mode of the floating-point environment: 5.5 gives 6 and 6.5 gives
// 6.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

HDC CreateMemoryDC(int width, int height) {
    HDC display = CreateDisplayDC();
    if (!display) return nullptr;
    HDC memory = CreateCompatibleDC(display);
    if (!memory) {
        DeleteDC(display);
        return nullptr;
    }
    // Compatible with the display DC, not the memory DC, which would give a one-bit bitmap.
    HBITMAP bitmap = CreateCompatibleBitmap(display, width, height);
    if (!bitmap) {
        DeleteDC(memory);
        DeleteDC(display);
        return nullptr;
    }
    SelectObject(memory, bitmap);
    // The bitmap does not depend on the display DC once it has been made.
    DeleteDC(display);
    return memory;
}

void FreeMemoryDC(HDC memoryDC) {
    // Fetched while the DC still exists, and deleted after it because a selected bitmap cannot be.
    // This frees whatever bitmap is selected now, so callers must leave the original one in place.
    HGDIOBJ bitmap = GetCurrentObject(memoryDC, OBJ_BITMAP);
    DeleteDC(memoryDC);
    DeleteObject(bitmap);
}

LONG BlitNineGrid(HDC destDC, int destX, int destY, int dW, int dH, HDC sourceDC, int sX, int sY,
                  int sW, int sH, int L, int T, int R, int B, std::optional<double> colorKey) {
    // An empty source or destination draws nothing and gives 0.
    if (dW == 0 || dH == 0 || sW == 0 || sH == 0) return 0;
    HDC grid = CreateMemoryDC(dW, dH);
    if (L > 0 || T > 0 || R > 0 || B > 0) {
        // Corners are copied unscaled, side edges stretch in height only, top and bottom edges in
        // width only, and the centre both ways. A 7 by 21 cell with margins of 3 drawn at 100 by
        // 30 keeps its 3 by 3 corners, while the 1 by 15 centre grows to 94 by 24.
        if (L > 0 && T > 0) BitBlt(grid, 0, 0, L, T, sourceDC, sX, sY, SRCCOPY);
        if (R > 0 && T > 0) BitBlt(grid, dW - R, 0, R, T, sourceDC, sX + sW - R, sY, SRCCOPY);
        if (L > 0 && B > 0) BitBlt(grid, 0, dH - B, L, B, sourceDC, sX, sY + sH - B, SRCCOPY);
        if (R > 0 && B > 0)
            BitBlt(grid, dW - R, dH - B, R, B, sourceDC, sX + sW - R, sY + sH - B, SRCCOPY);
        if (L > 0)
            StretchBlt(grid, 0, T, L, dH - T - B, sourceDC, sX, sY + T, L, sH - T - B, SRCCOPY);
        if (R > 0)
            StretchBlt(grid, dW - R, T, R, dH - T - B, sourceDC, sX + sW - R, sY + T, R, sH - T - B,
                       SRCCOPY);
        if (T > 0)
            StretchBlt(grid, L, 0, dW - L - R, T, sourceDC, sX + L, sY, sW - L - R, T, SRCCOPY);
        if (B > 0)
            StretchBlt(grid, L, dH - B, dW - L - R, B, sourceDC, sX + L, sY + sH - B, sW - L - R, B,
                       SRCCOPY);
        StretchBlt(grid, L, T, dW - L - R, dH - T - B, sourceDC, sX + L, sY + T, sW - L - R,
                   sH - T - B, SRCCOPY);
    } else {
        // With margins of zero the whole source cell is scaled as one piece.
        StretchBlt(grid, 0, 0, dW, dH, sourceDC, sX + L, sY + T, sW - R, sH - B, SRCCOPY);
    }
    // Without a key the caller gets BitBlt's result, with one always 1.
    LONG result;
    if (!colorKey) {
        result = BitBlt(destDC, destX, destY, dW, dH, grid, 0, 0, SRCCOPY);
    } else {
        BlitColorKeyed(destDC, destX, destY, dW, dH, grid, 0, 0, KeyAsColor(*colorKey), nullptr);
        result = 1;
    }
    FreeMemoryDC(grid);
    return result;
}

void BlitColorKeyed(HDC destDC, int x, int y, int width, int height, HDC sourceDC, int sourceX,
                    int sourceY, COLORREF key, HPALETTE palette) {
    HDC display = CreateDisplayDC();
    HPALETTE ownPalette = palette ? nullptr : CreateHalftonePalette(display);
    HPALETTE usePalette = palette ? palette : ownPalette;

    COLORREF k = 0;
    // Turns a system colour index into the actual colour, since the comparison with pixels below
    // needs real RGB values.
    OleTranslateColor(key, usePalette, &k);
    k &= 0xFFFFFF; // OleTranslateColor with a palette sets the high byte

    // Background copy: what the destination shows now.
    HBITMAP backBitmap = CreateCompatibleBitmap(display, width, height);
    HDC back = CreateCompatibleDC(display);
    HGDIOBJ backOldBitmap = SelectObject(back, backBitmap);
    HPALETTE backOldPalette = SelectPalette(back, usePalette, TRUE);
    RealizePalette(back);
    BitBlt(back, 0, 0, width, height, destDC, x, y, SRCCOPY);

    HBITMAP sourceBitmap = CreateCompatibleBitmap(display, width, height);
    HBITMAP maskBitmap = CreateBitmap(width, height, 1, 1, nullptr);

    // Source copy, with the source DC's colours.
    HDC source = CreateCompatibleDC(display);
    HGDIOBJ sourceOldBitmap = SelectObject(source, sourceBitmap);
    HPALETTE sourceOldPalette = SelectPalette(source, usePalette, TRUE);
    RealizePalette(source);
    // A one-bit source takes its two colours from the DC it is copied into, so the caller's
    // colours are carried over first.
    SetBkColor(source, GetBkColor(sourceDC));
    SetTextColor(source, GetTextColor(sourceDC));
    BitBlt(source, 0, 0, width, height, sourceDC, sourceX, sourceY, SRCCOPY);

    HDC mask = CreateCompatibleDC(display);
    HGDIOBJ maskOldBitmap = SelectObject(mask, maskBitmap);

    // Key pixels become 1 in the mask, all others 0.
    SetBkColor(source, k);
    SetTextColor(source, 0xFFFFFF);
    BitBlt(mask, 0, 0, width, height, source, 0, 0, SRCCOPY);

    // Key pixels of the source copy become black.
    SetTextColor(source, 0);
    // When the one-bit mask is copied into a colour DC, 1 bits take the background colour and 0
    // bits the text colour. These settings turn key pixels white and the others black.
    SetBkColor(source, 0xFFFFFF);
    BitBlt(source, 0, 0, width, height, mask, 0, 0, 0x220326);

    // Non-key pixels of the background become black, then take the source's colour.
    BitBlt(back, 0, 0, width, height, mask, 0, 0, SRCAND);
    // At each pixel one of the two pictures is black, so the OR keeps the other: the background at
    // key pixels, the source elsewhere.
    BitBlt(back, 0, 0, width, height, source, 0, 0, SRCPAINT);
    // The destination is written once, with the finished picture, so no intermediate stage shows
    // on screen.
    BitBlt(destDC, x, y, width, height, back, 0, 0, SRCCOPY);

    // The old bitmap is selected back first, because GDI does not delete one that is still in a
    // DC.
    SelectObject(source, sourceOldBitmap);
    DeleteObject(sourceBitmap);
    SelectPalette(source, sourceOldPalette, TRUE);
    RealizePalette(source);
    DeleteDC(source);

    SelectObject(back, backOldBitmap);
    DeleteObject(backBitmap);
    SelectPalette(back, backOldPalette, FALSE);
    RealizePalette(back);
    DeleteDC(back);

    SelectObject(mask, maskOldBitmap);
    DeleteObject(maskBitmap);
    DeleteDC(mask);

    // Deleted only after both DCs have let go of it; a palette passed in stays with the caller.
    if (ownPalette) DeleteObject(ownPalette);
    DeleteDC(display);
}

BOOL GetWindowBounds(HWND window, WindowBounds& bounds) {
    // Starts at zero, so a window whose rectangle cannot be read gives a width and height of 0.
    RECT rect = {0, 0, 0, 0};
    BOOL result = GetWindowRect(window, &rect);
    bounds.Left = rect.left;
    bounds.Top = rect.top;
    bounds.Right = rect.right;
    bounds.Bottom = rect.bottom;
    bounds.Width = rect.right - rect.left;
    bounds.Height = rect.bottom - rect.top;
    return result;
}

std::string ReadWindowText(HWND window) {
    const int length = GetWindowTextLengthA(window);
    if (length <= 0) return std::string();
    // One byte more than the length, for the terminating null that GetWindowTextA writes.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(window, buffer.data(), length + 1);
    // Uses the count really copied, because the length reported earlier may be larger than the
    // text.
    return std::string(buffer.data(), copied > 0 ? static_cast<std::size_t>(copied) : 0);
}

int DrawTextInRect(HDC dc, const std::string& text, int x, int y, int width, int height,
                   UINT format) {
    RECT rect = {x, y, x + width, y + height};
    // With -1 the text is measured up to its terminating null.
    return DrawTextA(dc, text.c_str(), -1, &rect, format);
}

int FillSolidRect(HDC dc, int x, int y, int width, int height, COLORREF color) {
    RECT rect = {x, y, x + width, y + height};
    HBRUSH brush = CreateSolidBrush(color);
    int result = FillRect(dc, &rect, brush);
    DeleteObject(brush);
    return result;
}

int FrameSolidRect(HDC dc, int x, int y, int width, int height, COLORREF color) {
    RECT rect = {x, y, x + width, y + height};
    HBRUSH brush = CreateSolidBrush(color);
    // FrameRect draws a border one pixel thick inside the rectangle and leaves the interior alone.
    int result = FrameRect(dc, &rect, brush);
    DeleteObject(brush);
    return result;
}

BOOL DrawFocusBox(HDC dc, int x, int y, int width, int height) {
    RECT rect = {x, y, x + width, y + height};
    // DrawFocusRect inverts pixels, so drawing the same box twice removes it; callers need a fresh
    // background each time.
    return DrawFocusRect(dc, &rect);
}
