// The system's own text for an error code, as a message box shows it.
#pragma once

#include <windows.h>

#include <string>

namespace forms {

// The system's text for an error code, without the trailing line break; its inserts (such as
// %1, the file concerned) name `subject`.
std::wstring SystemErrorText(DWORD error, const std::wstring& subject);

} // namespace forms
