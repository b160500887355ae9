// Varnelle: shows the main window and runs until the last window is unloaded.
#include "app/forms/message_loop.h"
#include "app/program_forms.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    Form1().Show();
    return forms::RunMessageLoop();
}
