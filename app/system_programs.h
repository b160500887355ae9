// Programs of the system are started from the system folder, never found by a search that
// would also look into the program's own and the current folder.
#pragma once

#include <string>

std::wstring SystemProgramPath(const wchar_t* fileName);
