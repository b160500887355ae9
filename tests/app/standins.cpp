#include "tests/app/standins.h"

namespace app_testing {

namespace {

// Names the moved real file. Its presence also tells the constructor that the real file is already
// aside.
constexpr const wchar_t* BackupSuffix = L".varnelle-backup";
// Wine runs its own rundll32 in place of a file in the system folder unless told otherwise.
constexpr const wchar_t* WineOverrides = L"Software\\Wine\\DllOverrides";

// The result has no trailing backslash; callers add their own before a file name.
std::wstring ProgramFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\'));
}

// powercfg is a console program: its stand-in is one too, so that it meets a console as the
// tool would.
std::wstring StandInProgram(const std::wstring& tool) {
    return ProgramFolder() + (lstrcmpiW(tool.c_str(), L"powercfg.exe") == 0
                                  ? L"\\varnelle_console_standin.exe"
                                  : L"\\varnelle_standin.exe");
}

std::string ReadWholeFile(const std::wstring& path) {
    std::string content;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return content;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read)
        content.append(chunk, read);
    CloseHandle(file);
    return content;
}

void EndProcess(DWORD processId) {
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId)) {
        TerminateProcess(process, 0);
        WaitForSingleObject(process, 5000);
        CloseHandle(process);
    }
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The length is passed explicitly, so the result holds no terminator. Empty input gives size 0 and
// an empty string.
std::wstring Utf16(const std::string& utf8) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &text[0], size);
    return text;
}

// The value is named after the tool, and removing it restores Wine's default choice. If the key
// cannot be opened, nothing changes.
void SetOverride(const std::wstring& tool, bool native) {
    HKEY key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, WineOverrides, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return;
    if (native)
        RegSetValueExW(key, tool.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(L"native"),
                       sizeof(L"native"));
    else
        RegDeleteValueW(key, tool.c_str());
    RegCloseKey(key);
}

} // namespace

std::wstring SystemFolder() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder, length);
}

std::wstring SystemToolPath(const std::wstring& tool) { return SystemFolder() + L"\\" + tool; }

std::wstring SystemErrorTextOf(DWORD error) {
    wchar_t* buffer = nullptr;
    // The system allocates the buffer, so it is released with LocalFree. Inserts such as %1 stay
    // in the text as they are; a code without a message leaves the buffer null and gives an empty
    // string.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = buffer ? buffer : L"";
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return text;
}

StandIns::StandIns(std::vector<std::wstring> tools) : tools_(std::move(tools)) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    logPath_ = std::wstring(temp) + L"varnelle-standin.log";
    plantFolder_ = std::wstring(temp) + L"varnelle-plant";
    ForgetRuns();
    SetEnvironmentVariableW(L"VARNELLE_STANDIN_LOG", logPath_.c_str());
    SetExitCode(0);
    SetDelay(0);
    SetOutput(L"", L"");
    for (const std::wstring& tool : tools_) {
        const std::wstring path = SystemToolPath(tool), backup = path + BackupSuffix;
        // A backup left by an interrupted run holds the real file: keep it.
        if (!Exists(backup) && Exists(path)) MoveFileW(path.c_str(), backup.c_str());
        CopyFileW(StandInProgram(tool).c_str(), path.c_str(), FALSE);
        SetOverride(tool, true);
    }
}

StandIns::~StandIns() {
    // A stand-in still running (one that was told to hang, or a late writer) would keep its
    // file from going.
    for (const ToolRun& run : Runs())
        EndProcess(run.processId);
    for (DWORD lateWriter : LateWriters())
        EndProcess(lateWriter);
    if (!previousFolder_.empty()) SetCurrentDirectoryW(previousFolder_.c_str());
    for (const std::wstring& path : planted_)
        DeleteFileW(path.c_str());
    RemoveDirectoryW(plantFolder_.c_str());
    for (const std::wstring& tool : tools_) {
        const std::wstring path = SystemToolPath(tool), backup = path + BackupSuffix;
        DeleteFileW(path.c_str());
        if (Exists(backup)) MoveFileW(backup.c_str(), path.c_str());
        SetOverride(tool, false);
    }
    ForgetRuns();
    SetEnvironmentVariableW(L"VARNELLE_STANDIN_LOG", nullptr);
    SetEnvironmentVariableW(L"VARNELLE_STANDIN_EXIT", nullptr);
    SetEnvironmentVariableW(L"VARNELLE_STANDIN_DELAY_MS", nullptr);
    SetOutput(L"", L"");
    SetFlood(0);
    SetLateWriter(0, L"");
}

