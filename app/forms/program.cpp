#include "app/forms/program.h"

#include "app/forms/message_loop.h"

#include <vector>

namespace forms {

StartedProgram StartProgram(const std::wstring& program, const std::wstring& commandLine,
                            WORD showCommand) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = showCommand;
    PROCESS_INFORMATION info{};
    // CreateProcessW may write into the command line.
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');

    StartedProgram started;
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
        started.error = GetLastError();
        return started;
    }
    CloseHandle(info.hThread);
    started.process = OwnedHandle(info.hProcess);
    return started;
}

namespace {

// Handles every queued message; false when WM_QUIT came (it is posted again).
bool PumpPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        DispatchFormMessage(msg);
    }
    return true;
}

ProgramEnd EndOf(HANDLE process) {
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    return {ProgramOutcome::Exited, code};
}

} // namespace

ProgramEnd WaitForProgram(HANDLE process, DWORD timeoutMs, Form& form) {
    HWND window = form.Hwnd();
    HWND focus = GetFocus();
    const bool wasEnabled = window && IsWindowEnabled(window);
    if (window) EnableWindow(window, FALSE);

    ProgramEnd end{ProgramOutcome::TimedOut, 0};
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs) break;
        const DWORD woke = MsgWaitForMultipleObjectsEx(1, &process, timeoutMs - elapsed,
                                                       QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woke == WAIT_OBJECT_0) {
            end = EndOf(process);
            break;
        }
        if (woke != WAIT_OBJECT_0 + 1) break;
        if (!PumpPending()) {
            end = {ProgramOutcome::Quit, 0};
            break;
        }
    }
    if (end.outcome == ProgramOutcome::TimedOut && WaitForSingleObject(process, 0) == WAIT_OBJECT_0)
        end = EndOf(process);

    if (window && IsWindow(window)) {
        EnableWindow(window, wasEnabled);
        if (focus && IsWindow(focus)) SetFocus(focus);
    }
    return end;
}

std::wstring SystemErrorText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length ? std::wstring(buffer, length) : std::wstring();
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    if (text.empty()) text = L"错误代码 " + std::to_wstring(error);
    return text;
}

} // namespace forms
