#include "tests/app/app_testing.h"

#include "app/forms/message_loop.h"
#include "app/program_forms.h"

#include <cstdlib>

namespace app_testing {

// The queue is emptied at least once, so 0 means a single pass without sleeping. The unsigned
// subtraction stays right when the tick count wraps.
void PumpForms(DWORD ms) {
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            forms::DispatchFormMessage(msg);
        if (ms) Sleep(1);
    } while (GetTickCount() - start < ms);
}

namespace {

void SendPointer(HWND window, POINT client, DWORD extraFlags) {
    POINT screen = client;
    ClientToScreen(window, &screen);
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Normalised coordinates, rounded up so that they map back onto the pixel asked for.
    input.mi.dx = static_cast<LONG>((screen.x * 65536LL + width - 1) / width);
    // For a width of 1920 and x = 100 this gives 3414, and 3414 * 1920 / 65536 is 100.02, pixel
    // 100. Rounded down, 3413 would give 99.99 and land on pixel 99.
    input.mi.dy = static_cast<LONG>((screen.y * 65536LL + height - 1) / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | extraFlags;
    SendInput(1, &input, sizeof input);
}

} // namespace

void MovePointer(HWND window, POINT client) {
    SendPointer(window, client, 0);
    PumpForms(50);
}

void LeftClick(HWND window, POINT client) { LeftDrag(window, client, client); }

// The pointer is moved before the press because button events act where the pointer is. Messages
// are pumped after the release, so a click that opens a modal box returns once that box is closed.
void LeftDrag(HWND window, POINT from, POINT to) {
    SendPointer(window, from, 0);
    SendPointer(window, from, MOUSEEVENTF_LEFTDOWN);
    if (to.x != from.x || to.y != from.y) SendPointer(window, to, 0);
    SendPointer(window, to, MOUSEEVENTF_LEFTUP);
    PumpForms(50);
}

// Both events go in one call, so no other input can come between press and release. They reach the
// window with the focus in the foreground.
void PressKey(WORD key) {
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = key;
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
    PumpForms(50);
}

POINT CentreOf(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

POINT OverControl(HWND window, HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    POINT p = CentreOf(r);
    ScreenToClient(window, &p);
    return p;
}

// The style is tested first because GetParent returns the owner for a top-level popup, and such a
// window is to stay in screen coordinates.
RECT PlaceOf(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    if (HWND parent = (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr)
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool IsCentredOnWorkArea(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    const RECT& w = info.rcWork;
    // Opposite margins may differ by one pixel: a 305 px window in a 1920 px work area leaves
    // 1615, split into 807 and 808.
    return std::abs((r.left - w.left) - (w.right - r.right)) <= 1 &&
           std::abs((r.top - w.top) - (w.bottom - r.bottom)) <= 1;
}

std::wstring TextOf(HWND window) {
    // One extra character holds the terminator. The reported length can exceed the real one, so
    // the string is cut to the count actually copied.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

bool Contains(const std::wstring& text, const std::wstring& fragment) {
    return text.find(fragment) != std::wstring::npos;
}

std::string Encoded(const std::wstring& text, UINT codePage) {
    const int size = WideCharToMultiByte(codePage, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, text.c_str(), static_cast<int>(text.size()), &bytes[0], size,
                        nullptr, nullptr);
    return bytes;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = L"";
    GetClassNameW(window, name, 256);
    return name;
}

LOGFONTW LogFontOf(HFONT font) {
    LOGFONTW lf{};
    GetObjectW(font, sizeof lf, &lf);
    return lf;
}

int CountPixels(HWND window, const RECT& client, COLORREF color) {
    // Pending painting is done first, so the pixels read are current. The right and bottom edges
    // of the rectangle are not counted.
    UpdateWindow(window);
    HDC dc = GetDC(window);
    int count = 0;
    for (int y = client.top; y < client.bottom; ++y)
        for (int x = client.left; x < client.right; ++x)
            if ((GetPixel(dc, x, y) & 0xFFFFFF) == color) ++count;
    ReleaseDC(window, dc);
    return count;
}

bool QuitPosted() {
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != 0;
}

int OpenHandleCount() {
    int count = 0;
    for (ULONG_PTR value = 4; value < 0x10000; value += 4) {
        DWORD flags;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

void UnloadAll() {
    Form2().Unload();
    Form1().Unload();
    PumpForms(20);
}

void AppTest::SetUp() {
    UnloadAll();
    // Away from where the window will be: a window that appears under the pointer gets a move.
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
    Form1().Show();
    PumpForms(100);
    // A fatal failure here keeps the test body from running without a main window.
    ASSERT_TRUE(Form1().IsLoaded());
}

void AppTest::TearDown() { UnloadAll(); }

HWND AppTest::Main() const { return Form1().Hwnd(); }
HWND AppTest::Control(const char* name) const { return Form1().ControlWindow(name); }

namespace {

// A timer procedure receives no pointer of the caller's, so the watcher is found through this one.
BoxWatcher* watching = nullptr;

// Takes the first visible window of the dialog class; FALSE ends the enumeration there. A box
// still hidden is left for a later tick.
BOOL CALLBACK FindVisibleBox(HWND window, LPARAM result) {
    if (!IsWindowVisible(window) || ClassOf(window) != L"#32770") return TRUE;
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

HWND FindBox() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindVisibleBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

SeenBox ReadBox(HWND box) {
    SeenBox seen;
    seen.title = TextOf(box);
    seen.owner = GetWindow(box, GW_OWNER);
    seen.ownerEnabled = seen.owner && IsWindowEnabled(seen.owner);
    HWND ok = GetDlgItem(box, IDOK);
    GetWindowRect(box, &seen.place);
    GetWindowRect(ok, &seen.okButton);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(seen.owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    seen.workArea = monitor.rcWork;
    // Drawn from its faces: the type saved at attach is a push type. (The dialog manager makes
    // the button its default one after attach, which resets the owner-draw type under Wine.)
    seen.skinned = GetPropA(box, "PROCADDR") && GetPropA(ok, "PROCADDR") && GetPropA(ok, "HDC0") &&
                   (reinterpret_cast<LONG_PTR>(GetPropA(ok, "OLDSTYLE")) & 6) == 0;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring kind = ClassOf(child);
        if (kind == L"Button") {
            seen.buttons.push_back(TextOf(child));
        } else if (kind == L"Static") {
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                seen.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            else if (!TextOf(child).empty())
                seen.text = TextOf(child);
        }
    }
    return seen;
}

} // namespace

BoxWatcher::BoxWatcher() {
    watching = this;
    // With no window given, the timer belongs to the thread, so any loop that dispatches this
    // thread's messages runs Tick, including a message box's own.
    timer_ = SetTimer(nullptr, 0, 50, Tick);
}

BoxWatcher::~BoxWatcher() {
    KillTimer(nullptr, timer_);
    watching = nullptr;
}

void CALLBACK BoxWatcher::Tick(HWND, UINT, UINT_PTR, DWORD) {
    BoxWatcher* self = watching;
    if (!self) return;
    HWND box = FindBox();
    if (!box) {
        self->lastBox_ = nullptr;
        if (self->onTick) self->onTick();
        return;
    }
    if (box == self->lastBox_) return; // closing already
    self->lastBox_ = box;
    self->seen_.push_back(ReadBox(box));
    // Closed before `onBox` runs, so that a box which that opens in turn is met and closed too.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    if (self->onBox) self->onBox(box);
}

} // namespace app_testing
