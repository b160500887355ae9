/*
 * Creates real windows for tests and lets real controls run under other class names.
 * RegisterForeignClass copies a control's class, notes its procedure and extra style in a shared
 * map and points the copy at SuperclassProc, which looks up the window's class name there for each
 * message and passes the message on to the noted procedure. Creating a window or registering a
 * class first makes sure that the form class and the common controls exist.
 */
#include "tests/support/test_windows.h"

#include <commctrl.h>

#include <map>
#include <string>

namespace testing_support {

namespace {

struct Superclass {
    WNDPROC baseProc;
    DWORD extraStyle;
};

// Keyed by the registered class atom's name; filled once per class.
std::map<std::string, Superclass>& Superclasses() {
    static std::map<std::string, Superclass> classes;
    return classes;
}

LRESULT CALLBACK SuperclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    const Superclass& superclass = Superclasses()[name];
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        // The extra style goes in before the base procedure sees WM_NCCREATE, so the control finds
        // it from the start, both in the creation data and in the window's own style.
        create->style |= superclass.extraStyle;
        SetWindowLongPtrA(window, GWL_STYLE, create->style);
    }
    return CallWindowProcA(superclass.baseProc, window, message, wParam, lParam);
}

LRESULT CALLBACK TestFormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

void EnsureFormClass() {
    static bool registered = false;
    if (registered) return;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSA wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TestFormProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "Form";
    RegisterClassA(&wc);
    registered = true;
}

} // namespace

HWND CreateTestForm(int clientWidth, int clientHeight, const char* caption) {
    EnsureFormClass();
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT rect = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&rect, style, FALSE, 0);
    HWND form = CreateWindowExA(0, "Form", caption, style, 40, 40, rect.right - rect.left,
                                rect.bottom - rect.top, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ShowWindow(form, SW_SHOW);
    UpdateWindow(form);
    return form;
}

HWND CreateChild(HWND parent, const char* className, DWORD style, int x, int y, int width,
                 int height, const char* text, DWORD exStyle) {
    EnsureFormClass();
    return CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width,
                           height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

void RegisterForeignClass(const char* name, const char* baseClass, DWORD extraStyle) {
    EnsureFormClass();
    // A second call keeps the first base class and extra style, even when it passes others.
    if (Superclasses().count(name)) return;
    WNDCLASSA base = {};
    GetClassInfoA(nullptr, baseClass, &base);
    // Noted before the class exists, because SuperclassProc needs the entry from a window's first
    // message on.
    Superclasses()[name] = Superclass{base.lpfnWndProc, extraStyle};
    WNDCLASSA wc = base;
    wc.lpfnWndProc = SuperclassProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = name;
    // The copy belongs to this module, even when the base class is a global one.
    wc.style &= ~CS_GLOBALCLASS;
    RegisterClassA(&wc);
}

} // namespace testing_support
