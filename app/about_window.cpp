// Form2, the about window: it stands in for the main window while it is open.
#include "app/program_forms.h"
#include "resources/about_window_layout.h"

namespace {

class AboutWindow : public forms::Form {
  public:
    AboutWindow() : Form(AboutWindowLayout) {
        onUnload = [] { Form1().Show(); };
    }
};

} // namespace

forms::Form& Form2() {
    static AboutWindow instance;
    return instance;
}
