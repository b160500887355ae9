// Recording stand-ins for the system tools, put into the system folder of the Wine prefix for
// the life of the object; the real files are moved aside and put back afterwards.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace app_testing {

struct ToolRun {
    std::wstring module; // the file that ran
    std::wstring commandLine;
    int showCommand; // -1 without STARTF_USESHOWWINDOW
    DWORD processId;
    bool consoleWindow; // the run had a console window of its own
};

std::wstring SystemFolder();
std::wstring SystemToolPath(const std::wstring& tool);
std::wstring SystemErrorTextOf(DWORD error);

class StandIns {
  public:
    explicit StandIns(std::vector<std::wstring> tools);
    ~StandIns();
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    // The stand-ins exit with this code after this delay.
    void SetExitCode(DWORD code);
    void SetDelay(DWORD ms);
    // What they print before exiting: `standardOutput` `times` times, then `standardError`.
    void SetOutput(const std::wstring& standardOutput, const std::wstring& standardError,
                   DWORD times = 1);
    // They write the standard output text without pause for `ms`, before the times above.
    void SetFlood(DWORD ms);
    // They leave behind a process that holds their standard handles for `ms` after they have
    // exited, then writes `standardOutput`. 0 for none.
    void SetLateWriter(DWORD ms, const std::wstring& standardOutput);
    // Or these bytes, as they are, on standard output alone.
    void SetRawOutput(const std::string& bytes);
    // The system folder's tool is gone, or is a file that is no program.
    void Remove(const std::wstring& tool);
    void Break(const std::wstring& tool);
    // Copies named like the tool beside the test program and in the current folder, which a
    // search for the bare name would find first.
    void PlantBesideProgramAndInCurrentFolder(const std::wstring& tool);

    std::vector<ToolRun> Runs() const;
    // The processes that the runs left behind.
    std::vector<DWORD> LateWriters() const;
    void ForgetRuns();

  private:
    std::vector<std::wstring> tools_;
    std::vector<std::wstring> planted_;
    std::wstring logPath_;
    std::wstring plantFolder_;
    std::wstring previousFolder_;
};

} // namespace app_testing
