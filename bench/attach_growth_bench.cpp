// How attach and detach grow with the size of a form: forms of 10 to 2,000 controls of mixed
// families, attached and given back whole, each step's time per window against creating the
// same windows natively. Sizes can be given on the command line (the large ones take long).
#include "bench/timing.h"
#include "skin/engine_state.h"
#include "skin/skin.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// The other runtimes' classes of the families, as superclasses of the nearest real control.
struct Superclass {
    const char* name;
    const char* base;
    DWORD extraStyle;
    WNDPROC baseProc;
};
Superclass Superclasses[] = {
    {"ThunderRT6CheckBox", "Button", BS_AUTOCHECKBOX, nullptr},
    {"ThunderRT6OptionButton", "Button", BS_RADIOBUTTON, nullptr},
    {"ThunderRT6DriveListBox", "ComboBox", CBS_DROPDOWNLIST, nullptr},
    {"ProgressBar20WndClass", "msctls_progress32", 0, nullptr},
    {"DataListWndClass", "ListBox", LBS_NOINTEGRALHEIGHT, nullptr},
};

template <int Index>
LRESULT CALLBACK SuperclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Superclass& superclass = Superclasses[Index];
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        create->style |= superclass.extraStyle;
        SetWindowLongPtrA(window, GWL_STYLE, create->style);
    }
    return CallWindowProcA(superclass.baseProc, window, message, wParam, lParam);
}

void RegisterClasses() {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    RegisterPlainClass("Form", FormProc, CS_DBLCLKS);

    const WNDPROC procedures[] = {SuperclassProc<0>, SuperclassProc<1>, SuperclassProc<2>,
                                  SuperclassProc<3>, SuperclassProc<4>};
    for (int i = 0; i < 5; ++i) {
        WNDCLASSA base = {};
        GetClassInfoA(nullptr, Superclasses[i].base, &base);
        Superclasses[i].baseProc = base.lpfnWndProc;
        base.lpfnWndProc = procedures[i];
        base.hInstance = GetModuleHandleA(nullptr);
        base.lpszClassName = Superclasses[i].name;
        base.style &= ~CS_GLOBALCLASS;
        RegisterClassA(&base);
    }
}

// The mix, repeated: push buttons (the only windows that get a region) are three in ten.
struct Control {
    const char* className;
    DWORD style;
    DWORD exStyle;
};
const Control Mix[] = {
    {"Button", BS_PUSHBUTTON | WS_TABSTOP, 0},
    {"ThunderRT6CheckBox", WS_TABSTOP, 0},
    {"Button", BS_PUSHBUTTON | WS_TABSTOP, 0},
    {"ThunderRT6OptionButton", WS_TABSTOP, 0},
    {"ComboBox", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 0}, // with an edit child
    {"Button", BS_PUSHBUTTON | WS_TABSTOP, 0},
    {"ThunderRT6DriveListBox", WS_VSCROLL, 0},
    {"SysHeader32", HDS_BUTTONS | HDS_HORZ, 0},
    {"ProgressBar20WndClass", WS_BORDER, 0},
    {"DataListWndClass", WS_VSCROLL, WS_EX_CLIENTEDGE},
};
constexpr int MixSize = sizeof Mix / sizeof Mix[0];

// Cells of 30 x 20 pixels, 40 to a row: 2,000 controls fill a 1,200 x 1,000 client area.
constexpr int CellWidth = 30, CellHeight = 20, Columns = 40;

HWND CreateForm() {
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT rect = {0, 0, CellWidth * Columns, 1000};
    AdjustWindowRectEx(&rect, style, FALSE, 0);
    HWND form = CreateWindowExA(0, "Form", "Large form", style, 0, 0, rect.right - rect.left,
                                rect.bottom - rect.top, nullptr, nullptr, GetModuleHandleA(nullptr),
                                nullptr);
    ShowWindow(form, SW_SHOW);
    UpdateWindow(form);
    return form;
}

void CreateControls(HWND form, int count) {
    HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
    for (int i = 0; i < count; ++i) {
        const Control& control = Mix[i % MixSize];
        HWND window = CreateWindowExA(
            control.exStyle, control.className, "Item", WS_CHILD | WS_VISIBLE | control.style,
            (i % Columns) * CellWidth, (i / Columns) * CellHeight, CellWidth - 2, CellHeight - 2,
            form, nullptr, GetModuleHandleA(nullptr), nullptr);
        SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

struct Figures {
    int windows = 0;
    // Microseconds, best round; paint is the message loop's work that the attach leaves.
    double create = 1e300, attach = 1e300, paint = 1e300, detach = 1e300;
};

// One round: a new form, its controls created, attached, painted, given back, destroyed.
// Painting happens between the timed calls, as the message loop would do it.
bool MeasureRound(int count, Figures& figures) {
    HWND form = CreateForm();
    Pump();
    double start = Now();
    CreateControls(form, count);
    const double create = Now() - start;
    Pump();

    start = Now();
    ApplySkin(form);
    const double attach = Now() - start;
    const int windows = AttachedWindowCount;
    start = Now();
    Pump();
    const double paint = Now() - start;

    start = Now();
    RemoveSkin(form);
    const double detach = Now() - start;
    Pump();
    DestroyWindow(form);
    Pump();

    if (windows <= count || AttachedWindowCount != 0) return false;
    figures.windows = windows;
    if (create < figures.create) figures.create = create;
    if (attach < figures.attach) figures.attach = attach;
    if (paint < figures.paint) figures.paint = paint;
    if (detach < figures.detach) figures.detach = detach;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    RegisterClasses();
    std::vector<int> sizes = {10, 100, 500, 1000, 2000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
    }

    std::printf("attach_growth_bench (a form of N controls of mixed families; microseconds per "
                "window attached, best of the rounds)\n");
    std::printf("%8s %8s %7s %12s %12s %12s %12s %8s %8s\n", "controls", "windows", "rounds",
                "create us/w", "attach us/w", "paint us/w", "detach us/w", "att/cre", "det/cre");
    for (int count : sizes) {
        if (count <= 0) continue;
        // Small forms are measured a few times; the large ones once, as they take seconds.
        const int rounds = count <= 100 ? 5 : count <= 500 ? 2 : 1;
        Figures figures;
        for (int round = 0; round < rounds; ++round) {
            if (!MeasureRound(count, figures)) {
                std::printf("attach_growth_bench: a form of %d controls was not attached and "
                            "given back whole\n",
                            count);
                return 1;
            }
        }
        const double w = figures.windows;
        std::printf("%8d %8d %7d %12.1f %12.1f %12.1f %12.1f %8.2f %8.2f\n", count, figures.windows,
                    rounds, figures.create / w, figures.attach / w, figures.paint / w,
                    figures.detach / w, figures.attach / figures.create,
                    figures.detach / figures.create);
        std::fflush(stdout);
    }
    return 0;
}
