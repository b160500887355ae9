/*
 * Implements the group frame as a window class that paints an etched box with a coloured caption
 * set into its top line. CreateFrame registers the class when needed, creates the window, then
 * stores the caption colour in the user data and the font in the extra bytes, where PaintFrame
 * reads both back. FrameProc passes button notifications up to the form, so the frame itself holds
 * no click logic.
 */
#include "app/forms/frame.h"

#include <string>

namespace forms {

namespace {

constexpr int FontSlot = 0; // window extra bytes: the font set with WM_SETFONT
constexpr int CaptionLeft = 8;
constexpr int CaptionPadding = 2;

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

void PaintFrame(HWND frame, HDC dc) {
    RECT client;
    GetClientRect(frame, &client);
    HFONT font = reinterpret_cast<HFONT>(GetWindowLongPtrW(frame, FontSlot));
    HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);

    RECT box = client;
    // The box starts half a text line down, so that its top edge runs through the middle of the
    // caption: a text height of 16 puts it at 8.
    box.top += metrics.tmHeight / 2;
    DrawEdge(dc, &box, EDGE_ETCHED, BF_RECT);

    const std::wstring caption = WindowText(frame);
    if (!caption.empty()) {
        SIZE size;
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
        // The caption's own background cuts the line of the box.
        RECT back{CaptionLeft, 0, CaptionLeft + size.cx + 2 * CaptionPadding, metrics.tmHeight};
        // A long caption is cut off 8 pixels before the right edge, which leaves the corner of the
        // box visible.
        if (back.right > client.right - CaptionLeft) back.right = client.right - CaptionLeft;
        SetTextColor(dc, static_cast<COLORREF>(GetWindowLongPtrW(frame, GWLP_USERDATA)));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        ExtTextOutW(dc, CaptionLeft + CaptionPadding, 0, ETO_OPAQUE | ETO_CLIPPED, &back,
                    caption.c_str(), static_cast<UINT>(caption.size()), nullptr);
    }
    // The font belongs to the form, and the device context must not keep it selected.
    SelectObject(dc, previous);
}

LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(frame, &ps);
        PaintFrame(frame, dc);
        EndPaint(frame, &ps);
        return 0;
    }
    case WM_SETFONT:
        // Just the handle is stored; the form that created the font also deletes it.
        SetWindowLongPtrW(frame, FontSlot, static_cast<LONG_PTR>(wParam));
        if (LOWORD(lParam)) InvalidateRect(frame, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return GetWindowLongPtrW(frame, FontSlot);
    case WM_SETTEXT: {
        // Default handling stores the new text, which the repaint then reads through WindowText.
        LRESULT result = DefWindowProcW(frame, message, wParam, lParam);
        InvalidateRect(frame, nullptr, TRUE);
        return result;
    }
    // Buttons notify their parent, which is this frame. The lParam passes through unchanged,
    // because the form finds the button by that handle.
    case WM_COMMAND: return SendMessageW(GetParent(frame), message, wParam, lParam);
    }
    return DefWindowProcW(frame, message, wParam, lParam);
}

void RegisterFrameClass(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    if (GetClassInfoExW(instance, FrameClassName, &wc)) return;
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = FrameProc;
    // Room for one pointer-sized value at FontSlot; the user data is already taken by the colour.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = FrameClassName;
    RegisterClassExW(&wc);
}

} // namespace

HWND CreateFrame(HWND form, const FrameLayout& layout, int id, HFONT font) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterFrameClass(instance);
    const Place& p = layout.place;
    HWND frame =
        CreateWindowExW(WS_EX_CONTROLPARENT, FrameClassName, layout.caption,
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, ToPixels(p.left),
                        ToPixels(p.top), ToPixels(p.width), ToPixels(p.height), form,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (!frame) return nullptr;
    SetWindowLongPtrW(frame, GWLP_USERDATA, static_cast<LONG_PTR>(layout.foreColor));
    // No redraw is asked for, since the form is still hidden while its controls are built.
    SendMessageW(frame, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return frame;
}

} // namespace forms
