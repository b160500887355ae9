/*
 * Turns a stored layout into a top-level window and routes its messages to handlers looked up by
 * control name. Load creates the window, its labels, frames and buttons, then centres it and
 * raises onLoad; Show loads if needed and activates. Unload raises onUnload before it destroys the
 * window, and WM_NCDESTROY ends in Destroyed, which puts the instance back into its unloaded
 * state. A non-null window_ is the mark of a loaded form. The shared list of living forms serves
 * to find a form by its handle and to quit when none is loaded.
 */
#include "app/forms/form.h"

#include "app/forms/frame.h"

#include <algorithm>
#include <cstdlib>

namespace forms {

namespace {

constexpr int FirstControlId = 100; // clear of IDOK and IDCANCEL, which the dialog keys send
constexpr WORD AppIconId = 1;

// A function-local static exists from its first use, so forms that are statics in other files can
// register in whatever order they are built.
std::vector<Form*>& AllForms() {
    static std::vector<Form*> forms;
    return forms;
}

void RegisterFormClass(HINSTANCE instance, WNDPROC proc) {
    WNDCLASSEXW wc{};
    // The class stays registered between loads, so a later load stops here.
    if (GetClassInfoExW(instance, FormClassName, &wc)) return;
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(AppIconId));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(AppIconId), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = FormClassName;
    RegisterClassExW(&wc);
}

// The system's user-interface font, for forms whose layout names none.
HFONT CreateFormFont(const FormLayout& layout) {
    if (layout.font) {
        LOGFONTW lf = LogFontOf(*layout.font);
        return CreateFontIndirectW(&lf);
    }
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // Without a font the handle stays null, which WM_SETFONT takes as a request for the system
    // font.
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return nullptr;
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// WS_VISIBLE is left out so that the window stays hidden until Show, and WS_CLIPCHILDREN keeps the
// form's painting off its frames.
DWORD FormStyle(const FormLayout& layout) {
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (layout.border == Border::Sizable) style |= WS_THICKFRAME;
    if (layout.minButton) style |= WS_MINIMIZEBOX;
    if (layout.maxButton) style |= WS_MAXIMIZEBOX;
    return style;
}

// The first control that takes the focus, in tab order, looking into control parents.
HWND FirstTabStop(HWND parent) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        // A hidden or disabled parent is passed over with all it holds.
        if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) continue;
        if (style & WS_TABSTOP) return child;
        if (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
            if (HWND inner = FirstTabStop(child)) return inner;
    }
    return nullptr;
}

