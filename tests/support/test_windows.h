// Real windows for tests: a top-level form of class "Form", children of any class, and
// superclasses of real controls registered under the class names of other runtimes.
#pragma once

#include <windows.h>

namespace testing_support {

// A visible top-level window of class "Form" (registered on first use) with the client size.
HWND CreateTestForm(int clientWidth, int clientHeight, const char* caption = "Test form");

// A visible child window of any registered class (ANSI class name).
HWND CreateChild(HWND parent, const char* className, DWORD style, int x, int y, int width,
                 int height, const char* text = "", DWORD exStyle = 0);

// Registers `name` as a superclass of the real control class `baseClass` (e.g.
// "ThunderRT6CheckBox" over "Button"), so that the window behaves like the real one.
// `extraStyle` is or-ed into every window's style at creation (e.g. BS_AUTOCHECKBOX).
// Registering a name twice is harmless.
void RegisterForeignClass(const char* name, const char* baseClass, DWORD extraStyle = 0);

} // namespace testing_support
