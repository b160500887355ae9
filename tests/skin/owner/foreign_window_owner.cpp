// A second process that owns a window of the form family, so tests can check that the skin
// engine leaves other processes' windows alone. Runs until its window is closed.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = instance;
    wc.lpszClassName = "Form";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, "Form", "Varnelle foreign window", WS_OVERLAPPEDWINDOW,
                                  600, 600, 200, 100, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    MSG msg;
    while (IsWindow(window) && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