// The words are signed: with the mouse captured, the point may lie left of or above the client
// area, and 0xFFFF must read as -1, not 65535.
POINT PointOf(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace

Form::Form(LayoutSource layout) : layout_(layout) { AllForms().push_back(this); }

Form::~Form() {
    auto& forms = AllForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

Form* Form::FromWindow(HWND window) {
    if (!window) return nullptr;
    // The list is searched instead of the window's user data, because the handle may belong to a
    // window that is no form.
    for (Form* form : AllForms())
        if (form->window_ == window) return form;
    return nullptr;
}

bool Form::AnyLoaded() {
    for (const Form* form : AllForms())
        if (form->window_) return true;
    return false;
}

void Form::Load() {
    if (window_) return;
    const FormLayout layout = layout_();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterFormClass(instance, WindowProc);

    const DWORD style = FormStyle(layout);
    const DWORD exStyle = 0;
    // The layout gives the client area: 4500 twips make 300 pixels. AdjustWindowRectEx adds the
    // border and caption around it, which moves left and top below zero, so the window's size is
    // taken from the differences.
    RECT outer{0, 0, ToPixels(layout.clientWidth), ToPixels(layout.clientHeight)};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    font_ = CreateFormFont(layout);
    // WM_NCCREATE stores the window handle.
    CreateWindowExW(exStyle, FormClassName, layout.caption.c_str(), style, 0, 0,
                    outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance,
                    this);
    // window_ is null if WM_NCCREATE was not reached or if Destroyed has already cleared it; in
    // the second case the font is gone too, hence the test.
    if (!window_) {
        if (font_) DeleteObject(font_);
        font_ = nullptr;
        return;
    }
    BuildControls(layout);
    Centre();
    Raise(onLoad);
}

void Form::BuildControls(const FormLayout& layout) {
    for (const LabelLayout& label : layout.labels)
        labels_.push_back(std::make_unique<Label>(window_, label));

    HINSTANCE instance = GetModuleHandleW(nullptr);
    // Ids run on through frames and buttons: a first frame with two buttons takes 100, 101 and
    // 102, and the next frame 103.
    int id = FirstControlId;
    for (const FrameLayout& frameLayout : layout.frames) {
        HWND frame = CreateFrame(window_, frameLayout, id++, font_);
        controls_.push_back({frameLayout.name, frame});
        for (const ButtonLayout& b : frameLayout.buttons) {
            const Place& p = b.place;
            // The frame is the parent, so the place is relative to it and clicks reach the form
            // through the frame's forwarding.
            HWND button = CreateWindowExW(
                0, L"Button", b.caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                ToPixels(p.left), ToPixels(p.top), ToPixels(p.width), ToPixels(p.height), frame,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
            SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
            controls_.push_back({b.name, button});
        }
    }
}

void Form::Centre() {
    RECT bounds;
    GetWindowRect(window_, &bounds);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    // In a work area 1920 wide starting at 0, a window 400 wide goes to (1920 - 400) / 2 = 760.
    // Adding work.left keeps this right on a second screen.
    const int x = work.left + (work.right - work.left - (bounds.right - bounds.left)) / 2;
    const int y = work.top + (work.bottom - work.top - (bounds.bottom - bounds.top)) / 2;
    SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::Show() {
    Load();
    // There is no window if creation failed or an onLoad handler unloaded the form.
    if (!window_) return;
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
}

void Form::Unload() {
    if (!window_ || unloading_) return;
    // The flag keeps a handler that calls Unload from raising the event again. The window still
    // exists while the handler runs, so a form shown there is loaded before this one goes, and
    // Destroyed does not end the program.
    unloading_ = true;
    Raise(onUnload);
    unloading_ = false;
    if (window_) DestroyWindow(window_);
}

std::wstring Form::Caption() const {
    if (!window_) return {};
    // One character more than the length, for the terminator that GetWindowTextW writes; the
    // resize then cuts the string to what was copied.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window_, &text[0], static_cast<int>(text.size()))));
    return text;
}

void Form::SetCaption(const std::wstring& caption) {
    if (window_) SetWindowTextW(window_, caption.c_str());
}

Label& Form::FindLabel(const char* name) {
    for (auto& label : labels_)
        if (label->Name() == std::string(name)) return *label;
    // Asking for a label that the layout lacks is a programming error.
    std::abort();
}

HWND Form::ControlWindow(const char* name) const {
    for (const ControlWindowEntry& control : controls_)
        if (control.name == std::string(name)) return control.window;
    return nullptr;
}

Label* Form::LabelAt(POINT point) const {
    // The label drawn last lies on top.
    for (auto it = labels_.rbegin(); it != labels_.rend(); ++it)
        if ((*it)->Contains(point)) return it->get();
    return nullptr;
}

bool Form::OverBareSurface(POINT point) const {
    RECT client;
    GetClientRect(window_, &client);
    // Both tests are needed: a captured mouse may be outside the client area, and a visible frame
    // covers the surface beneath it.
    return PtInRect(&client, point) &&
           ChildWindowFromPointEx(window_, point, CWP_SKIPINVISIBLE) == window_;
}

// The handler is copied first: it may unload the form, which frees what raised it.
void Form::Raise(const Event& event) const {
    Event handler = event;
    if (handler) handler();
}

void Form::FocusControl() {
    // The remembered control may have been hidden or disabled since; then the first tab stop takes
    // over, and without one the window itself.
    HWND target = lastFocus_;
    if (!target || !IsChild(window_, target) || !IsWindowVisible(target) ||
        !IsWindowEnabled(target))
        target = FirstTabStop(window_);
    SetFocus(target ? target : window_);
}

void Form::Destroyed() {
    labels_.clear();
    controls_.clear();
    pressedLabel_.clear();
    lastFocus_ = nullptr;
    if (font_) DeleteObject(font_);
    font_ = nullptr;
    // Cleared before AnyLoaded is asked, or this form would still count as loaded and the message
    // loop would not end. The handlers in controlEvents_ are kept for the next load.
    window_ = nullptr;
    if (!AnyLoaded()) PostQuitMessage(0);
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // Load passed its this pointer as the creation parameter. Messages that come before this
        // one find no user data and get default handling.
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    return form->HandleMessage(message, wParam, lParam);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window_, &ps);
        // Labels are painted in layout order, so a later one covers an earlier one, in agreement
        // with LabelAt.
        for (const auto& label : labels_) {
            RECT bounds = label->Bounds(), overlap;
            if (IntersectRect(&overlap, &bounds, &ps.rcPaint)) label->Paint(dc);
        }
        EndPaint(window_, &ps);
        return 0;
    }
    case WM_MOUSEMOVE: {
        const POINT point = PointOf(lParam);
        if (Label* label = LabelAt(point))
            Raise(On(label->Name()).MouseMove);
        else if (OverBareSurface(point))
            Raise(onMouseMove);
        return 0;
    }
    case WM_LBUTTONDOWN:
        if (Label* label = LabelAt(PointOf(lParam))) {
            pressedLabel_ = label->Name();
            // With the capture, the release arrives here even when it happens outside the window.
            SetCapture(window_);
        }
        return 0;
    case WM_LBUTTONUP: {
        // Copied because ReleaseCapture sends WM_CAPTURECHANGED at once, which clears
        // pressedLabel_. A press on one label released over another raises no Click.
        const std::string pressed = pressedLabel_;
        if (pressed.empty()) return 0;
        ReleaseCapture();
        Label* label = LabelAt(PointOf(lParam));
        if (label && pressed == label->Name()) Raise(On(pressed.c_str()).Click);
        return 0;
    }
    case WM_CAPTURECHANGED: pressedLabel_.clear(); return 0;
    case WM_COMMAND:
        // BN_CLICKED is zero, as is the high word of a menu command, so a non-null lParam is what
        // shows that a control sent this.
        if (HIWORD(wParam) == BN_CLICKED && lParam) {
            for (const ControlWindowEntry& control : controls_)
                if (control.window == reinterpret_cast<HWND>(lParam)) {
                    const std::string name = control.name;
                    Raise(On(name.c_str()).Click);
                    // The loop must end here, since the handler may have unloaded the form and
                    // emptied controls_.
                    return 0;
                }
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            // Kept for FocusControl, which gives the focus back at the next activation. A non-zero
            // high word there means the window is minimized, and then the focus is left alone.
            if (focus && IsChild(window_, focus)) lastFocus_ = focus;
        } else if (!HIWORD(wParam)) {
            FocusControl();
        }
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_CLOSE: Unload(); return 0;
    case WM_NCDESTROY: {
        // Default handling goes first because it needs window_, which Destroyed clears.
        const LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        Destroyed();
        return result;
    }
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace forms
