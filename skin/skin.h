// The skin engine's public face: take a window and its descendants over, and give them back.
#pragma once

#include <windows.h>

// 1 when the window was taken over; 0 for a null handle or a window attached already.
// The first call (and the first after the last window was given back) sets the engine up.
LONG ApplySkin(HWND window);

// 1 when the window was given back; 0 for a null handle or a window not attached.
LONG RemoveSkin(HWND window);
