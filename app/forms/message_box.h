// The platform's message box, owned by a form so that the form takes no input while it is open.
#pragma once

#include "app/forms/form.h"

#include <windows.h>

#include <string>

namespace forms {

int MsgBox(const Form& owner, const std::wstring& text, UINT flags, const std::wstring& title);

} // namespace forms
