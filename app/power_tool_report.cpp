#include "app/power_tool_report.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr const wchar_t* AdministratorHint =
    L"这很可能是因为没有管理员权限：请以管理员身份运行本程序后重试。";

// Where the box leaves out some of what the tool printed.
constexpr const wchar_t* LeftOutMark = L"……";

// What powercfg prints when the user may not change the setting, in the languages that it is
// likely to speak, and the system's own text for a denied access.
constexpr const wchar_t* DeniedMarkers[] = {
    L"access is denied", L"access denied", L"permission", L"administrator", L"elevat",
    L"拒绝访问",         L"访问被拒绝",    L"权限",       L"管理员",
};

std::wstring AsciiLowered(std::wstring text) {
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

std::wstring Trimmed(const std::wstring& text) {
    const wchar_t* blanks = L" \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Every line end as CR LF, so that the lines counted are the lines shown: a message box breaks
// its text at every CR and every LF. A run of CRs before an LF is what a C runtime's text mode
// makes of a CR LF that the program wrote, one line end; a lone CR is one as well.
std::wstring WithCrLfLineEnds(const std::wstring& text) {
    std::wstring even;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != L'\r' && text[i] != L'\n') {
            even += text[i++];
            continue;
        }
        const size_t run = std::min(text.find_first_not_of(L'\r', i), text.size());
        if (run < text.size() && text[run] == L'\n') {
            even += L"\r\n";
            i = run + 1;
        } else {
            for (; i < run; ++i) // lone CRs
                even += L"\r\n";
        }
    }
    return even;
}

std::wstring Hex(DWORD value) {
    const wchar_t* digits = L"0123456789ABCDEF";
    std::wstring hex = L"0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        hex += digits[(value >> shift) & 0xF];
    return hex;
}

// The message in three parts, so that the tool's text in the middle can be fitted to a screen.
struct FailureParts {
    std::wstring opening;
    std::wstring said; // what the tool printed, without surrounding blank lines
    bool cut = false;
    std::wstring closing;
};

FailureParts PartsOf(const std::wstring& failure, const forms::ProgramEnd& end) {
    FailureParts parts;
    parts.said = Trimmed(WithCrLfLineEnds(end.output));
    parts.cut = end.outputCut && !parts.said.empty(); // blanks alone say nothing either
    // An exception code says nothing about rights, whatever the tool printed before it ended.
    const bool crashed = end.exitCode >= FirstExceptionCode;
    parts.opening = failure + L"：powercfg.exe " +
                    (crashed ? L"异常终止，异常代码 " + Hex(end.exitCode)
                             : L"返回了错误代码 " + std::to_wstring(end.exitCode)) +
                    (parts.said.empty() ? L"，没有输出。" : L"，输出：");
    if (!crashed && (parts.said.empty() || SaysAccessDenied(parts.said)))
        parts.closing = AdministratorHint;
    return parts;
}

std::wstring Composed(const FailureParts& parts, const std::wstring& shown, bool leftOut) {
    std::wstring text = parts.opening;
    if (!shown.empty()) text += L"\r\n" + shown;
    if (leftOut) text += std::wstring(L"\r\n") + LeftOutMark;
    if (!parts.closing.empty()) text += L"\r\n" + parts.closing;
    return text;
}

std::vector<std::wstring> LinesOf(const std::wstring& text) {
    std::vector<std::wstring> lines;
    size_t begin = 0;
    for (;;) {
        const size_t end = text.find(L'\n', begin);
        std::wstring line = text.substr(begin, end == std::wstring::npos ? end : end - begin);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        lines.push_back(line);
        if (end == std::wstring::npos) return lines;
        begin = end + 1;
    }
}

// A piece of a line that the box shows as one line of its own.
struct Piece {
    size_t begin, end;
    bool insideWord; // the line goes on in the same word: the box needs a break there
};

