/*
 * The handlers store a face index and an opacity as window properties, then either blend that face
 * at once or leave it to the fade timer. On each tick PushButtonFadeStep blends over what is
 * already on screen, so the old look gives way gradually. Both values must be stored before a
 * blend, because BlendButtonFace reads them back from the window.
 */
#include "skin/button_states.h"

#include "skin/button_faces.h"
#include "skin/properties.h"

void PushButtonMouseMove(HWND window, bool entered) {
    if (entered) {
        SetSkinProp(window, PropOldState, StateHot);
        SetSkinProp(window, PropAlphaLevel, 0);
        // If a fade is already running its timer is kept, and the values just stored turn it
        // towards the hot face from zero.
        StartFadeTimer(window);
        return;
    }
    // Still tracked but no longer under the cursor: the button holds the capture.
    POINT cursor;
    GetCursorPos(&cursor);
    if (WindowFromPoint(cursor) != window) {
        StopFadeTimer(window);
        SetSkinProp(window, PropAlphaLevel, 255);
        BlendButtonFace(window, nullptr);
    }
}

void PushButtonMouseLeave(HWND window) {
    // One blend of the hot face at 140 of 255 goes over the present look; the normal face then
    // fades in on top.
    SetSkinProp(window, PropOldState, StateHot);
    SetSkinProp(window, PropAlphaLevel, LeaveBlendAlpha);
    BlendButtonFace(window, nullptr);
    SetSkinProp(window, PropOldState, StateNormal);
    SetSkinProp(window, PropAlphaLevel, 0);
    StartFadeTimer(window);
}

void PushButtonPress(HWND window) {
    StopFadeTimer(window);
    SetSkinProp(window, PropOldState, StatePressed);
    SetSkinProp(window, PropAlphaLevel, 255);
    BlendButtonFace(window, nullptr);
    SetSkinProp(window, PropAlphaLevel, 0);
}

void PushButtonRelease(HWND window) {
    SetSkinProp(window, PropMouseFlag, 0);
    SetSkinProp(window, PropOldState, StateNormal);
    // Starting at 60 shortens the fade: 66 blends (60, 63, up to 255) instead of 86 from 0.
    SetSkinProp(window, PropAlphaLevel, ReleaseFadeStart);
    StartFadeTimer(window);
}

void PushButtonSpaceUp(HWND window) {
    SetSkinProp(window, PropMouseFlag, 0);
    SetSkinProp(window, PropAlphaLevel, 0);
    SetSkinProp(window, PropOldState, StateNormal);
    StartFadeTimer(window);
}

void PushButtonFadeStep(HWND window) {
    LONG alpha = GetSkinLong(window, PropAlphaLevel);
    BlendButtonFace(window, nullptr);
    alpha += FadeStep;
    // 252 + 3 gives 255, which is still drawn on the next tick; only then does 258 end the fade,
    // with the face fully opaque.
    if (alpha > 255) {
        StopFadeTimer(window);
        alpha = 0;
    }
    SetSkinProp(window, PropAlphaLevel, alpha);
}

void PushButtonEnable(HWND window, bool enabled) {
    SetSkinProp(window, PropOldState, enabled ? StateNormal : StateDisabled);
    BlendButtonFace(window, nullptr);
}

void PushButtonFocusChange(HWND window) {
    // The focus rectangle in the faces follows GetFocus, already updated by the chain. Faces
    // that cannot be drawn now keep their last look until the next focus change or resize.
    RenderButtonFaces(window);
    SetSkinProp(window, PropAlphaLevel, 0);
    StartFadeTimer(window);
}

LRESULT PushButtonPaint(HWND window) {
    // The face is painted opaque below, which is where a running fade would have ended.
    StopFadeTimer(window);
    SetSkinProp(window, PropAlphaLevel, 255);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    BlendButtonFace(window, dc);
    EndPaint(window, &paint);
    return 0;
}
