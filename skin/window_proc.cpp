/*
 * Stands in for the window procedure of each attached window and routes its messages to the skin's
 * handlers. The earlier procedure is read from a window property for each message and handed to
 * the handler, and messages without a handler go straight to it. Some messages also name other
 * windows, which are attached on the way if they belong to this process. The hover helpers keep
 * their flag in a window property too, so the state lives with the window.
 */
#include "skin/window_proc.h"

#include <commctrl.h>

#include "skin/attach.h"
#include "skin/classes.h"
#include "skin/engine_state.h"
#include "skin/handlers.h"
#include "skin/properties.h"

namespace {

// Takes over the window a message names, when it is one of ours.
void AutoAttach(LPARAM named) {
    // The value comes straight from a message parameter and may be null.
    HWND window = reinterpret_cast<HWND>(named);
    if (window && IsOwnProcessWindow(window)) AttachSkin(window);
}

} // namespace

// Without a stored procedure there is nothing to chain to, so the message gets the system's
// default handling. The procedure is read before the switch, which is why WM_DESTROY can still
// chain after the detach.
LRESULT CALLBACK SkinWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!window) return 0;
    const auto previous = reinterpret_cast<WNDPROC>(GetSkinProp(window, PropProcAddr));
    if (!previous) return DefWindowProcA(window, message, wParam, lParam);

    switch (message) {
    case WM_DESTROY:
        // Given back first, so the previous procedure sees the destruction of a plain window.
        DetachSkin(window);
        return Chain(previous, window, message, wParam, lParam);
    case WM_SIZE: return OnSize(previous, window, message, wParam, lParam);
    case WM_ACTIVATE: return OnActivate(previous, window, message, wParam, lParam);
    case WM_SETFOCUS: return OnSetFocus(previous, window, message, wParam, lParam);
    case WM_KILLFOCUS: return OnKillFocus(previous, window, message, wParam, lParam);
    case WM_ENABLE: return OnEnable(previous, window, message, wParam, lParam);
    case WM_PAINT: return OnPaint(previous, window, message, wParam, lParam);
    case WM_WINDOWPOSCHANGING:
        return OnWindowPosChanging(previous, window, message, wParam, lParam);
    case WM_NCPAINT: return OnNcPaint(previous, window, message, wParam, lParam);
    case WM_KEYDOWN: return OnKeyDown(previous, window, message, wParam, lParam);
    case WM_KEYUP: return OnKeyUp(previous, window, message, wParam, lParam);
    case WM_TIMER: return OnTimer(previous, window, message, wParam, lParam);
    case WM_ENTERIDLE:
    case WM_CTLCOLORLISTBOX: {
        // In both messages lParam holds a window: the dialog box or menu owner that is idle, or
        // the list box about to be drawn. The result is kept and returned unchanged, because for
        // the list box it is the background brush.
        const LRESULT result = Chain(previous, window, message, wParam, lParam);
        AutoAttach(lParam);
        return result;
    }
    case WM_MOUSEMOVE: return OnMouseMove(previous, window, message, wParam, lParam);
    case WM_LBUTTONDOWN: return OnLButtonDown(previous, window, message, wParam, lParam);
    case WM_LBUTTONUP: {
        // The sweep comes after the handler, so it reads the check marks as the release left them.
        const LRESULT result = OnLButtonUp(previous, window, message, wParam, lParam);
        RefreshTogglesAfterRelease(window);
        return result;
    }
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(previous, window, message, wParam, lParam);
    case WM_MOUSELEAVE: return OnMouseLeave(previous, window, message, wParam, lParam);
    default: return Chain(previous, window, message, wParam, lParam);
    }
}

LRESULT OnActivate(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The other window is the one losing the activation when this one gains it, and the one
    // gaining it when this one loses it. A message box opened by this window therefore arrives
    // here as its owner is deactivated, and is attached before the message is passed on. The
    // handle can be null.
    HWND other = reinterpret_cast<HWND>(lParam);
    if (other && IsOwnProcessWindow(other) &&
        (GetParent(other) == window ||
         ClassifyWindow(other, {ClassFamily::Form}) == ClassFamily::Form))
        AttachSkin(other);
    return Chain(previous, window, message, wParam, lParam);
}

// Moves after the first find the flag at 1 and return false; the flag has to be 0 again before
// another entry counts.
bool BeginHoverTracking(HWND window) {
    if (GetSkinProp(window, PropMouseFlag) != 0) return false;
    SetSkinProp(window, PropMouseFlag, 1);
    TrackMouseLeave(window);
    return true;
}

// A leave request is used up by the WM_MOUSELEAVE it produces, so each entry needs a new one. The
// common controls' version serves systems whose user32 lacks the function.
void TrackMouseLeave(HWND window) {
    TRACKMOUSEEVENT request = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
    if (HasUser32TrackMouseEvent)
        TrackMouseEvent(&request);
    else
        _TrackMouseEvent(&request);
}

// The cast to SHORT keeps the sign, which positions left of or above the client area need:
// 0x0005FFF6 gives -10 as its low word and 5 as its high word.
LONG LowWord(LONG value) { return static_cast<SHORT>(value & 0xFFFF); }
LONG HighWord(LONG value) { return static_cast<SHORT>((static_cast<ULONG>(value) >> 16) & 0xFFFF); }

// The thread id is 0 for an invalid handle, which then counts as foreign. A window of another
// process cannot be subclassed with a procedure address from this one.
bool IsOwnProcessWindow(HWND window) {
    DWORD process = 0;
    return GetWindowThreadProcessId(window, &process) != 0 && process == GetCurrentProcessId();
}

void RefreshTogglesAfterRelease(HWND window) {
    HWND parent = GetParent(window);
    EnumChildWindows(parent ? parent : window, RefreshToggleProc, 0);
}
