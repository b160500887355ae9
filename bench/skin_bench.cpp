// How the skin engine's costs compare with what they replace or must fit into: paints and
// message routing against the platform's own, a fade tick against its period, the atlases
// and the attach of a window like the main window against one 16 ms frame.
#include "bench/timing.h"
#include "skin/atlases.h"
#include "skin/button_faces.h"
#include "skin/engine_state.h"
#include "skin/properties.h"
#include "skin/skin.h"

#include <windows.h>

#include <cstdio>

namespace {

constexpr double FrameMicroseconds = 16000;

// Microseconds per call of `operation`: the best of a few rounds, after a few untimed calls,
// so that other work on the machine inflates the figure less.
template <typename Operation> double PerCall(int iterations, Operation operation) {
    constexpr int Rounds = 5;
    for (int i = 0; i < iterations / 10 + 1; ++i)
        operation(i);
    double best = 1e300;
    for (int round = 0; round < Rounds; ++round) {
        const double start = Now();
        for (int i = 0; i < iterations / Rounds; ++i)
            operation(i);
        const double perCall = (Now() - start) / (iterations / Rounds);
        if (perCall < best) best = perCall;
    }
    return best;
}

void Against(const char* what, double microseconds, const char* baseline, double baseMicroseconds) {
    std::printf("%-44s %10.2f us/op   %-28s %10.2f us   ratio %7.3f\n", what, microseconds,
                baseline, baseMicroseconds, microseconds / baseMicroseconds);
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// The main window's frame: a class of no skin family that passes its buttons' clicks on.
LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) return SendMessageA(GetParent(window), message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterClasses() {
    RegisterPlainClass("Form", FormProc);
    RegisterPlainClass("BenchFrame", FrameProc);
}

HWND Child(HWND parent, const char* className, const char* text, int x, int y, int width,
           int height, DWORD style = 0) {
    HWND window = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width,
                                  height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    return window;
}

HWND Form(int x, int y, int clientWidth, int clientHeight) {
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT rect = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&rect, style, FALSE, 0);
    HWND form = CreateWindowExA(0, "Form", "Varnelle", style, x, y, rect.right - rect.left,
                                rect.bottom - rect.top, nullptr, nullptr, GetModuleHandleA(nullptr),
                                nullptr);
    ShowWindow(form, SW_SHOW);
    UpdateWindow(form);
    return form;
}

// The main window's shape: a frame holding three push buttons (layout pixels at 96 dpi).
HWND MainWindowLike() {
    HWND form = Form(420, 40, 290, 153);
    HWND frame = Child(form, "BenchFrame", "", 8, 8, 273, 113, WS_CLIPSIBLINGS);
    Child(frame, "Button", "Install", 8, 24, 153, 32, BS_PUSHBUTTON | WS_TABSTOP);
    Child(frame, "Button", "Remove", 8, 64, 153, 32, BS_PUSHBUTTON | WS_TABSTOP);
    Child(frame, "Button", "About", 176, 24, 81, 72, BS_PUSHBUTTON | WS_TABSTOP);
    Pump();
    return form;
}

void Repaint(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
}

} // namespace

int main() {
    RegisterClasses();

    // With nothing attached, so that no window uses the atlases built and freed here.
    const double atlases = PerCall(200, [](int) {
        BuildSkinAtlases();
        FreeSkinAtlases();
    });

    // A full cycle from nothing: the first attach also sets the engine up, the last detach
    // frees the atlases. Measured call by call, with the repaints they ask for done in between.
    HWND mainWindow = MainWindowLike();
    auto attachCycles = [mainWindow](int cycles) {
        auto cycle = [mainWindow] {
            const double start = Now();
            ApplySkin(mainWindow);
            RemoveSkin(mainWindow);
            const double time = Now() - start;
            Pump();
            return time;
        };
        for (int i = 0; i < 5; ++i)
            cycle();
        // The best of rounds of ten, as in PerCall.
        double best = 1e300;
        for (int round = 0; round < cycles / 10; ++round) {
            double total = 0;
            for (int i = 0; i < 10; ++i)
                total += cycle();
            if (total / 10 < best) best = total / 10;
        }
        return best;
    };
    const double firstAttach = attachCycles(100);

    HWND nativeForm = Form(40, 40, 200, 60);
    HWND nativeButton = Child(nativeForm, "Button", "Native", 10, 10, 75, 23, BS_PUSHBUTTON);
    HWND skinnedForm = Form(40, 160, 200, 60);
    HWND skinnedButton = Child(skinnedForm, "Button", "Skinned", 10, 10, 75, 23, BS_PUSHBUTTON);
    ApplySkin(skinnedForm); // keeps the engine set up from here on
    Pump();
    if (!IsAttached(skinnedButton)) {
        std::printf("skin_bench: the skinned button was not attached\n");
        return 1;
    }
    const double laterAttach = attachCycles(200);

    const double nativePaint = PerCall(5000, [&](int) { Repaint(nativeButton); });
    const double skinnedPaint = PerCall(5000, [&](int) { Repaint(skinnedButton); });

    const double nativeRoute =
        PerCall(200000, [&](int) { SendMessageA(nativeButton, WM_USER + 1, 0, 0); });
    const double skinnedRoute =
        PerCall(200000, [&](int) { SendMessageA(skinnedButton, WM_USER + 1, 0, 0); });

    // Mid-fade: the pointer has just entered (hot face, fade timer running); the level goes
    // back to the start before it reaches the end, so every tick is a blending one.
    SendMessageA(skinnedButton, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    const bool fading = GetPropA(skinnedButton, PropTimerId) != nullptr;
    const double fadeTick = PerCall(5000, [&](int i) {
        if (i % 64 == 0) SetPropA(skinnedButton, PropAlphaLevel, nullptr);
        SendMessageA(skinnedButton, WM_TIMER, FadeTimerId, 0);
    });

    std::printf("skin_bench (times per operation; ratios against the figure on the right)\n");
    Against("skinned push button WM_PAINT", skinnedPaint, "native push button WM_PAINT",
            nativePaint);
    Against("SkinWindowProc, message outside its table", skinnedRoute, "unsubclassed window",
            nativeRoute);
    Against(fading ? "fade tick (WM_TIMER mid-fade)" : "fade tick (NO FADE RUNNING)", fadeTick,
            "fade timer period", FadeTimerPeriod * 1000.0);
    Against("BuildSkinAtlases + FreeSkinAtlases", atlases, "one frame", FrameMicroseconds);
    Against("ApplySkin + RemoveSkin, main-window-like", firstAttach, "one frame",
            FrameMicroseconds);
    Against("  the same, engine already set up", laterAttach, "one frame", FrameMicroseconds);

    RemoveSkin(skinnedForm);
    DestroyWindow(skinnedForm);
    DestroyWindow(nativeForm);
    DestroyWindow(mainWindow);
    return fading && AttachedWindowCount == 0 ? 0 : 1;
}
