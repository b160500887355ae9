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

// One command at a time. While a command waits for the tool or shows its outcome, the button
// that started it keeps the focus and takes keys, and any window can still send it a click.
bool commandRunning = false;

void RunPowerCommand(const PowerCommand& command, forms::Form& owner) {
    const std::wstring failure = command.failure;
    const std::wstring toolPath = SystemProgramPath(L"powercfg.exe");

    forms::StartedProgram tool =
        forms::StartProgram(toolPath, command.commandLine, SW_HIDE, forms::Output::Captured);
    if (!tool.process) {
        ShowNotice(owner,
                   failure + L"：无法启动 powercfg.exe。\r\n" +
                       forms::SystemErrorText(tool.error, toolPath),
                   MB_ICONERROR | MB_OK);
        return;
    }

    const forms::ProgramEnd end = forms::WaitForProgram(tool, PowerToolTimeoutMs, owner);
    switch (end.outcome) {
    case forms::ProgramOutcome::Exited:
        if (end.exitCode == 0)
            ShowNotice(owner, command.success, MB_ICONINFORMATION | MB_OK);
        else
            ShowNotice(owner, ToolFailureText(failure, end, owner.Hwnd()), MB_ICONERROR | MB_OK);
        break;
    case forms::ProgramOutcome::TimedOut:
        ShowNotice(owner,
                   failure + L"：等待了 " + std::to_wstring(PowerToolTimeoutMs / 1000) +
                       L" 秒，powercfg.exe 仍未完成。",
                   MB_ICONERROR | MB_OK);
        break;
    case forms::ProgramOutcome::WaitFailed:
        ShowNotice(owner,
                   failure + L"：无法等待 powercfg.exe 完成。\r\n" +
                       forms::SystemErrorText(end.error, toolPath),
                   MB_ICONERROR | MB_OK);
        break;
    case forms::ProgramOutcome::Quit: break; // the program is ending
    }
}

} // namespace

void SwitchHibernation(Hibernation state, forms::Form& owner) {
    if (commandRunning) return;
    commandRunning = true;
    RunPowerCommand(PowerCommands[state == Hibernation::On ? 0 : 1], owner);
    commandRunning = false;
}
