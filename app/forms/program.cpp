#include "app/forms/program.h"

#include "app/forms/message_loop.h"

#include <vector>

namespace forms {

namespace {

// How long the output is still read after the program's end.
constexpr DWORD OutputDrainMs = 1000;

} // namespace

StartedProgram StartProgram(const std::wstring& program, const std::wstring& commandLine,
                            WORD showCommand, Output output) {
    StartedProgram started;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = showCommand;
    DWORD flags = 0;
    if (output == Output::Captured) {
        started.output = std::make_unique<OutputPipe>();
        if ((started.error = started.output->Create()) != 0) return started;
        startup.dwFlags |= STARTF_USESTDHANDLES;
        startup.hStdOutput = startup.hStdError = started.output->WriteEnd();
        flags = CREATE_NO_WINDOW;
    }
    PROCESS_INFORMATION info{};
    // CreateProcessW may write into the command line.
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');

    // Only the pipe's write end is inheritable in this program; without a pipe nothing is
    // handed on.
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, output == Output::Captured,
                        flags, nullptr, nullptr, &startup, &info)) {
        started.error = GetLastError();
        return started;
    }
    CloseHandle(info.hThread);
    started.process = OwnedHandle(info.hProcess);
    if (started.output) {
        started.output->CloseWriteEnd();
        started.output->StartReading();
    }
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

ProgramEnd EndWith(ProgramOutcome outcome, DWORD exitCode = 0, DWORD error = 0) {
    ProgramEnd end;
    end.outcome = outcome;
    end.exitCode = exitCode;
    end.error = error;
    return end;
}

ProgramEnd EndOf(HANDLE process) {
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    return EndWith(ProgramOutcome::Exited, code);
}

ProgramEnd WaitForEnd(StartedProgram& program, DWORD timeoutMs) {
    OutputPipe* output = program.output.get();
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs) break;
        HANDLE handles[2] = {program.process.Get(), output ? output->ReadDone() : nullptr};
        const DWORD count = output && output->IsOpen() ? 2 : 1;
        const DWORD woke = MsgWaitForMultipleObjectsEx(count, handles, timeoutMs - elapsed,
                                                       QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woke == WAIT_OBJECT_0) return EndOf(program.process.Get());
        if (woke == WAIT_FAILED) return EndWith(ProgramOutcome::WaitFailed, 0, GetLastError());
        if (count == 2 && woke == WAIT_OBJECT_0 + 1) {
            output->TakeRead();
        } else if (woke == WAIT_OBJECT_0 + count) {
            if (!PumpPending()) return EndWith(ProgramOutcome::Quit);
        } else {
            break; // WAIT_TIMEOUT
        }
    }
    if (WaitForSingleObject(program.process.Get(), 0) == WAIT_OBJECT_0)
        return EndOf(program.process.Get());
    return EndWith(ProgramOutcome::TimedOut);
}

} // namespace

ProgramEnd WaitForProgram(StartedProgram& program, DWORD timeoutMs, Form& form) {
    HWND window = form.Hwnd();
    HWND focus = GetFocus();
    const bool wasEnabled = window && IsWindowEnabled(window);
    if (window) EnableWindow(window, FALSE);

    ProgramEnd end = WaitForEnd(program, timeoutMs);
    if (OutputPipe* output = program.output.get()) {
        output->Drain(end.outcome == ProgramOutcome::Exited ? OutputDrainMs : 0);
        end.output = output->Text();
        end.outputCut = output->WasCut();
    }

    if (window && IsWindow(window)) {
        EnableWindow(window, wasEnabled);
        if (focus && IsWindow(focus)) SetFocus(focus);
    }
    return end;
}

} // namespace forms
