/*
 * Pulls messages until WM_QUIT or an error from GetMessageW, offering each to the active form's
 * dialog keys before the usual dispatch.
 */
#include "app/forms/message_loop.h"

#include "app/forms/form.h"

namespace forms {

void DispatchFormMessage(MSG& msg) {
    HWND active = GetActiveWindow();
    if (Form::FromWindow(active) && IsDialogMessageW(active, &msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

int RunMessageLoop() {
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchFormMessage(msg);
    return static_cast<int>(msg.wParam);
}

} // namespace forms
