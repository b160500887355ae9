// Taking windows over, the window procedure they then have, and giving them back.
#pragma once

#include <windows.h>

LONG AttachSkin(HWND window);
LONG DetachSkin(HWND window);
BOOL CALLBACK AttachChildProc(HWND window, LPARAM value);
BOOL CALLBACK DetachChildProc(HWND window, LPARAM value);

// Routes the messages of an attached window to the handlers; attaches the windows that its
// activation changes, idle notifications and list-box colour requests name.
LRESULT CALLBACK SkinWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
