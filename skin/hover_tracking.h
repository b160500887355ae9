// Entering a control and asking for the notification that it has been left.
#pragma once

#include <windows.h>

// True when the pointer has just entered the control: "MOUSEFLAG" was 0, is now 1, and a
// mouse-leave notification has been requested.
bool BeginHoverTracking(HWND window);
void TrackMouseLeave(HWND window);
