// A push button's four face images (normal, hot, pressed, disabled) and its fade timer.
#pragma once

#include <windows.h>

// False, with nothing changed, when the face images or the region cannot be made, or the
// faces cannot be drawn whole (the GDI table is full).
bool AttachPushButton(HWND window);
void DetachPushButton(HWND window);
// Faces or a region that cannot be made at the new size, or faces that cannot be drawn whole,
// leave the old faces and their region in use.
void ResizeButtonFaces(HWND window);
// False when a face could not be drawn whole; the faces before it are drawn anew.
bool RenderButtonFaces(HWND window);
// Blends the face of "OLDSTATE" at "ALPHALEVEL" onto dc (0: the window's own DC).
LONG BlendButtonFace(HWND window, HDC dc);
UINT_PTR StartFadeTimer(HWND window);
BOOL StopFadeTimer(HWND window);

// Only buttons whose saved style has neither bit 2 nor bit 4 are drawn from their faces.
bool IsDrawnPushButton(HWND window);

constexpr UINT_PTR FadeTimerId = 1;
constexpr UINT FadeTimerPeriod = 15;
