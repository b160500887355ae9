/*
 * Puts the system folder's path before a file name.
 */
#include "app/system_programs.h"

#include <windows.h>

std::wstring SystemProgramPath(const wchar_t* fileName) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // A result of MAX_PATH or more is the size needed, with no path copied.
    if (length == 0 || length >= MAX_PATH) return {};
    return std::wstring(folder, length) + L"\\" + fileName;
}
