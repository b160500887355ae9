// The skin engine's property keys as tests see them on a window.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

// Every key of the skin property set.
extern const char* const EngineKeys[16];

// The engine's keys that the window carries, in the platform's order. Read by enumeration, as
// a key set to 0 reads as absent through GetPropA; the platform's own properties are left out.
std::vector<std::string> EngineKeysOf(HWND window);

} // namespace testing_support
