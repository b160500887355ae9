// The per-message handlers: one family test per message, then the family's branch.
// Unless noted, a branch passes the message on first and acts after the previous procedure.
#include "skin/handlers.h"

#include "skin/button_faces.h"
#include "skin/button_states.h"
#include "skin/classes.h"
#include "skin/combo.h"
#include "skin/frames.h"
#include "skin/header.h"
#include "skin/hover_tracking.h"
#include "skin/messages.h"
#include "skin/properties.h"
#include "skin/toggles.h"

using F = ClassFamily;

// The faces are resized after the control itself has handled its new size.
LRESULT OnSize(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Chain(previous, window, message, wParam, lParam);
    switch (ClassifyWindow(window, {F::Button, F::ProgressBar})) {
    case F::Button: ResizeButtonFaces(window); break;
    default: break;
    }
    return result;
}

namespace {

// Gain and loss of focus share this path. Neither branch is given the message, so a painter that
// needs the focus state has to find it out itself. The chained call comes first, so the control
// has already taken note of the change.
LRESULT OnFocusChange(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Chain(previous, window, message, wParam, lParam);
    switch (ClassifyWindow(window, {F::Button, F::OptionButton})) {
    case F::Button: PushButtonFocusChange(window); break;
    case F::OptionButton: PaintOptionButton(window, StateNormal, true); break;
    default: break;
    }
    return result;
}

} // namespace

LRESULT OnSetFocus(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return OnFocusChange(previous, window, message, wParam, lParam);
}

LRESULT OnKillFocus(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return OnFocusChange(previous, window, message, wParam, lParam);
}

// For WM_ENABLE, wParam is nonzero when the window is being enabled and 0 when it is being
// disabled.
LRESULT OnEnable(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Chain(previous, window, message, wParam, lParam);
    if (ClassifyWindow(window, {F::Button}) == F::Button) PushButtonEnable(window, wParam != 0);
    return result;
}

LRESULT OnPaint(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The family is settled before anything is chained, because BeginPaint validates the update
    // region. A painter that replaces the control's own needs that region to itself: after a
    // chained paint, its BeginPaint would get an empty clip and nothing would show. The branches
    // that chain first draw over the finished control instead.
    const F family =
        ClassifyWindow(window, {F::Button, F::Combo, F::DriveList, F::CheckBox, F::OptionButton,
                                F::FramedList, F::ProgressBar, F::Header, F::Grid});
    switch (family) {
    case F::Button:
        // Drawn buttons are painted by the engine alone; the others keep their own painting.
        if (IsDrawnPushButton(window)) return PushButtonPaint(window);
        return Chain(previous, window, message, wParam, lParam);
    case F::Combo:
    case F::DriveList: {
        // An editable combo box is painted by the engine alone; its children paint themselves.
        if (IsEditableCombo(window, family)) return PaintEditableCombo(window);
        const LRESULT result = Chain(previous, window, message, wParam, lParam);
        // The frames go on last, since the control's own drawing would otherwise cover them.
        PaintComboFrames(window);
        return result;
    }
    case F::CheckBox:
    case F::OptionButton: {
        const LRESULT result = Chain(previous, window, message, wParam, lParam);
        PaintToggle(window, family, StateNormal, true);
        return result;
    }
    case F::FramedList: {
        const LRESULT result = Chain(previous, window, message, wParam, lParam);
        PaintFramedList(window);
        return result;
    }
    case F::ProgressBar: return PaintProgressBar(window); // the previous procedure never sees it
    case F::Header: return HeaderPaint(window);           // the previous procedure never sees it
    case F::Grid: {
        const LRESULT result = Chain(previous, window, message, wParam, lParam);
        PaintGridFrame(window);
        return result;
    }
    default: return Chain(previous, window, message, wParam, lParam);
    }
}

// At this message the window still has its old position and size. The combo branch gets the handle
// alone, so the proposed WINDOWPOS in lParam stays as the previous procedure left it.
LRESULT OnWindowPosChanging(WNDPROC previous, HWND window, UINT message, WPARAM wParam,
                            LPARAM lParam) {
    const LRESULT result = Chain(previous, window, message, wParam, lParam);
    switch (ClassifyWindow(window, {F::Combo, F::DriveList})) {
    case F::Combo:
    case F::DriveList: ComboWindowPosChanging(window); break;
    default: break;
    }
    return result;
}

// A progress bar's non-client area is drawn without the chained call. Data lists keep their own
// painting with nothing added. Other windows, with or without a family, go through
// PaintClientEdge, which returns at once when WS_EX_CLIENTEDGE is missing.
LRESULT OnNcPaint(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (ClassifyWindow(window, {F::ProgressBar, F::DataList})) {
    case F::ProgressBar: return PaintProgressBarWindow(window); // the whole window, alone
    case F::DataList: return Chain(previous, window, message, wParam, lParam);
    default: {
        const LRESULT result = Chain(previous, window, message, wParam, lParam);
        PaintClientEdge(window);
        return result;
    }
    }
}

// Space works a button from the keyboard, so other keys change no look. Windows repeats WM_KEYDOWN
// while a key is held, so the branches below run again on each repeat until the key goes up.
LRESULT OnKeyDown(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Chain(previous, window, message, wParam, lParam);
    if (wParam != VK_SPACE) return result;
    const F family = ClassifyWindow(window, {F::Button, F::CheckBox, F::OptionButton});
    switch (family) {
    case F::Button: PushButtonPress(window); break;
    case F::CheckBox:
    case F::OptionButton: PaintToggle(window, family, StatePressed, false); break;
    default: break;
    }
    return result;
}

