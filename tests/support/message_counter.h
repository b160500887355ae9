// Counts the messages that reach a window's procedure. Put in place before the engine
// attaches, the counter is the engine's previous procedure: a test sees what is passed on.
#pragma once

#include <windows.h>

namespace testing_support {

// Puts the counter in front of the window's procedure, which still gets every message.
void CountMessages(HWND window);
// How many messages of this number reached the counter of the window.
int MessagesSeen(HWND window, UINT message);

} // namespace testing_support
