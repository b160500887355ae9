#include "app/forms/system_error_text.h"

namespace forms {

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

} // namespace

// Inserts are not given to FormatMessage as arguments: it would read each one by the format
// that the message names for it.
std::wstring ResolveEscapes(const std::wstring& raw, const std::wstring& subject) {
    std::wstring text;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != L'%' || i + 1 == raw.size()) {
            text += raw[i];
            continue;
        }
        const wchar_t escape = raw[++i];
        if (escape == L'0') break;
        if (IsDigit(escape)) {
            while (i + 1 < raw.size() && IsDigit(raw[i + 1]))
                ++i;
            if (i + 1 < raw.size() && raw[i + 1] == L'!') {
                const size_t close = raw.find(L'!', i + 2);
                if (close != std::wstring::npos) i = close;
            }
            text += subject;
        } else if (escape == L'n') {
            text += L"\r\n";
        } else if (escape == L'r') {
            text += L'\r';
        } else if (escape == L't') {
            text += L'\t';
        } else {
            text += escape; // %% %. %! and the like stand for the character itself
        }
    }
    return text;
}

std::wstring SystemErrorText(DWORD error, const std::wstring& subject) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length ? ResolveEscapes(std::wstring(buffer, length), subject) : L"";
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    if (text.empty()) text = L"错误代码 " + std::to_wstring(error);
    return text;
}

} // namespace forms
