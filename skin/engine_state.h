// Process-wide state of the skin engine; everything per window lives in window properties.
#pragma once

#include <windows.h>

// The one-time set-up has run: the mouse-leave probe is stored and the atlases exist.
extern bool SkinInitialised;
// User32 exports TrackMouseEvent (otherwise Comctl32's _TrackMouseEvent is used).
extern bool HasUser32TrackMouseEvent;
// Windows attached now.
extern LONG AttachedWindowCount;

// The set-up of the first attach (and of the first after the engine was released).
void InitialiseSkinEngine();
// Frees the atlases once no window is attached any more; the next attach sets up afresh.
void ReleaseSkinEngine();

// The mouse-leave probe: does the module (found loaded, or loaded for the question) export it?
bool IsFunctionExported(const char* functionName, const char* moduleName);
