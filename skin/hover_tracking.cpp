/*
 * Lets the first mouse move after entering request a leave notification, and later moves skip it,
 * by a per-window flag that the mouse-leave handler clears.
 */
#include "skin/hover_tracking.h"

#include <commctrl.h>

#include "skin/engine_state.h"
#include "skin/properties.h"

bool BeginHoverTracking(HWND window) {
    if (GetSkinProp(window, PropMouseFlag) != 0) return false;
    SetSkinProp(window, PropMouseFlag, 1);
    TrackMouseLeave(window);
    return true;
}

void TrackMouseLeave(HWND window) {
    TRACKMOUSEEVENT request = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
    if (HasUser32TrackMouseEvent)
        TrackMouseEvent(&request);
    else
        _TrackMouseEvent(&request);
}
