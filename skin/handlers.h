// Per-message handlers. Each takes the previous procedure and the message unchanged,
// runs the branch of the window's class family and returns the message result.
#pragma once

#include <windows.h>

#define SKIN_HANDLER(name)                                                                         \
    LRESULT name(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam)

SKIN_HANDLER(OnSize);
SKIN_HANDLER(OnSetFocus);
SKIN_HANDLER(OnKillFocus);
SKIN_HANDLER(OnEnable);
SKIN_HANDLER(OnPaint);
SKIN_HANDLER(OnWindowPosChanging);
SKIN_HANDLER(OnNcPaint);
SKIN_HANDLER(OnKeyDown);
SKIN_HANDLER(OnKeyUp);
SKIN_HANDLER(OnTimer);
SKIN_HANDLER(OnMouseMove);
SKIN_HANDLER(OnLButtonDown);
SKIN_HANDLER(OnLButtonUp);
SKIN_HANDLER(OnLButtonDblClk);
SKIN_HANDLER(OnMouseLeave);

#undef SKIN_HANDLER
