#include "skin/attach.h"

#include "skin/button_faces.h"
#include "skin/classes.h"
#include "skin/combo.h"
#include "skin/engine_state.h"
#include "skin/handlers.h"
#include "skin/messages.h"
#include "skin/properties.h"
#include "skin/toggles.h"

namespace {

// Repaints frame and client through whatever procedure the window has now.
void RepaintWholeWindow(HWND window) {
    LONG nothing = 0;
    SendMessageA(window, WM_NCPAINT, 1, reinterpret_cast<LPARAM>(&nothing));
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT);
}

// The engine keeps its state in unlocked globals and a window's messages run on the thread
// that owns it, so only windows of the calling thread are taken over or given back. A handle
// that names no window has no thread and fails the test too.
bool IsCallingThreadWindow(HWND window) {
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

// Takes over the window a message names; AttachSkin leaves other threads' windows alone.
void AutoAttach(LPARAM named) {
    HWND window = reinterpret_cast<HWND>(named);
    if (window) AttachSkin(window);
}

// The window on the other side of an activation change: a child or owned pop-up of this
// window, or another form or dialog.
LRESULT OnActivate(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND other = reinterpret_cast<HWND>(lParam);
    if (other && (GetParent(other) == window ||
                  ClassifyWindow(other, {ClassFamily::Form}) == ClassFamily::Form))
        AttachSkin(other);
    return Chain(previous, window, message, wParam, lParam);
}

// Every region set on a child of a shown form makes the platform repaint around it, which grows
// with the number of siblings (under Wine with their square and more). With the form's redraw
// off the regions cost next to nothing, and one repaint of the whole form shows the same.
// A hidden form is left as it is: switching its redraw back on would mark it visible.
void AttachDescendants(HWND form) {
    const bool visible = IsWindowVisible(form) != 0;
    if (visible) SendMessageA(form, WM_SETREDRAW, FALSE, 0);
    EnumChildWindows(form, AttachChildProc, 0);
    if (visible) {
        SendMessageA(form, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(form, nullptr, nullptr,
                     RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

} // namespace

LONG AttachSkin(HWND window) {
    if (!window || !IsCallingThreadWindow(window)) return 0;
    if (IsAttached(window)) return 0;

    switch (ClassifyWindow(window, {ClassFamily::Form, ClassFamily::Button, ClassFamily::Combo,
                                    ClassFamily::DriveList, ClassFamily::CheckBox,
                                    ClassFamily::OptionButton, ClassFamily::ProgressBar,
                                    ClassFamily::Header})) {
    case ClassFamily::Form:
        // Every descendant first; nested forms attach their own, which are then skipped.
        AttachDescendants(window);
        break;
    case ClassFamily::Button:
        if (!AttachPushButton(window)) return 0; // no face images to be had: left as it is
        break;
    case ClassFamily::Combo:
    case ClassFamily::DriveList:
    case ClassFamily::CheckBox:
    case ClassFamily::OptionButton:
        SetSkinProp(window, PropMouseFlag, 0);
        SetSkinProp(window, PropOldState, StateNormal);
        break;
    case ClassFamily::Header:
        SetSkinProp(window, PropMouseFlag, 0);
        SetSkinProp(window, PropHdIndex, -1);
        SetSkinProp(window, PropHmIndex, -1);
        break;
    default: break; // progress bars and windows of no family get "PROCADDR" alone
    }

    AttachedWindowCount += 1;
    const LONG_PTR previous =
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SkinWindowProc));
    SetSkinProp(window, PropProcAddr, previous);
    RepaintWholeWindow(window);
    return 1;
}

LONG DetachSkin(HWND window) {
    if (!window || !IsCallingThreadWindow(window)) return 0;
    const LONG_PTR previous = GetSkinProp(window, PropProcAddr);
    if (!previous) return 0;

    switch (ClassifyWindow(window, {ClassFamily::Form, ClassFamily::Button, ClassFamily::Combo,
                                    ClassFamily::DriveList, ClassFamily::CheckBox,
                                    ClassFamily::OptionButton, ClassFamily::Header,
                                    ClassFamily::ProgressBar, ClassFamily::DataList})) {
    case ClassFamily::Form: EnumChildWindows(window, DetachChildProc, 0); break;
    case ClassFamily::Button: DetachPushButton(window); break;
    case ClassFamily::Combo:
    case ClassFamily::DriveList:
        // The drop-down list is no descendant of the form; it was taken over for this box.
        DetachSkin(DropDownListOf(window));
        [[fallthrough]];
    case ClassFamily::CheckBox:
    case ClassFamily::OptionButton:
        RemoveSkinProp(window, PropMouseFlag);
        RemoveSkinProp(window, PropOldState);
        break;
    case ClassFamily::Header:
        RemoveSkinProp(window, PropMouseFlag);
        RemoveSkinProp(window, PropHdIndex);
        RemoveSkinProp(window, PropHmIndex);
        break;
    default: break;
    }

    RemoveSkinProp(window, PropProcAddr);
    // The procedure saved at attach goes back, whatever the window has now.
    SetWindowLongPtrA(window, GWLP_WNDPROC, previous);
    RepaintWholeWindow(window);

    AttachedWindowCount -= 1;
    if (AttachedWindowCount <= 0) ReleaseSkinEngine();
    return 1;
}

BOOL CALLBACK AttachChildProc(HWND window, LPARAM) {
    AttachSkin(window);
    return TRUE;
}

BOOL CALLBACK DetachChildProc(HWND window, LPARAM) {
    DetachSkin(window);
    return TRUE;
}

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
        const LRESULT result = Chain(previous, window, message, wParam, lParam);
        AutoAttach(lParam);
        return result;
    }
    case WM_MOUSEMOVE: return OnMouseMove(previous, window, message, wParam, lParam);
    case WM_LBUTTONDOWN: return OnLButtonDown(previous, window, message, wParam, lParam);
    case WM_LBUTTONUP: {
        const LRESULT result = OnLButtonUp(previous, window, message, wParam, lParam);
        RefreshTogglesAfterRelease(window);
        return result;
    }
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(previous, window, message, wParam, lParam);
    case WM_MOUSELEAVE: return OnMouseLeave(previous, window, message, wParam, lParam);
    default: return Chain(previous, window, message, wParam, lParam);
    }
}
