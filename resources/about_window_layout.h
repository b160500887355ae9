// Layout of the about window Form2 (twips; font sizes in points).
#pragma once

#include "app/forms/layout.h"
#include "app/settings.h"
#include "resources/about_text.h"

#include <string>

inline forms::FormLayout AboutWindowLayout() {
    using namespace forms;
    // The window's own font, which none of its labels uses.
    static const Font windowFont{L"Tahoma", 8.25, FW_NORMAL, false, GB2312_CHARSET};
    // clang-format off
    return FormLayout{
        L"软件简介",
        6870, 4035,
        Border::FixedSingle, /*minButton*/ false, /*maxButton*/ false,
        &windowFont,
        {
            // Label1 is 3 pixels wider than the client area: the text wraps at the label's width.
            // name     caption                                 place                    font                                                  colour    alignment    autoSize wordWrap
            {"Label1", AboutText,                               {0, 0, 6915, 3360},      {L"楷体", 11.25, FW_NORMAL, false, GB2312_CHARSET},   0x004000, Align::Left, false,   true},
            {"Label2", L"软件制作：Osterlind",                  {600, 3480, 2565, 390},  {L"微软雅黑", 14.25, FW_BOLD, false, GB2312_CHARSET}, 0xFF0000, Align::Left, true,    false},
            {"Label3", std::wstring(L"QQ：") + ContactNumber,   {4200, 3480, 1830, 330}, {L"微软雅黑", 12, FW_BOLD, false, GB2312_CHARSET},    0xFF00FF, Align::Left, true,    false},
        },
        /*frames*/ {},
    };
    // clang-format on
}
