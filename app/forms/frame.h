// The group frame: a child window of its own class (no skin family knows it) that draws a group
// box with its caption in its own colour, forwards its buttons' notifications to the form and is
// a control parent, so that the dialog keys walk into it.
#pragma once

#include "app/forms/layout.h"

#include <windows.h>

namespace forms {

constexpr const wchar_t* FrameClassName = L"VarnelleFrame";

HWND CreateFrame(HWND form, const FrameLayout& layout, int id, HFONT font);

} // namespace forms
