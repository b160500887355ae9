// Waiting for a started program while the form's messages go on being handled.
#include "app/forms/message_loop.h"
#include "app/forms/program.h"

namespace forms {

namespace {

// How long the output is still read after the program's end: a process that it started may
// hold the pipe open.
constexpr DWORD OutputDrainMs = 1000;
// How long a program that was told to end is given to do so.
constexpr DWORD StopWaitMs = 5000;
// How long messages are handled at most before the waits look at the program and its output
// again, so that messages that keep coming hold back neither the program's end nor the time-out.
constexpr DWORD MessageSliceMs = 20;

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

enum class Woke { ProcessEnded, ReadDone, Message, TimedOut, Failed };

// One wait for the process's end (when given), the next read of the output (while the pipe is
// open) or a new message of the kinds in `wakeMask`. The queue comes after every handle, so
// callers empty it before each wait: otherwise a program that writes without pause would keep
// the form from its messages. Only input new since then wakes it: Wine can leave a paint
// pending that no window has, which would otherwise wake every wait at once.
Woke WaitOnce(HANDLE process, OutputPipe* output, DWORD ms, DWORD wakeMask) {
    HANDLE handles[2];
    DWORD count = 0;
    if (process) handles[count++] = process;
    const bool reading = output && output->IsOpen();
    if (reading) handles[count++] = output->ReadDone();
    const DWORD woke = MsgWaitForMultipleObjectsEx(count, handles, ms, wakeMask, 0);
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

// The thread's messages during one wait for a program, and the WM_QUIT if one comes.
class MessageServer {
  public:
    MessageServer() = default;
    MessageServer(const MessageServer&) = delete;
    MessageServer& operator=(const MessageServer&) = delete;

    bool QuitCame() const { return quitCame_; }
    // Once the program has ended, for the message loop to end as it was asked to.
    void PostQuitAgain() const {
        if (quitCame_) PostQuitMessage(quitCode_);
    }

    // Waits for `process` (or, without one, for the pipe to close) up to `ms`, reading the
    // output and handling messages between any two reads. Never Quit: a WM_QUIT only changes
    // which messages are handled.
    ProgramEnd Serve(HANDLE process, OutputPipe* output, DWORD ms) {
        const Deadline deadline(ms);
        for (;;) {
            // Messages that a slice left queued are no new input: they would wait for the next.
            const bool leftQueued = HandleMessages();
            if (!process && !(output && output->IsOpen())) return EndWith(ProgramOutcome::Exited);
            // Messages that keep coming would wake every wait before its time-out.
            const DWORD left = deadline.Left();
            if (left == 0) return EndWith(ProgramOutcome::TimedOut);
            switch (WaitOnce(process, output, leftQueued ? 0 : left, WakeMask())) {
            case Woke::ProcessEnded: return EndWith(ProgramOutcome::Exited);
            case Woke::ReadDone:
                if (output) output->TakeRead();
                break;
            case Woke::Message:
            case Woke::TimedOut: break; // the deadline above tells the time-out
            case Woke::Failed: return EndWith(ProgramOutcome::WaitFailed, 0, GetLastError());
            }
        }
    }

  private:
    // After a WM_QUIT the windows are gone and the message loop is to end; messages sent by
    // other threads are still answered, so that their senders do not hang on this one.
    DWORD WakeMask() const { return quitCame_ ? QS_SENDMESSAGE : QS_ALLINPUT; }

    // Handles the queued messages until none is left or the slice is up; true when some may
    // still be queued.
    bool HandleMessages() {
        MSG msg;
        if (quitCame_) {
            PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
            return false;
        }
        const Deadline slice(MessageSliceMs);
        for (;;) {
            if (slice.Left() == 0) return true;
            if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
            if (msg.message == WM_QUIT) {
                quitCame_ = true;
                quitCode_ = static_cast<int>(msg.wParam);
                return false;
            }
            DispatchFormMessage(msg);
        }
    }

    bool quitCame_ = false;
    int quitCode_ = 0;
};

// The program, and what it started where a job holds them.
BOOL End(const StartedProgram& program, UINT exitCode) {
    if (program.job) return TerminateJobObject(program.job.Get(), exitCode);
    return TerminateProcess(program.process.Get(), exitCode);
}

// A program still running at the time-out is ended: it could still change what its caller is
// about to say was not changed, and a later run would start beside it. 0 once it has ended,
// or the reason it has not.
DWORD Stop(const StartedProgram& program, MessageServer& messages) {
    HANDLE process = program.process.Get();
    if (!End(program, ERROR_TIMEOUT)) {
        const DWORD error = GetLastError();
        if (WaitForSingleObject(process, 0) != WAIT_OBJECT_0) return error;
    }
    const ProgramEnd stopped = messages.Serve(process, nullptr, StopWaitMs);
    if (stopped.outcome == ProgramOutcome::Exited) return 0;
    if (stopped.outcome == ProgramOutcome::TimedOut) return ERROR_TIMEOUT;
    return stopped.error; // the wait failed
}

ProgramEnd WaitForEnd(StartedProgram& program, DWORD timeoutMs, MessageServer& messages) {
    HANDLE process = program.process.Get();
    OutputPipe* output = program.output.get();
    ProgramEnd end = messages.Serve(process, output, timeoutMs);
    // It may have ended just as the time ran out.
    if (end.outcome == ProgramOutcome::TimedOut && WaitForSingleObject(process, 0) == WAIT_OBJECT_0)
        end.outcome = ProgramOutcome::Exited;
    if (end.outcome == ProgramOutcome::TimedOut) end.error = Stop(program, messages);
    if (end.outcome == ProgramOutcome::Exited) {
        GetExitCodeProcess(process, &end.exitCode);
        // What is still in the pipe, and what a process that it started still writes.
        if (output) messages.Serve(nullptr, output, OutputDrainMs);
    }
    if (messages.QuitCame()) end.outcome = ProgramOutcome::Quit;
    return end;
}

} // namespace

ProgramEnd WaitForProgram(StartedProgram& program, DWORD timeoutMs, Form& form) {
    HWND window = form.Hwnd();
    HWND focus = GetFocus();
    const bool wasEnabled = window && IsWindowEnabled(window);
    if (window) EnableWindow(window, FALSE);

    MessageServer messages;
    ProgramEnd end = WaitForEnd(program, timeoutMs, messages);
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
    messages.PostQuitAgain();
    return end;
}

} // namespace forms
