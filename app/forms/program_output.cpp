#include "app/forms/program_output.h"

namespace forms {

namespace {

std::wstring UniquePipeName() {
    static LONG serial = 0;
    return L"\\\\.\\pipe\\varnelle-output-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(InterlockedIncrement(&serial));
}

} // namespace

OutputPipe::~OutputPipe() {
    StopReading();
    CloseWriteEnd();
    if (readEnd_ != INVALID_HANDLE_VALUE) CloseHandle(readEnd_);
    if (readDone_) CloseHandle(readDone_);
}

DWORD OutputPipe::Create() {
    readDone_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!readDone_) return GetLastError();
    const std::wstring name = UniquePipeName();
    readEnd_ = CreateNamedPipeW(
        name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0,
        sizeof chunk_, 0, nullptr);
    if (readEnd_ == INVALID_HANDLE_VALUE) return GetLastError();
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    writeEnd_ = CreateFileW(name.c_str(), GENERIC_WRITE, 0, &inheritable, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (writeEnd_ == INVALID_HANDLE_VALUE) return GetLastError();
    return 0;
}

void OutputPipe::CloseWriteEnd() {
    if (writeEnd_ != INVALID_HANDLE_VALUE) CloseHandle(writeEnd_);
    writeEnd_ = INVALID_HANDLE_VALUE;
}

void OutputPipe::Keep(DWORD count) {
    const size_t room = MaxKeptOutput - kept_.size();
    if (count > room) cut_ = true;
    kept_.append(chunk_, count < room ? count : room);
}

// One read at a time, so that messages are handled between reads of a program that writes
// without pause. A read that completes at once is kept at once and the event set, so that the
// waiter comes back for the next one.
void OutputPipe::StartReading() {
    if (pending_ || closed_) return;
    ResetEvent(readDone_);
    overlapped_ = OVERLAPPED{};
    overlapped_.hEvent = readDone_;
    DWORD count = 0;
    if (ReadFile(readEnd_, chunk_, sizeof chunk_, &count, &overlapped_)) {
        Keep(count);
        SetEvent(readDone_);
    } else if (GetLastError() == ERROR_IO_PENDING) {
        pending_ = true;
    } else {
        closed_ = true; // ERROR_BROKEN_PIPE: every writer has gone
    }
}

void OutputPipe::TakeRead() {
    if (pending_) {
        DWORD count = 0;
        if (!GetOverlappedResult(readEnd_, &overlapped_, &count, FALSE)) {
            if (GetLastError() == ERROR_IO_INCOMPLETE) return;
            closed_ = true;
        }
        pending_ = false;
        Keep(count);
    }
    StartReading();
}

// The buffer and the OVERLAPPED must outlive a pending read: cancel it and wait for it.
void OutputPipe::StopReading() {
    if (!pending_) return;
    CancelIo(readEnd_);
    DWORD count = 0;
    if (GetOverlappedResult(readEnd_, &overlapped_, &count, TRUE)) Keep(count);
    pending_ = false;
}

} // namespace forms
