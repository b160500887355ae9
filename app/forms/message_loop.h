// The message loop: the dialog keys (Tab among them) work in the active form.
#pragma once

#include <windows.h>

namespace forms {

// Hands one message to the active form's dialog keys, or translates and dispatches it.
void DispatchFormMessage(MSG& msg);

// Runs until WM_QUIT (posted when the last form is unloaded); returns its exit code.
int RunMessageLoop();

} // namespace forms
