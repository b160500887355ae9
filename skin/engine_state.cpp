/*
 * Holds the set-up and release of what all skinned windows share. The flag is cleared last on
 * release, so the next attach probes and builds again.
 */
#include "skin/engine_state.h"

#include "skin/atlases.h"

bool SkinInitialised = false;
bool HasUser32TrackMouseEvent = false;
LONG AttachedWindowCount = 0;

void InitialiseSkinEngine() {
    SkinInitialised = true;
    HasUser32TrackMouseEvent = IsFunctionExported("TrackMouseEvent", "User32");
    BuildSkinAtlases();
}

void ReleaseSkinEngine() {
    AttachedWindowCount = 0;
    FreeSkinAtlases();
    SkinInitialised = false;
}

bool IsFunctionExported(const char* functionName, const char* moduleName) {
    HMODULE module = GetModuleHandleA(moduleName);
    const bool loadedHere = module == nullptr;
    if (loadedHere) module = LoadLibraryA(moduleName);
    if (!module) return false;
    const bool found = GetProcAddress(module, functionName) != nullptr;
    // GetModuleHandleA adds no reference, so a module that was already loaded must not be freed.
    if (loadedHere) FreeLibrary(module);
    return found;
}
