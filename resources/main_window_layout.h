// Layout of the main window Form1 (twips; font sizes in points).
#pragma once

#include "app/forms/layout.h"
#include "app/forum_link.h"

inline forms::FormLayout MainWindowLayout() {
    using namespace forms;
    // clang-format off
    return FormLayout{
        L"Varnelle",
        4350, 2295,
        Border::Sizable, /*minButton*/ true, /*maxButton*/ false,
        /*font*/ nullptr,
        {
            // name     caption         place                    font                                          colour    alignment      autoSize wordWrap
            {"Label2", L"Tevaro",       {120, 1920, 1305, 240},  {L"黑体", 12, FW_BOLD, false, GB2312_CHARSET},  0x404000, Align::Center, true,    false},
            {"Label3", ForumCaption(),  {1440, 1920, 2775, 240}, {L"宋体", 12, FW_NORMAL, true, GB2312_CHARSET}, 0xFF0000, Align::Center, true,    false},
        },
        {
            {"Frame1", L"Win7“休眠”功能安装VS卸载", {120, 120, 4095, 1695}, 0x0000FF, {
                {"Command1", L"安装",     {120, 360, 2295, 480}},
                {"Command2", L"卸载",     {120, 960, 2295, 480}},
                {"Command3", L"软件简介", {2640, 360, 1215, 1080}},
            }},
        },
    };
    // clang-format on
}
