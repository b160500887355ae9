// The benchmarks' clock, message pump and window classes.
#pragma once

#include <windows.h>

// Microseconds from an arbitrary start.
inline double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart * 1e6 / frequency.QuadPart;
}

// Dispatches every queued message, paints among them.
inline void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// A window class of this program with the look of a dialog's surface.
inline void RegisterPlainClass(const char* name, WNDPROC procedure, UINT style = 0) {
    WNDCLASSA wc = {};
    wc.style = style;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpfnWndProc = procedure;
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}
