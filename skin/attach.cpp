#include "skin/attach.h"

#include "skin/atlases.h"
#include "skin/button_faces.h"
#include "skin/classes.h"
#include "skin/engine_state.h"
#include "skin/properties.h"
#include "skin/skin.h"
#include "skin/window_proc.h"

bool SkinInitialised = false;
bool HasUser32TrackMouseEvent = false;
LONG AttachedWindowCount = 0;

namespace {

// Repaints frame and client through whatever procedure the window has now.
void RepaintWholeWindow(HWND window) {
    LONG nothing = 0;
    SendMessageA(window, WM_NCPAINT, 1, reinterpret_cast<LPARAM>(&nothing));
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT);
}

} // namespace

LONG ApplySkin(HWND window) {
    if (!SkinInitialised) {
        SkinInitialised = true;
        HasUser32TrackMouseEvent = IsFunctionExported("TrackMouseEvent", "User32");
        BuildSkinAtlases();
    }
    return AttachSkin(window);
}

LONG RemoveSkin(HWND window) { return DetachSkin(window); }

bool IsFunctionExported(const char* functionName, const char* moduleName) {
    HMODULE module = GetModuleHandleA(moduleName);
    const bool loadedHere = module == nullptr;
    if (loadedHere) module = LoadLibraryA(moduleName);
    if (!module) return false;
    const bool found = GetProcAddress(module, functionName) != nullptr;
    if (loadedHere) FreeLibrary(module);
    return found;
}

LONG AttachSkin(HWND window) {
    if (!window) return 0;
    if (IsAttached(window)) return 0;

    switch (ClassifyWindow(window, {ClassFamily::Form, ClassFamily::Button, ClassFamily::Combo,
                                    ClassFamily::DriveList, ClassFamily::CheckBox,
                                    ClassFamily::OptionButton, ClassFamily::ProgressBar,
                                    ClassFamily::Header})) {
    case ClassFamily::Form:
        // Every descendant first; nested forms attach their own, which are then skipped.
        EnumChildWindows(window, AttachChildProc, 0);
        break;
    case ClassFamily::Button: AttachPushButton(window); break;
    case ClassFamily::Combo:
    case ClassFamily::DriveList:
    case ClassFamily::CheckBox:
    case ClassFamily::OptionButton:
        SetSkinProp(window, PropMouseFlag, 0);
        SetSkinProp(window, PropOldState, StateNormal);
        break;
    case ClassFamily::Header:
        SetSkinProp(window, PropMouseFlag, 0);
        SetSkinProp(window, PropHdIndex, -1);
        SetSkinProp(window, PropHmIndex, -1);
        break;
    default: break; // progress bars and windows of no family get "PROCADDR" alone
    }

    AttachedWindowCount += 1;
    const LONG_PTR previous =
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SkinWindowProc));
    SetSkinProp(window, PropProcAddr, previous);
    RepaintWholeWindow(window);
    return 1;
}

LONG DetachSkin(HWND window) {
    if (!window) return 0;
    const LONG_PTR previous = GetSkinProp(window, PropProcAddr);
    if (!previous) return 0;

    switch (ClassifyWindow(window, {ClassFamily::Form, ClassFamily::Button, ClassFamily::Combo,
                                    ClassFamily::DriveList, ClassFamily::CheckBox,
                                    ClassFamily::OptionButton, ClassFamily::Header,
                                    ClassFamily::ProgressBar, ClassFamily::DataList})) {
    case ClassFamily::Form: EnumChildWindows(window, DetachChildProc, 0); break;
    case ClassFamily::Button: DetachPushButton(window); break;
    case ClassFamily::Combo:
    case ClassFamily::DriveList:
    case ClassFamily::CheckBox:
    case ClassFamily::OptionButton:
        RemoveSkinProp(window, PropMouseFlag);
        RemoveSkinProp(window, PropOldState);
        break;
    case ClassFamily::Header:
        RemoveSkinProp(window, PropMouseFlag);
        RemoveSkinProp(window, PropHdIndex);
        RemoveSkinProp(window, PropHmIndex);
        break;
    default: break;
    }

    RemoveSkinProp(window, PropProcAddr);
    // The procedure saved at attach goes back, whatever the window has now.
    SetWindowLongPtrA(window, GWLP_WNDPROC, previous);
    RepaintWholeWindow(window);

    AttachedWindowCount -= 1;
    if (AttachedWindowCount <= 0) {
        AttachedWindowCount = 0;
        FreeSkinAtlases();
        SkinInitialised = false;
    }
    return 1;
}

BOOL CALLBACK AttachChildProc(HWND window, LPARAM) {
    AttachSkin(window);
    return TRUE;
}

BOOL CALLBACK DetachChildProc(HWND window, LPARAM) {
    DetachSkin(window);
    return TRUE;
}
