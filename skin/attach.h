// Taking windows over and giving them back.
#pragma once

#include <windows.h>

LONG AttachSkin(HWND window);
LONG DetachSkin(HWND window);
BOOL CALLBACK AttachChildProc(HWND window, LPARAM value);
BOOL CALLBACK DetachChildProc(HWND window, LPARAM value);

// The mouse-leave probe: does the module (found loaded, or loaded for the question) export it?
bool IsFunctionExported(const char* functionName, const char* moduleName);
