// The system's own text for an error code, as a message box shows it.
#pragma once

#include <windows.h>

#include <string>

namespace forms {

// The system's text for an error code, without the trailing line break; its inserts (such as
// %1, the file concerned) name `subject`.
std::wstring SystemErrorText(DWORD error, const std::wstring& subject);

// The escapes of a message text formatted with FORMAT_MESSAGE_IGNORE_INSERTS: every insert,
// with the format it may carry (%1!s!), becomes `subject`; %n, %r and %t become their control
// characters, %0 ends the text, and % before any other character stands for that character.
std::wstring ResolveEscapes(const std::wstring& raw, const std::wstring& subject);

} // namespace forms
