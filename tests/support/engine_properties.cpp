/*
 * Finds the engine's keys on a window by walking its whole property list and keeping the names
 * that match the table.
 */
#include "tests/support/engine_properties.h"

#include "skin/properties.h"

namespace testing_support {

// The header's extern declaration makes this const array visible to other sources.
const char* const EngineKeys[16] = {PropProcAddr, "HDC0",         "HDC1",        "HDC2",
                                    "HDC3",       "BMP0",         "BMP1",        "BMP2",
                                    "BMP3",       PropOldStyle,   PropMouseFlag, PropTimerId,
                                    PropOldState, PropAlphaLevel, PropHdIndex,   PropHmIndex};

namespace {

BOOL CALLBACK CollectEngineKey(HWND, LPSTR key, HANDLE, ULONG_PTR out) {
    // Must come before the comparison: building a string from an atom would read from a
    // meaningless address.
    if (HIWORD(reinterpret_cast<ULONG_PTR>(key)) == 0) return TRUE; // an atom, not a name
    for (const char* engineKey : EngineKeys)
        if (std::string(key) == engineKey)
            reinterpret_cast<std::vector<std::string>*>(out)->push_back(key);
    return TRUE;
}

} // namespace

std::vector<std::string> EngineKeysOf(HWND window) {
    std::vector<std::string> keys;
    EnumPropsExA(window, CollectEngineKey, reinterpret_cast<LPARAM>(&keys));
    return keys;
}

} // namespace testing_support
