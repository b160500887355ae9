// Starting another program with a show command, and waiting for it without freezing a form.
#pragma once

#include "app/forms/form.h"

#include <windows.h>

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
    OwnedHandle process; // empty when the program could not be started
    DWORD error = 0;     // then the system's error code
};

// Runs the file `program` (a full path: no search) with `commandLine` as its command line.
StartedProgram StartProgram(const std::wstring& program, const std::wstring& commandLine,
                            WORD showCommand);

enum class ProgramOutcome { Exited, TimedOut, Quit };

struct ProgramEnd {
    ProgramOutcome outcome;
    DWORD exitCode; // when it exited
};

// Waits up to `timeoutMs` for the process to end. The form is disabled meanwhile, so it takes
// no input, while its messages are still handled so that it paints. A WM_QUIT ends the wait
// and is posted again.
ProgramEnd WaitForProgram(HANDLE process, DWORD timeoutMs, Form& form);

// The system's text for an error code, without the trailing line break.
std::wstring SystemErrorText(DWORD error);

} // namespace forms