// A message box wraps its text at blanks to a measure of its own that the platform does not tell
// (about 44 average characters of its font under Wine). Lines kept narrower are not wrapped
// again, so that the lines counted here are at least as many as the box shows.
constexpr int MeasureInAverageCharacters = 40;
// Beside its text the box has its frame and caption, its margins and the row of its button.
constexpr int ButtonRowInLines = 4;
constexpr int MarginsPx = 48;
constexpr int IconMarginsPx = 64;

// Without a font and a surface to measure with, the room is estimated from the font's height
// alone, erring on the side of fewer lines: a line of the font is at most twice its height, and a
// character at most as wide as the font is high and as two average characters (a full-width
// one).
constexpr int EstimatedLineHeightInEms = 2;
constexpr int EstimatedCharacterWidthInAverages = 2;

// The room that a message box has for its text on the work area of a monitor, in the message
// box's own font.
class MessageBoxRoom {
  public:
    explicit MessageBoxRoom(HWND owner) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        font_ = CreateFontIndirectW(&metrics.lfMessageFont);
        dc_ = CreateCompatibleDC(nullptr);
        if (dc_ && font_) oldFont_ = SelectObject(dc_, font_);

        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& work = monitor.rcWork;
        const int border = GetSystemMetrics(SM_CXPADDEDBORDER);
        const int frameWidth = 2 * (GetSystemMetrics(SM_CXFIXEDFRAME) + border);
        const int frameHeight =
            GetSystemMetrics(SM_CYCAPTION) + 2 * (GetSystemMetrics(SM_CYFIXEDFRAME) + border);
        const int usableWidth =
            (work.right - work.left) - frameWidth - GetSystemMetrics(SM_CXICON) - IconMarginsPx;
        const int usableHeight = (work.bottom - work.top) - frameHeight - MarginsPx;

        int lineHeight = 0;
        if (Measured()) {
            TEXTMETRICW font{};
            GetTextMetricsW(dc_, &font);
            lineHeight = font.tmHeight + font.tmExternalLeading;
            width_ = std::min<int>(MeasureInAverageCharacters * font.tmAveCharWidth, usableWidth);
        } else {
            const int em = std::abs(metrics.lfMessageFont.lfHeight); // 0: not known
            lineHeight = EstimatedLineHeightInEms * em;
            width_ = em ? std::min(MeasureInAverageCharacters / EstimatedCharacterWidthInAverages,
                                   usableWidth / em)
                        : 1;
        }
        width_ = std::max(width_, 1);
        lines_ = lineHeight > 0 ? std::max(usableHeight / lineHeight - ButtonRowInLines, 0) : 0;
    }
    ~MessageBoxRoom() {
        if (oldFont_) SelectObject(dc_, oldFont_);
        if (dc_) DeleteDC(dc_);
        if (font_) DeleteObject(font_);
    }
    MessageBoxRoom(const MessageBoxRoom&) = delete;
    MessageBoxRoom& operator=(const MessageBoxRoom&) = delete;

    // False where the room is only estimated: the text is then broken only where it has line
    // ends, since a break of its own at a guessed measure could be one that the box never makes.
    bool Measured() const { return oldFont_ != nullptr; }
    int Lines() const { return lines_; }

    // Greedy at blanks, as the box breaks its text; a word too long for a line is broken.
    std::vector<Piece> Wrapped(const std::wstring& line) const {
        std::vector<Piece> pieces;
        size_t begin = 0;
        for (;;) {
            const size_t fit = Fitting(line, begin);
            if (begin + fit >= line.size()) {
                pieces.push_back({begin, line.size(), false});
                return pieces;
            }
            // A blank just after what fits breaks as well as one inside it.
            const size_t blank = line.find_last_of(L' ', begin + fit);
            if (blank != std::wstring::npos && blank > begin) {
                size_t end = blank;
                while (end > begin && line[end - 1] == L' ')
                    --end;
                pieces.push_back({begin, end, false});
                begin = line.find_first_not_of(L' ', blank);
                if (begin == std::wstring::npos) return pieces;
            } else {
                size_t length = std::max<size_t>(fit, 1);
                if (length > 1 && IS_HIGH_SURROGATE(line[begin + length - 1])) --length;
                pieces.push_back({begin, begin + length, true});
                begin += length;
            }
        }
    }

    int LineCount(const std::wstring& text) const {
        if (text.empty()) return 0; // a part that the message leaves out takes no line
        int count = 0;
        for (const std::wstring& line : LinesOf(text))
            count += static_cast<int>(Wrapped(line).size());
        return count;
    }

  private:
    // How many characters from `begin` on fit into one line: `width_` is in pixels where the
    // room is measured, in characters where it is estimated.
    size_t Fitting(const std::wstring& line, size_t begin) const {
        if (!Measured()) return std::min(line.size() - begin, static_cast<size_t>(width_));
        int fit = 0;
        SIZE size{};
        if (!GetTextExtentExPointW(dc_, line.c_str() + begin, static_cast<int>(line.size() - begin),
                                   width_, &fit, nullptr, &size))
            return 0;
        return static_cast<size_t>(fit);
    }

    HDC dc_ = nullptr;
    HFONT font_ = nullptr;
    HGDIOBJ oldFont_ = nullptr;
    int width_ = 1;
    int lines_ = 0;
};

