// A pipe that takes a console program's standard output and error while the program runs.
#pragma once

#include "app/forms/output_text.h"

#include <windows.h>

#include <string>

namespace forms {

// The most of a program's output that is kept, enough for a message box; the rest is read and
// dropped, so that a program that writes without end never blocks on a full pipe.
constexpr size_t MaxKeptOutput = 1024;

// The read end is opened for overlapped reads, so that a wait can wake when data comes: an
// anonymous pipe cannot be waited on. Not to be moved while a read may be pending.
class OutputPipe {
  public:
    OutputPipe() = default;
    ~OutputPipe();
    OutputPipe(const OutputPipe&) = delete;
    OutputPipe& operator=(const OutputPipe&) = delete;

    // Makes the pipe and an inheritable write end for the program; 0 or the system's error.
    DWORD Create();
    HANDLE WriteEnd() const { return writeEnd_; }
    // Once the program has its copy, so that the last read ends when the program does.
    void CloseWriteEnd();

    // Starts reading. Then, whenever ReadDone() is signalled, TakeRead() keeps what came and
    // starts the next read, until the program's end closes the pipe.
    void StartReading();
    bool IsOpen() const { return !closed_; }
    HANDLE ReadDone() const { return readDone_; }
    void TakeRead();
    // Cancels a pending read; what it had read is kept.
    void StopReading();

    // What the program wrote, decoded, and whether some of it is not in the text.
    OutputText Decoded() const { return DecodeOutput(kept_, cut_, GetOEMCP()); }

  private:
    void Keep(DWORD count);

    HANDLE readEnd_ = INVALID_HANDLE_VALUE;
    HANDLE writeEnd_ = INVALID_HANDLE_VALUE;
    HANDLE readDone_ = nullptr;
    OVERLAPPED overlapped_{};
    char chunk_[1024];
    bool pending_ = false;
    bool closed_ = false;
    bool cut_ = false;
    std::string kept_;
};

} // namespace forms
