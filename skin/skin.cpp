#include "skin/skin.h"

#include "skin/attach.h"
#include "skin/engine_state.h"

LONG ApplySkin(HWND window) {
    if (!SkinInitialised) InitialiseSkinEngine();
    const LONG attached = AttachSkin(window);
    // A call that takes nothing over leaves the engine as it found it: a set-up that no
    // attached window holds is released at once, as the last detach would, since no later
    // detach would ever free it.
    if (!attached && AttachedWindowCount <= 0) ReleaseSkinEngine();
    return attached;
}

LONG RemoveSkin(HWND window) { return DetachSkin(window); }
