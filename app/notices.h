// Message boxes of the program, all owned by a form and under one title.
#pragma once

#include "app/forms/message_box.h"

#include <string>

constexpr const wchar_t* NoticeTitle = L"Osterlind 提示";

inline void ShowNotice(const forms::Form& owner, const std::wstring& text, UINT flags) {
    forms::MsgBox(owner, text, flags, NoticeTitle);
}
