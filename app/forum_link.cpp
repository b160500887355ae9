/*
 * Hands the forum address to the system's URL handler without waiting for it, and shows a notice
 * if the handler cannot be started.
 */
#include "app/forum_link.h"

#include "app/forms/program.h"
#include "app/notices.h"
#include "app/settings.h"
#include "app/system_programs.h"

std::wstring ForumCaption() {
    std::wstring caption = ForumAddress;
    // back() needs a non-empty string, so emptiness is tested first.
    if (!caption.empty() && caption.back() == L'/') caption.pop_back();
    return caption;
}

void OpenForum(const forms::Form& owner) {
    const std::wstring commandLine =
        std::wstring(L"rundll32.exe url.dll,FileProtocolHandler \"") + ForumAddress + L"\"";
    const std::wstring handlerPath = SystemProgramPath(L"rundll32.exe");
    forms::StartedProgram browser = forms::StartProgram(handlerPath, commandLine, SW_SHOWNORMAL);
    // Covers only the start of rundll32; whether a browser then opens is not known here.
    if (!browser.process)
        ShowNotice(owner,
                   std::wstring(L"无法打开论坛网址 ") + ForumAddress + L"。\r\n" +
                       forms::SystemErrorText(browser.error, handlerPath),
                   MB_ICONERROR | MB_OK);
}
