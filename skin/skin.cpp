/*
 * Puts the shared set-up ahead of attaching; removal goes straight to DetachSkin.
 */
#include "skin/skin.h"

#include "skin/attach.h"
#include "skin/engine_state.h"

LONG ApplySkin(HWND window) {
    if (!SkinInitialised) InitialiseSkinEngine();
    return AttachSkin(window);
}

LONG RemoveSkin(HWND window) { return DetachSkin(window); }
