// Form1, the main window: the two hibernation commands, the about button and the link label.
#include "app/forms/app_info.h"
#include "app/forum_link.h"
#include "app/hibernation.h"
#include "app/program_forms.h"
#include "resources/main_window_layout.h"
#include "skin/skin.h"

#include <string>

namespace {

constexpr COLORREF LinkColor = 0xFF0000; // blue, as in the layout

class MainWindow : public forms::Form {
  public:
    MainWindow() : Form(MainWindowLayout) {
        onLoad = [this] { FormLoad(); };
        onUnload = [this] { RemoveSkin(Hwnd()); };
        onMouseMove = [this] { FindLabel("Label3").SetUnderline(true); };
        On("Command1").Click = [this] { SwitchHibernation(Hibernation::On, *this); };
        On("Command2").Click = [this] { SwitchHibernation(Hibernation::Off, *this); };
        On("Command3").Click = [this] { AboutClick(); };
        On("Label3").Click = [this] { OpenForum(*this); };
        On("Label3").MouseMove = [this] { LinkHover(); };
    }

  private:
    void FormLoad() {
        ApplySkin(Hwnd());
        SetCaption(forms::AppTitle() + L"(版本 " + std::to_wstring(forms::AppMajor()) + L"." +
                   std::to_wstring(forms::AppMinor()) + L"." +
                   std::to_wstring(forms::AppRevision()) + L")");
    }

    // The about window is shown and active before this window goes.
    void AboutClick() {
        Form2().Show();
        Unload();
    }

    void LinkHover() {
        forms::Label& link = FindLabel("Label3");
        link.SetUnderline(false);
        link.SetForeColor(LinkColor);
        SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32649))); // IDC_HAND
    }
};

} // namespace

forms::Form& Form1() {
    static MainWindow instance;
    return instance;
}
