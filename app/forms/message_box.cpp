/*
 * Shows a modal message box and returns the chosen button's identifier.
 */
#include "app/forms/message_box.h"

namespace forms {

int MsgBox(const Form& owner, const std::wstring& text, UINT flags, const std::wstring& title) {
    return MessageBoxW(owner.Hwnd(), text.c_str(), title.c_str(), flags);
}

} // namespace forms
