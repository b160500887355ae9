#include "app/forms/program.h"

#include "app/forms/message_loop.h"

#include <vector>

namespace forms {

namespace {

// How long the output is still read after the program's end: a process that it started may
// hold the pipe open.
constexpr DWORD OutputDrainMs = 1000;
// How long a program that was told to end is given to do so.
constexpr DWORD StopWaitMs = 5000;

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

    // Standard handles reach the program only by inheritance: Windows hands it none that it
    // does not inherit (Wine does, so no test here would see this flag missing). Only the
    // pipe's write end is inheritable in this program; without a pipe nothing is handed on.
    const BOOL inheritHandles = output == Output::Captured;
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, inheritHandles, flags,
                        nullptr, nullptr, &startup, &info)) {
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

class Deadline {
  public:
    explicit Deadline(DWORD ms) : start_(GetTickCount()), ms_(ms) {}
    DWORD Left() const {
        const DWORD elapsed = GetTickCount() - start_;
        return elapsed < ms_ ? ms_ - elapsed : 0;
    }

  private:
    DWORD start_;
    DWORD ms_;
};

// How long messages are handled at most before the waits look at the program and its output
// again, so that messages that keep coming hold back neither the program's end nor the time-out.
constexpr DWORD MessageSliceMs = 20;

// Handles the queued messages until none is left or the slice is up; false when WM_QUIT came
// (it is posted again).
bool PumpPending() {
    const Deadline slice(MessageSliceMs);
    MSG msg;
    while (slice.Left() > 0 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        DispatchFormMessage(msg);
    }
    return true;
}

enum class Woke { ProcessEnded, ReadDone, Message, TimedOut, Failed };

// One wait for the process's end (when given), the next read of the output (while the pipe is
// open) or a new message. The queue comes after every handle, so callers empty it before each
// wait: otherwise a program that writes without pause would keep the form from its messages.
// Only input new since then wakes it: Wine can leave a paint pending that no window has, which
// would otherwise wake every wait at once.
Woke WaitOnce(HANDLE process, OutputPipe* output, DWORD ms) {
    HANDLE handles[2];
    DWORD count = 0;
    if (process) handles[count++] = process;
    const bool reading = output && output->IsOpen();
    if (reading) handles[count++] = output->ReadDone();
    const DWORD woke = MsgWaitForMultipleObjectsEx(count, handles, ms, QS_ALLINPUT, 0);
    if (woke == WAIT_FAILED) return Woke::Failed;
    if (woke == WAIT_TIMEOUT) return Woke::TimedOut;
    const DWORD index = woke - WAIT_OBJECT_0;
    if (index == count) return Woke::Message;
    return process && index == 0 ? Woke::ProcessEnded : Woke::ReadDone;
}

ProgramEnd EndWith(ProgramOutcome outcome, DWORD exitCode = 0, DWORD error = 0) {
    ProgramEnd end;
    end.outcome = outcome;
    end.exitCode = exitCode;
    end.error = error;
    return end;
}

// Waits for `process` (or, without one, for the pipe to close) up to `ms`, reading the output
// and handling messages between any two reads.
ProgramEnd Serve(HANDLE process, OutputPipe* output, DWORD ms) {
    const Deadline deadline(ms);
    for (;;) {
        if (!PumpPending()) return EndWith(ProgramOutcome::Quit);
        if (!process && !(output && output->IsOpen())) return EndWith(ProgramOutcome::Exited);
        // Messages that keep coming would wake every wait before its time-out.
        const DWORD left = deadline.Left();
        if (left == 0) return EndWith(ProgramOutcome::TimedOut);
        switch (WaitOnce(process, output, left)) {
        case Woke::ProcessEnded: return EndWith(ProgramOutcome::Exited);
        case Woke::ReadDone: output->TakeRead(); break;
        case Woke::Message: break;
        case Woke::TimedOut: return EndWith(ProgramOutcome::TimedOut);
        case Woke::Failed: return EndWith(ProgramOutcome::WaitFailed, 0, GetLastError());
        }
    }
}

// A program still running at the time-out is ended: it could still change what its caller is
// about to say was not changed, and a later run would start beside it. 0 once it has ended,
// or the reason it has not.
DWORD Stop(HANDLE process) {
    if (!TerminateProcess(process, ERROR_TIMEOUT)) {
        const DWORD error = GetLastError();
        if (WaitForSingleObject(process, 0) != WAIT_OBJECT_0) return error;
    }
    const ProgramEnd stopped = Serve(process, nullptr, StopWaitMs);
    switch (stopped.outcome) {
    case ProgramOutcome::Exited:
    case ProgramOutcome::Quit: return 0;
    case ProgramOutcome::TimedOut: return ERROR_TIMEOUT;
    case ProgramOutcome::WaitFailed: return stopped.error;
    }
    return 0;
}

ProgramEnd WaitForEnd(StartedProgram& program, DWORD timeoutMs) {
    HANDLE process = program.process.Get();
    OutputPipe* output = program.output.get();
    ProgramEnd end = Serve(process, output, timeoutMs);
    // It may have ended just as the time ran out.
    if (end.outcome == ProgramOutcome::TimedOut && WaitForSingleObject(process, 0) == WAIT_OBJECT_0)
        end.outcome = ProgramOutcome::Exited;
    if (end.outcome == ProgramOutcome::TimedOut) end.error = Stop(process);
    if (end.outcome != ProgramOutcome::Exited) return end;

    GetExitCodeProcess(process, &end.exitCode);
    // What is still in the pipe, and what a process that it started still writes.
    if (output && Serve(nullptr, output, OutputDrainMs).outcome == ProgramOutcome::Quit)
        end.outcome = ProgramOutcome::Quit;
    return end;
}

} // namespace

ProgramEnd WaitForProgram(StartedProgram& program, DWORD timeoutMs, Form& form) {
    HWND window = form.Hwnd();
    HWND focus = GetFocus();
    const bool wasEnabled = window && IsWindowEnabled(window);
    if (window) EnableWindow(window, FALSE);

    ProgramEnd end = WaitForEnd(program, timeoutMs);
    if (OutputPipe* output = program.output.get()) {
        // A pipe still open when the reading stops may have held more.
        const bool allRead = !output->IsOpen();
        output->StopReading();
        OutputText decoded = output->Decoded();
        end.output = std::move(decoded.text);
        end.outputCut = decoded.cut || !allRead;
    }

    if (window && IsWindow(window)) {
        EnableWindow(window, wasEnabled);
        if (focus && IsWindow(focus)) SetFocus(focus);
    }
    return end;
}

} // namespace forms