// Ends the look that the space key began. A button control acts on space when the key is released,
// inside the chained call, so the repaint follows any change of check mark made there.
LRESULT OnKeyUp(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Chain(previous, window, message, wParam, lParam);
    if (wParam != VK_SPACE) return result;
    const F family = ClassifyWindow(window, {F::Button, F::CheckBox, F::OptionButton});
    switch (family) {
    case F::Button: PushButtonSpaceUp(window); break;
    case F::CheckBox:
    case F::OptionButton: PaintToggle(window, family, StateNormal, false); break;
    default: break;
    }
    return result;
}

// The message is passed on after the step, so timers that the control or the program runs on the
// same button still reach their handler.
LRESULT OnTimer(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Every WM_TIMER of a push button is a fade tick, whatever its id; the step comes first.
    if (ClassifyWindow(window, {F::Button}) == F::Button) PushButtonFadeStep(window);
    return Chain(previous, window, message, wParam, lParam);
}

LRESULT OnMouseMove(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Chain(previous, window, message, wParam, lParam);
    const F family = ClassifyWindow(
        window, {F::Button, F::Combo, F::DriveList, F::CheckBox, F::OptionButton, F::Header});
    if (family == F::None) return result;
    // Runs ahead of the branches for each family here, because the mouse-leave notification it
    // requests is what later ends the hot look. The result is true on the first move after
    // entering and false on later ones until the leave; the push button branch alone uses it.
    const bool entered = BeginHoverTracking(window);
    switch (family) {
    case F::Button: PushButtonMouseMove(window, entered); break;
    case F::Combo:
    case F::DriveList: ComboMouseMove(window, family, wParam, lParam); break;
    case F::CheckBox:
    case F::OptionButton:
        // wParam is a set of key flags, so one bit is tested: 0x0009 (left button with Ctrl) gives
        // pressed, 0x0008 (Ctrl alone) gives hot.
        PaintToggle(window, family, (wParam & MK_LBUTTON) ? StatePressed : StateHot, true);
        break;
    case F::Header: HeaderMouseMove(window, wParam, LowWord(static_cast<LONG>(lParam))); break;
    default: break;
    }
    return result;
}

LRESULT OnLButtonDown(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Chain(previous, window, message, wParam, lParam);
    const F family = ClassifyWindow(window, {F::Button, F::Form, F::Combo, F::DriveList,
                                             F::CheckBox, F::OptionButton, F::Header});
    switch (family) {
    case F::Button: PushButtonPress(window); break;
    case F::CheckBox:
    case F::OptionButton: PaintToggle(window, family, StatePressed, false); break;
    case F::Combo:
    case F::DriveList: ComboLButtonDown(window, family, lParam); break;
    case F::Header: HeaderPress(window, LowWord(static_cast<LONG>(lParam))); break;
    default: break; // forms: nothing
    }
    return result;
}

LRESULT OnLButtonUp(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A button's click (and whatever it shows) runs inside this call.
    const LRESULT result = Chain(previous, window, message, wParam, lParam);
    // The branch starts once the click is over, by which time the pointer may be elsewhere;
    // HeaderRelease, for one, asks for the cursor position afresh.
    const F family = ClassifyWindow(
        window, {F::Button, F::Combo, F::DriveList, F::CheckBox, F::OptionButton, F::Header});
    switch (family) {
    case F::Button: PushButtonRelease(window); break;
    case F::Combo:
    case F::DriveList: ComboLButtonUp(window); break;
    case F::CheckBox:
    case F::OptionButton: PaintToggle(window, family, StateNormal, false); break;
    case F::Header: HeaderRelease(window); break;
    default: break;
    }
    return result;
}

// In a window class that asks for double clicks, the second press arrives as this message in place
// of WM_LBUTTONDOWN. Without these branches a quick second click would show no pressed look on
// push buttons and headers.
LRESULT OnLButtonDblClk(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Chain(previous, window, message, wParam, lParam);
    switch (ClassifyWindow(window, {F::Button, F::Header})) {
    case F::Button: PushButtonPress(window); break;
    case F::Header: HeaderPress(window, LowWord(static_cast<LONG>(lParam))); break;
    default: break;
    }
    return result;
}

LRESULT OnMouseLeave(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Chain(previous, window, message, wParam, lParam);
    const F family = ClassifyWindow(window, {F::Button, F::Form, F::Combo, F::DriveList,
                                             F::CheckBox, F::OptionButton, F::Header});
    if (family == F::None || family == F::Form) return result;
    // A TME_LEAVE request ends once its notification is sent. If the flag stayed 1,
    // BeginHoverTracking would keep returning false and no later leave would be reported.
    SetSkinProp(window, PropMouseFlag, 0); // the next move requests a new notification
    switch (family) {
    case F::Button: PushButtonMouseLeave(window); break;
    case F::Combo:
    case F::DriveList: ComboMouseLeave(window); break;
    case F::CheckBox:
    case F::OptionButton: PaintToggle(window, family, StateNormal, false); break;
    case F::Header: HeaderMouseLeave(window); break;
    default: break;
    }
    return result;
}
