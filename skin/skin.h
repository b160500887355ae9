// The skin engine's public face: take a window and its descendants over, and give them back.
#pragma once

#include <windows.h>

// 1 when the window was taken over; 0 for a null handle, a window attached already or one
// that is refused (another thread's, or a push button whose faces cannot be made).
// The first call (and the first after the last window was given back) sets the engine up; a
// call that takes no window over leaves it as it was before.
LONG ApplySkin(HWND window);

// 1 when the window was given back; 0 for a null handle or a window not attached.
LONG RemoveSkin(HWND window);
