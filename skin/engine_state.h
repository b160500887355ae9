// Process-wide state of the skin engine; everything per window lives in window properties.
#pragma once

#include <windows.h>

// The one-time set-up has run: the mouse-leave probe is stored and the atlases exist.
extern bool SkinInitialised;
// User32 exports TrackMouseEvent (otherwise Comctl32's _TrackMouseEvent is used).
extern bool HasUser32TrackMouseEvent;
// Windows attached now.
extern LONG AttachedWindowCount;
