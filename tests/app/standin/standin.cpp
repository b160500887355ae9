// Stands in for a system tool: records how it was started, then exits with the code asked for.
// Built twice: as a GUI program (for rundll32) and as a console program (for powercfg).
//   VARNELLE_STANDIN_LOG       file to append one line to: module path, command line,
//                              show command (-1 without STARTF_USESHOWWINDOW), process id,
//                              1 or 0 for a console window or none, separated by tabs, in UTF-8
//   VARNELLE_STANDIN_EXIT      exit code (default 0)
//   VARNELLE_STANDIN_DELAY_MS  time to wait before exiting (default 0)
//   VARNELLE_STANDIN_STDOUT    text to write to standard output, in the OEM code page as
//                              console tools do, VARNELLE_STANDIN_REPEAT times (default 1)
//   VARNELLE_STANDIN_STDERR    text to write to standard error, likewise, once
//   VARNELLE_STANDIN_FLOOD_MS  write the standard output text again and again for this long
//   VARNELLE_STANDIN_LATE_MS   leave behind a process of its own that holds the standard
//                              handles this long after the stand-in has exited, then writes
//   VARNELLE_STANDIN_LATE_STDOUT  to standard output; its process id goes to the log's file
//                              named with ".late" added
//   VARNELLE_STANDIN_STDOUT_HEX  bytes to write to standard output as they are, in hex
//                              (two digits a byte), before the text
#include <windows.h>

#include <string>

namespace {

// Of any length: raw output of more than a kilobyte takes more than 2,048 hex digits.
std::wstring Environment(const wchar_t* name) {
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, &value[0], size));
    return value;
}

DWORD NumberFromEnvironment(const wchar_t* name) {
    const std::wstring value = Environment(name);
    return value.empty() ? 0 : static_cast<DWORD>(std::wcstoul(value.c_str(), nullptr, 10));
}

constexpr const wchar_t* LateWriterArgument = L"--late-writer";

void AppendLine(const std::wstring& path, const std::wstring& line) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, &utf8[0], size, nullptr, nullptr);
    utf8.pop_back();

    HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
    CloseHandle(file);
}

void AppendRecord(const std::wstring& logPath) {
    wchar_t module[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;
    const std::wstring record =
        std::wstring(module) + L"\t" + GetCommandLineW() + L"\t" + std::to_wstring(show) + L"\t" +
        std::to_wstring(GetCurrentProcessId()) + L"\t" + (GetConsoleWindow() ? L"1" : L"0") + L"\n";
    AppendLine(logPath, record);
}

// Starts a copy of itself that inherits the standard handles and outlives this process.
void LeaveLateWriter(const std::wstring& logPath) {
    wchar_t module[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring commandLine = std::wstring(L"\"") + module + L"\" " + LateWriterArgument;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(module, &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &info))
        return;
    if (!logPath.empty()) AppendLine(logPath + L".late", std::to_wstring(info.dwProcessId) + L"\n");
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
}

bool WriteInOemCodePage(DWORD stream, const std::wstring& text, DWORD times) {
    HANDLE handle = GetStdHandle(stream);
    if (text.empty() || !handle || handle == INVALID_HANDLE_VALUE) return false;
    const int size = WideCharToMultiByte(CP_OEMCP, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_OEMCP, 0, text.c_str(), static_cast<int>(text.size()), &bytes[0], size,
                        nullptr, nullptr);
    for (DWORD i = 0; i < times; ++i) {
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
            return false;
    }
    return true;
}

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return 0;
}

void WriteBytesInHex(DWORD stream, const std::wstring& hex) {
    HANDLE handle = GetStdHandle(stream);
    if (hex.empty() || !handle || handle == INVALID_HANDLE_VALUE) return;
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(HexDigit(hex[i]) << 4 | HexDigit(hex[i + 1]));
    DWORD written = 0;
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

bool IsLateWriter() {
    const std::wstring line = GetCommandLineW();
    const std::wstring argument = LateWriterArgument;
    return line.size() >= argument.size() &&
           line.compare(line.size() - argument.size(), argument.size(), argument) == 0;
}

int LateWriter() {
    Sleep(NumberFromEnvironment(L"VARNELLE_STANDIN_LATE_MS"));
    WriteInOemCodePage(STD_OUTPUT_HANDLE, Environment(L"VARNELLE_STANDIN_LATE_STDOUT"), 1);
    return 0;
}

// Writes without pause, as fast as the reader takes it, for `ms`.
void Flood(const std::wstring& text, DWORD ms) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms)
        if (!WriteInOemCodePage(STD_OUTPUT_HANDLE, text, 1)) return;
}

int StandIn() {
    if (IsLateWriter()) return LateWriter();
    const std::wstring logPath = Environment(L"VARNELLE_STANDIN_LOG");
    if (!logPath.empty()) AppendRecord(logPath);
    WriteBytesInHex(STD_OUTPUT_HANDLE, Environment(L"VARNELLE_STANDIN_STDOUT_HEX"));
    if (NumberFromEnvironment(L"VARNELLE_STANDIN_LATE_MS")) LeaveLateWriter(logPath);
    const std::wstring standardOutput = Environment(L"VARNELLE_STANDIN_STDOUT");
    if (const DWORD flood = NumberFromEnvironment(L"VARNELLE_STANDIN_FLOOD_MS"))
        Flood(standardOutput, flood);
    const DWORD repeat = NumberFromEnvironment(L"VARNELLE_STANDIN_REPEAT");
    WriteInOemCodePage(STD_OUTPUT_HANDLE, standardOutput, repeat ? repeat : 1);
    WriteInOemCodePage(STD_ERROR_HANDLE, Environment(L"VARNELLE_STANDIN_STDERR"), 1);
    if (const DWORD delay = NumberFromEnvironment(L"VARNELLE_STANDIN_DELAY_MS")) Sleep(delay);
    return static_cast<int>(NumberFromEnvironment(L"VARNELLE_STANDIN_EXIT"));
}

} // namespace

#ifdef VARNELLE_CONSOLE_STANDIN
int wmain() { return StandIn(); }
#else
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return StandIn(); }
#endif