void StandIns::SetExitCode(DWORD code) {
    SetEnvironmentVariableW(L"VARNELLE_STANDIN_EXIT", std::to_wstring(code).c_str());
}

void StandIns::SetDelay(DWORD ms) {
    SetEnvironmentVariableW(L"VARNELLE_STANDIN_DELAY_MS", std::to_wstring(ms).c_str());
}

void StandIns::SetOutput(const std::wstring& standardOutput, const std::wstring& standardError,
                         DWORD times) {
    auto set = [](const wchar_t* name, const std::wstring& value) {
        SetEnvironmentVariableW(name, value.empty() ? nullptr : value.c_str());
    };
    set(L"VARNELLE_STANDIN_STDOUT", standardOutput);
    set(L"VARNELLE_STANDIN_STDERR", standardError);
    set(L"VARNELLE_STANDIN_REPEAT", times == 1 ? L"" : std::to_wstring(times));
    set(L"VARNELLE_STANDIN_STDOUT_HEX", L"");
}

void StandIns::SetRawOutput(const std::string& bytes) {
    SetOutput(L"", L"");
    const wchar_t* digits = L"0123456789ABCDEF";
    std::wstring hex;
    for (const char byte : bytes) {
        hex += digits[static_cast<unsigned char>(byte) >> 4];
        hex += digits[static_cast<unsigned char>(byte) & 0xF];
    }
    if (!hex.empty()) SetEnvironmentVariableW(L"VARNELLE_STANDIN_STDOUT_HEX", hex.c_str());
}

void StandIns::SetFlood(DWORD ms) {
    SetEnvironmentVariableW(L"VARNELLE_STANDIN_FLOOD_MS",
                            ms ? std::to_wstring(ms).c_str() : nullptr);
}

void StandIns::SetLateWriter(DWORD ms, const std::wstring& standardOutput) {
    SetEnvironmentVariableW(L"VARNELLE_STANDIN_LATE_MS",
                            ms ? std::to_wstring(ms).c_str() : nullptr);
    SetEnvironmentVariableW(L"VARNELLE_STANDIN_LATE_STDOUT",
                            standardOutput.empty() ? nullptr : standardOutput.c_str());
}

void StandIns::Remove(const std::wstring& tool) { DeleteFileW(SystemToolPath(tool).c_str()); }

void StandIns::Break(const std::wstring& tool) {
    HANDLE file = CreateFileW(SystemToolPath(tool).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    const char text[] = "not a program";
    DWORD written = 0;
    // Leaves out the terminator: 13 bytes are written.
    WriteFile(file, text, sizeof text - 1, &written, nullptr);
    CloseHandle(file);
}

void StandIns::PlantBesideProgramAndInCurrentFolder(const std::wstring& tool) {
    CreateDirectoryW(plantFolder_.c_str(), nullptr);
    if (previousFolder_.empty()) {
        wchar_t current[MAX_PATH];
        GetCurrentDirectoryW(MAX_PATH, current);
        previousFolder_ = current;
        SetCurrentDirectoryW(plantFolder_.c_str());
    }
    for (const std::wstring& folder : {ProgramFolder(), plantFolder_}) {
        const std::wstring path = folder + L"\\" + tool;
        CopyFileW(StandInProgram(tool).c_str(), path.c_str(), FALSE);
        planted_.push_back(path);
    }
}

std::vector<ToolRun> StandIns::Runs() const {
    std::vector<ToolRun> runs;
    const std::wstring text = Utf16(ReadWholeFile(logPath_));
    size_t start = 0;
    for (size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
        const std::wstring line = text.substr(start, end - start);
        std::vector<std::wstring> fields;
        size_t from = 0;
        for (size_t tab; (tab = line.find(L'\t', from)) != std::wstring::npos; from = tab + 1)
            fields.push_back(line.substr(from, tab - from));
        fields.push_back(line.substr(from));
        if (fields.size() != 5) continue;
        runs.push_back({fields[0], fields[1], std::stoi(fields[2]),
                        static_cast<DWORD>(std::stoul(fields[3])), fields[4] == L"1"});
    }
    return runs;
}

std::vector<DWORD> StandIns::LateWriters() const {
    std::vector<DWORD> ids;
    const std::string text = ReadWholeFile(logPath_ + L".late");
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        ids.push_back(static_cast<DWORD>(std::stoul(text.substr(start, end - start))));
    return ids;
}

void StandIns::ForgetRuns() {
    DeleteFileW(logPath_.c_str());
    DeleteFileW((logPath_ + L".late").c_str());
}

} // namespace app_testing