// The first `count` pieces of a line, with a break inside a word where the box needs one.
std::wstring Joined(const std::wstring& line, const std::vector<Piece>& pieces, size_t count) {
    std::wstring text;
    for (size_t i = 0; i < count && i < pieces.size(); ++i) {
        if (i > 0)
            text += pieces[i - 1].insideWord
                        ? std::wstring(L"\r\n")
                        : line.substr(pieces[i - 1].end, pieces[i].begin - pieces[i - 1].end);
        text += line.substr(pieces[i].begin, pieces[i].end - pieces[i].begin);
    }
    return text;
}

} // namespace

bool SaysAccessDenied(const std::wstring& said) {
    const std::wstring lowered = AsciiLowered(said);
    for (const wchar_t* marker : DeniedMarkers)
        if (lowered.find(marker) != std::wstring::npos) return true;
    std::wstring systemText = forms::SystemErrorText(ERROR_ACCESS_DENIED, L"");
    while (!systemText.empty() && (systemText.back() == L'。' || systemText.back() == L'.'))
        systemText.pop_back();
    return !systemText.empty() && lowered.find(AsciiLowered(systemText)) != std::wstring::npos;
}

std::wstring ToolFailureText(const std::wstring& failure, const forms::ProgramEnd& end) {
    const FailureParts parts = PartsOf(failure, end);
    return Composed(parts, parts.said, parts.cut);
}

std::wstring ToolFailureText(const std::wstring& failure, const forms::ProgramEnd& end,
                             HWND owner) {
    const FailureParts parts = PartsOf(failure, end);
    if (parts.said.empty()) return Composed(parts, parts.said, parts.cut);

    const MessageBoxRoom room(owner);
    std::vector<std::wstring> lines = LinesOf(parts.said);
    std::vector<std::vector<Piece>> wrapped;
    int total = 0;
    for (std::wstring& line : lines) {
        // The box expands tabs to stops of its own, which the measuring here does not know.
        std::replace(line.begin(), line.end(), L'\t', L' ');
        wrapped.push_back(room.Wrapped(line));
        total += static_cast<int>(wrapped.back().size());
    }
    const int roomForSaid =
        room.Lines() - room.LineCount(parts.opening) - room.LineCount(parts.closing);
    const bool allFit = total + (parts.cut ? 1 : 0) <= roomForSaid;
    // Else the mark takes the last line.
    size_t left = static_cast<size_t>(allFit ? total : std::max(roomForSaid - 1, 0));

    std::wstring shown;
    for (size_t i = 0; i < lines.size() && left > 0; ++i) {
        const size_t count = std::min(left, wrapped[i].size());
        if (!room.Measured() && count < wrapped[i].size()) break; // whole lines only
        if (i > 0) shown += L"\r\n";
        shown += room.Measured() ? Joined(lines[i], wrapped[i], count) : lines[i];
        left -= count;
    }
    return Composed(parts, shown, parts.cut || !allFit);
}
