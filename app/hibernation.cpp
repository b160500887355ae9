#include "app/hibernation.h"

#include "app/forms/program.h"
#include "app/notices.h"
#include "app/system_programs.h"

#include <string>

namespace {

struct PowerCommand {
    const wchar_t* commandLine;
    const wchar_t* success;
    const wchar_t* failure; // what did not work, opening each error message
};

const PowerCommand PowerCommands[] = {
    {L"powercfg.exe /hibernate on", L"安装成功，请到“开始”菜单的“关机”子菜单查看效果！",
     L"开启休眠功能失败"},
    {L"powercfg.exe /hibernate off", L"卸载成功，请到“开始”菜单的“关机”子菜单查看效果！",
     L"关闭休眠功能失败"},
};

constexpr const wchar_t* AdministratorHint =
    L"这很可能是因为没有管理员权限：请以管理员身份运行本程序后重试。";

// What powercfg prints when the user may not change the setting, in the languages that it is
// likely to speak, and the system's own text for a denied access.
constexpr const wchar_t* DeniedMarkers[] = {
    L"access is denied", L"access denied", L"permission", L"administrator", L"elevat",
    L"拒绝访问",         L"访问被拒绝",    L"权限",       L"管理员",
};

std::wstring AsciiLowered(std::wstring text) {
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

std::wstring Trimmed(const std::wstring& text) {
    const wchar_t* blanks = L" \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool SaysAccessDenied(const std::wstring& said) {
    const std::wstring lowered = AsciiLowered(said);
    for (const wchar_t* marker : DeniedMarkers)
        if (lowered.find(marker) != std::wstring::npos) return true;
    std::wstring systemText = forms::SystemErrorText(ERROR_ACCESS_DENIED, L"");
    while (!systemText.empty() && (systemText.back() == L'。' || systemText.back() == L'.'))
        systemText.pop_back();
    return !systemText.empty() && lowered.find(AsciiLowered(systemText)) != std::wstring::npos;
}

// The exit code and what the tool printed; administrator rights only where that is what it
// said, or when it said nothing.
std::wstring ToolFailureText(const std::wstring& failure, const forms::ProgramEnd& end) {
    std::wstring text =
        failure + L"：powercfg.exe 返回了错误代码 " + std::to_wstring(end.exitCode) + L"，";
    const std::wstring said = Trimmed(end.output);
    if (said.empty()) return text + L"没有输出。\r\n" + AdministratorHint;
    text += L"输出：\r\n" + said + (end.outputCut ? L"\r\n……" : L"");
    if (SaysAccessDenied(said)) text += std::wstring(L"\r\n") + AdministratorHint;
    return text;
}

const PowerCommand& CommandFor(Hibernation state) {
    return PowerCommands[state == Hibernation::On ? 0 : 1];
}

std::wstring TimeOutText(const std::wstring& failure, DWORD timeoutMs, DWORD stopError,
                         const std::wstring& toolPath) {
    const std::wstring waited = failure + L"：等待了 " + std::to_wstring(timeoutMs / 1000) +
                                L" 秒，powercfg.exe 仍未完成，";
    if (stopError == 0) return waited + L"已将其终止。\r\n休眠设置可能已经更改，也可能没有更改。";
    return waited + L"且无法终止它，它可能仍会更改休眠设置。\r\n" +
           forms::SystemErrorText(stopError, toolPath);
}

// One command at a time. While a command waits for the tool or shows its outcome, the button
// that started it keeps the focus and takes keys, and any window can still send it a click.
bool commandRunning = false;

} // namespace

void AwaitPowerTool(Hibernation state, forms::StartedProgram& tool, forms::Form& owner,
                    DWORD timeoutMs) {
    const PowerCommand& command = CommandFor(state);
    const std::wstring failure = command.failure;
    const forms::ProgramEnd end = forms::WaitForProgram(tool, timeoutMs, owner);
    switch (end.outcome) {
    case forms::ProgramOutcome::Exited:
        if (end.exitCode == 0)
            ShowNotice(owner, command.success, MB_ICONINFORMATION | MB_OK);
        else
            ShowNotice(owner, ToolFailureText(failure, end), MB_ICONERROR | MB_OK);
        break;
    case forms::ProgramOutcome::TimedOut:
        ShowNotice(owner,
                   TimeOutText(failure, timeoutMs, end.error, SystemProgramPath(L"powercfg.exe")),
                   MB_ICONERROR | MB_OK);
        break;
    case forms::ProgramOutcome::WaitFailed:
        ShowNotice(owner,
                   failure + L"：无法等待 powercfg.exe 完成。\r\n" +
                       forms::SystemErrorText(end.error, SystemProgramPath(L"powercfg.exe")),
                   MB_ICONERROR | MB_OK);
        break;
    case forms::ProgramOutcome::Quit: break; // the program is ending
    }
}

void SwitchHibernation(Hibernation state, forms::Form& owner) {
    if (commandRunning) return;
    commandRunning = true;
    const PowerCommand& command = CommandFor(state);
    const std::wstring toolPath = SystemProgramPath(L"powercfg.exe");
    forms::StartedProgram tool =
        forms::StartProgram(toolPath, command.commandLine, SW_HIDE, forms::Output::Captured);
    if (tool.process)
        AwaitPowerTool(state, tool, owner);
    else
        ShowNotice(owner,
                   std::wstring(command.failure) + L"：无法启动 powercfg.exe。\r\n" +
                       forms::SystemErrorText(tool.error, toolPath),
                   MB_ICONERROR | MB_OK);
    commandRunning = false;
}
