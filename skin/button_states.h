// The push button's state machine: which face shows and how it fades in.
// Each runs after the message has been passed on, except the fade step and the paint.
#pragma once

#include <windows.h>

void PushButtonMouseMove(HWND window, bool entered);
void PushButtonMouseLeave(HWND window);
void PushButtonPress(HWND window); // left button down or double click, space bar down
void PushButtonRelease(HWND window);
void PushButtonSpaceUp(HWND window);
void PushButtonFadeStep(HWND window); // before the WM_TIMER is passed on
void PushButtonEnable(HWND window, bool enabled);
void PushButtonFocusChange(HWND window);
// The whole WM_PAINT of a button drawn from its faces, in place of the previous procedure's.
LRESULT PushButtonPaint(HWND window);

constexpr BYTE FadeStep = 3;
constexpr LONG ReleaseFadeStart = 60;
constexpr LONG LeaveBlendAlpha = 140;
