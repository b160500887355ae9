// The about window's text: four paragraphs, each line break a CR LF; the label wraps within them.
#pragma once

constexpr const wchar_t* AboutText =
    L"   习惯了休眠的朋友换上 Windows 7 以后，打开“开始”菜单的“关机”子菜单，"
    L"却怎么也找不到“休眠”这一项，心里总觉得少了点什么。\r\n"
    L"    睡眠(Sleep)：除内存以外的所有设备都被切断电源，数据仍然留在内存里，"
    L"内存只需要很少的电就能维持。可是一旦断电，内存中的数据就全部丢失，"
    L"下次开机只能重新启动。\r\n"
    L"    休眠(hibernate)：先把内存中的数据全部写到硬盘上，然后切断所有设备的电源。"
    L"休眠时完全不需要供电，即使断电也不会丢失任何数据，下次开机直接从休眠中恢复。"
    L"有了本软件，在 Windows 7 里用上休眠就是这么简单。\r\n"
    L"    举个例子：屏幕上开满了文件，这时女朋友来电话约你马上出去，"
    L"来不及一个一个地保存怎么办？点一下“休眠”，再关掉显示器，放心去约会吧！"
    L"回来一开机，所有打开的文件都还原样摆在那里。";
