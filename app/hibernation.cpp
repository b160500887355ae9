#include "app/hibernation.h"

#include "app/forms/program.h"
#include "app/notices.h"
#include "app/power_tool_report.h"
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
            ShowNotice(owner, ToolFailureText(failure, end, owner.Hwnd()), MB_ICONERROR | MB_OK);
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
    case forms::ProgramOutcome::Quit: break; // the program is ending, after the tool
    }
}

forms::StartedProgram StartPowerTool(Hibernation state) {
    // Nothing of a run outlives it: neither a tool that is ended at the time-out or at a quit,
    // nor what it started, nor either of them when this program itself is ended.
    return forms::StartProgram(SystemProgramPath(L"powercfg.exe"), CommandFor(state).commandLine,
                               SW_HIDE, forms::Output::Captured, forms::Lifetime::EndsWithRun);
}

void SwitchHibernation(Hibernation state, forms::Form& owner) {
    if (commandRunning) return;
    commandRunning = true;
    forms::StartedProgram tool = StartPowerTool(state);
    if (tool.process)
        AwaitPowerTool(state, tool, owner);
    else
        ShowNotice(owner,
                   std::wstring(CommandFor(state).failure) + L"：无法启动 powercfg.exe。\r\n" +
                       forms::SystemErrorText(tool.error, SystemProgramPath(L"powercfg.exe")),
                   MB_ICONERROR | MB_OK);
    commandRunning = false;
}
