// The error message for a power-configuration tool that ended with a code other than 0.
#pragma once

#include "app/forms/program.h"

#include <windows.h>

#include <string>

// Exit codes from here up are exception codes: the tool ended abnormally (a crash).
constexpr DWORD FirstExceptionCode = 0xC0000000;

// The tool's text speaks of denied access or missing rights, in any letter case.
bool SaysAccessDenied(const std::wstring& said);

// `failure` says what did not work. The text gives the exit code (an exception code in hex) and
// everything that the tool printed, a mark where some of it is missing, and the need for
// administrator rights only where the tool spoke of them or said nothing after a plain exit.
std::wstring ToolFailureText(const std::wstring& failure, const forms::ProgramEnd& end);

// The same, fitted into a message box that `owner` opens: long lines are broken and no more lines
// are shown than fit on the work area of the owner's monitor in the message box's font.
std::wstring ToolFailureText(const std::wstring& failure, const forms::ProgramEnd& end, HWND owner);
