#include "app/forms/program.h"

#include <vector>

namespace forms {

namespace {

// A job that ends every process in it once its last handle is closed, by us or by the system
// when this process ends; empty when the system makes none.
OwnedHandle JobThatEndsItsProcessesWhenClosed() {
    OwnedHandle job(CreateJobObjectW(nullptr, nullptr));
    if (!job) return job;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job.Get(), JobObjectExtendedLimitInformation, &limits,
                                 sizeof limits))
        return OwnedHandle();
    return job;
}

} // namespace

StartedProgram StartProgram(const std::wstring& program, const std::wstring& commandLine,
                            WORD showCommand, Output output, Lifetime lifetime) {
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
    OwnedHandle job;
    if (lifetime == Lifetime::EndsWithRun) job = JobThatEndsItsProcessesWhenClosed();
    // Into the job before it runs a single instruction, so that nothing it starts escapes.
    if (job) flags |= CREATE_SUSPENDED;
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
    OwnedHandle thread(info.hThread);
    started.process = OwnedHandle(info.hProcess);
    if (job) {
        // Windows 7 refuses a second job to a process that runs in one already (this process's
        // job, which the program inherits): then the program runs without one.
        if (AssignProcessToJobObject(job.Get(), info.hProcess)) started.job = std::move(job);
        if (ResumeThread(thread.Get()) == static_cast<DWORD>(-1)) {
            started.error = GetLastError();
            TerminateProcess(info.hProcess, started.error);
            started.process = OwnedHandle();
            started.job = OwnedHandle();
            return started;
        }
    }
    if (started.output) {
        started.output->CloseWriteEnd();
        started.output->StartReading();
    }
    return started;
}

} // namespace forms
