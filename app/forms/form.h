// A form: a top-level window built from its layout each time it is loaded. The instance lives
// on; unloading destroys the window and its controls, and the next load builds them anew.
#pragma once

#include "app/forms/label.h"
#include "app/forms/layout.h"

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace forms {

// The window class of every form; its lower-cased name is "form".
constexpr const wchar_t* FormClassName = L"Form";

using Event = std::function<void()>;

// A control's handlers; they outlive the control's window, so they are set once per instance.
struct ControlEvents {
    Event Click;
    Event MouseMove;
};

class Form {
  public:
    using LayoutSource = FormLayout (*)();
    explicit Form(LayoutSource layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The form's own events.
    Event onLoad;
    Event onUnload;
    Event onMouseMove; // over the bare client surface only
    ControlEvents& On(const char* control) { return controlEvents_[control]; }

    // Builds the window hidden, centred on its screen's work area, and raises Load.
    void Load();
    // Modeless and without an owner: loads when needed, shows, activates.
    void Show();
    // Raises Unload, then destroys the window.
    void Unload();

    bool IsLoaded() const { return window_ != nullptr; }
    HWND Hwnd() const { return window_; }
    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);
    HFONT Font() const { return font_; }

    // Valid while loaded.
    Label& FindLabel(const char* name);
    const std::vector<std::unique_ptr<Label>>& Labels() const { return labels_; }
    HWND ControlWindow(const char* name) const; // a frame or a button

    // The form whose window this is, or null.
    static Form* FromWindow(HWND window);
    static bool AnyLoaded();

  private:
    struct ControlWindowEntry {
        const char* name;
        HWND window;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildControls(const FormLayout& layout);
    void Centre();
    Label* LabelAt(POINT point) const;
    bool OverBareSurface(POINT point) const;
    void Raise(const Event& event) const;
    void FocusControl();
    void Destroyed();

    LayoutSource layout_;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    bool unloading_ = false;
    std::vector<std::unique_ptr<Label>> labels_;
    std::vector<ControlWindowEntry> controls_;
    std::map<std::string, ControlEvents> controlEvents_;
    std::string pressedLabel_; // the label under a left button press, until the release
    HWND lastFocus_ = nullptr; // the control that had the focus when the form was deactivated
};

} // namespace forms
