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
    OwnedHandle process;                // empty when the program could not be started
    DWORD error = 0;                    // then the system's error code
    std::unique_ptr<OutputPipe> output; // with Output::Captured
};

// Untouched: the program has whatever standard handles it makes for itself. Captured: a
// console program gets no console window, and its standard output and error go into one pipe
// that WaitForProgram reads.
enum class Output { Untouched, Captured };

// Runs the file `program` (a full path: no search) with `commandLine` as its command line.
StartedProgram StartProgram(const std::wstring& program, const std::wstring& commandLine,
                            WORD showCommand, Output output = Output::Untouched);

enum class ProgramOutcome { Exited, TimedOut, WaitFailed, Quit };

struct ProgramEnd {
    ProgramOutcome outcome = ProgramOutcome::Exited;
    DWORD exitCode = 0;     // when it exited
    DWORD error = 0;        // when the wait failed: the system's error code
    std::wstring output;    // what it wrote, when captured
    bool outputCut = false; // more than MaxKeptOutput bytes
};

// Waits up to `timeoutMs` for the process to end, reading its captured output meanwhile. The
// form is disabled meanwhile, so it takes no input, while its messages are still handled so
// that it paints. A WM_QUIT ends the wait and is posted again.
ProgramEnd WaitForProgram(StartedProgram& program, DWORD timeoutMs, Form& form);

} // namespace forms
