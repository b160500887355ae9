// The skin's fixed colours (COLORREF: 0x00BBGGRR).
#pragma once

#include <windows.h>

// Blue is the high byte here: FrameColor 0xD5A554 is red 0x54, green 0xA5 and blue 0xD5.
constexpr COLORREF FrameColor = 0xD5A554;
constexpr COLORREF FrameColorPressed = 0xC48639;
constexpr COLORREF FrameColorDisabled = 0xE9CFA4;
constexpr COLORREF ProgressColor = 0xF6D64C;
constexpr COLORREF DisabledTextColor = 0x968A79;
constexpr COLORREF ColorKey = 0xFF00FF;
constexpr COLORREF White = 0xFFFFFF;
