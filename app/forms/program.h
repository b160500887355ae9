// Starting another program with a show command, and waiting for it without freezing a form.
#pragma once

#include "app/forms/form.h"
#include "app/forms/program_output.h"
#include "app/forms/system_error_text.h"

#include <windows.h>

#include <memory>
#include <string>

namespace forms {

// A kernel handle, closed when it goes out of scope.
class OwnedHandle {
  public:
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
    ~OwnedHandle() {
        if (handle_) CloseHandle(handle_);
    }
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    HANDLE Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

  private:
    HANDLE handle_ = nullptr;
};

struct StartedProgram {
    // With Lifetime::EndsWithRun: holds the program and every process that it starts, and ends
    // them when closed. Empty where the program could not be put into it (on Windows 7 a
    // process that already runs in a job cannot join a second one): then only the program
    // itself can be ended.
    OwnedHandle job;
    OwnedHandle process;                // empty when the program could not be started
    DWORD error = 0;                    // then the system's error code
    std::unique_ptr<OutputPipe> output; // with Output::Captured
};

// Untouched: the program has whatever standard handles it makes for itself. Captured: a
// console program gets no console window, and its standard output and error go into one pipe
// that WaitForProgram reads.
enum class Output { Untouched, Captured };

// Independent: the program lives on its own (a browser that it opens may outlive this one).
// EndsWithRun: neither the program nor anything that it starts outlives its StartedProgram,
// even when this process is ended without a chance to clean up.
enum class Lifetime { Independent, EndsWithRun };

// Runs the file `program` (a full path: no search) with `commandLine` as its command line.
StartedProgram StartProgram(const std::wstring& program, const std::wstring& commandLine,
                            WORD showCommand, Output output = Output::Untouched,
                            Lifetime lifetime = Lifetime::Independent);

// Quit: a WM_QUIT came during the wait; the program has still been waited for (and ended at
// the time-out), without the messages of windows that are gone.
enum class ProgramOutcome { Exited, TimedOut, WaitFailed, Quit };

struct ProgramEnd {
    ProgramOutcome outcome = ProgramOutcome::Exited;
    DWORD exitCode = 0;     // when it exited
    DWORD error = 0;        // when the wait failed: the system's error code
    std::wstring output;    // what it wrote, when captured
    bool outputCut = false; // more than MaxKeptOutput bytes
};

// Waits up to `timeoutMs` for the process to end, reading its captured output meanwhile, and
// ends it (with what it started, where a job holds them) if it is still running then. The form
// is disabled meanwhile, so it takes no input, while its messages are still handled so that it
// paints. A WM_QUIT does not cut the wait short: from then on only sent messages are handled,
// and the WM_QUIT is posted again once the program has ended.
ProgramEnd WaitForProgram(StartedProgram& program, DWORD timeoutMs, Form& form);

} // namespace forms
