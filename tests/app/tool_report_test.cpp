#include "tests/app/app_testing.h"
#include "tests/app/standins.h"

#include "tests/support/gdi_headroom.h"

#include "app/forms/output_text.h"
#include "app/power_tool_report.h"

#include <gtest/gtest.h>

#include <vector>

namespace app_testing {
namespace {

bool EndsWith(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A literal with its NUL bytes.
template <size_t N> std::string Bytes(const char (&text)[N]) { return std::string(text, N - 1); }

std::string Repeated(const std::string& bytes, size_t times) {
    std::string repeated;
    for (size_t i = 0; i < times; ++i)
        repeated += bytes;
    return repeated;
}

std::string Oem(const std::wstring& text) { return app_testing::Encoded(text, CP_OEMCP); }

std::string Utf16(const std::wstring& text) {
    std::string bytes;
    for (const wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

std::wstring Ascii(const std::string& bytes) { return std::wstring(bytes.begin(), bytes.end()); }

std::wstring Repeated(const std::wstring& text, size_t times) {
    std::wstring repeated;
    for (size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// In the test prefix the OEM code page is 936: 休 and 中 take two bytes, and the second byte
// of 中 has the value of a first byte.
TEST(OutputText, WhatTheToolWroteIsDecodedWholeAndEndsOnAWholeCharacter) {
    ASSERT_EQ(GetOEMCP(), 936u);
    ASSERT_EQ(Oem(L"中").size(), 2u);
    ASSERT_TRUE(IsDBCSLeadByteEx(936, static_cast<BYTE>(Oem(L"中")[1])));
    struct Written {
        const char* what;
        std::string kept;
        bool cut;
        std::wstring text;
        bool shownCut;
    };
    const Written cases[] = {
        {"OEM code page", Oem(L"此系统不支持休眠。\r\n"), false, L"此系统不支持休眠。\r\n", false},
        {"a NUL inside", Bytes("Hibernation failed.\0Access is denied."), false,
         L"Hibernation failed. Access is denied.", false},
        {"NULs after a Chinese character", Oem(L"休眠") + Bytes("\0\0") + Oem(L"失败"), true,
         L"休眠  失败", true},
        {"NUL padding at even and odd places", Bytes("Failed.\0\0\0\0\0\0\0\0\0"), false,
         L"Failed.         ", false},
        {"UTF-16LE with a byte-order mark", "\xFF\xFE" + Utf16(L"拒绝访问。\r\n"), false,
         L"拒绝访问。\r\n", false},
        {"UTF-16LE of ASCII", Utf16(L"The request is not supported.\r\n"), false,
         L"The request is not supported.\r\n", false},
        {"UTF-16LE of ASCII and Chinese", Utf16(L"错误: Access is denied."), false,
         L"错误: Access is denied.", false},
        {"UTF-16LE cut after an odd byte", Utf16(L"abc").substr(0, 5), true, L"ab", true},
        {"UTF-16LE ending in an odd byte", Utf16(L"abc") + "d", false, L"abc", true},
        {"UTF-16LE cut inside a surrogate pair", Utf16(L"ab\U0001F600").substr(0, 6), true, L"ab",
         true},
        {"a kilobyte ending on a whole character", Repeated(Oem(L"休"), 512), true,
         Repeated(L"休", 512), true},
        {"the 1,024th byte the first of a character", std::string(1023, 'a') + Oem(L"休")[0], true,
         std::wstring(1023, L'a'), true},
        {"second bytes with the value of first bytes", "aa" + Repeated(Oem(L"中"), 511), true,
         L"aa" + Repeated(L"中", 511), true},
        {"a first byte alone at the end", "ab" + Oem(L"中").substr(0, 1), false, L"ab", true},
        {"nothing left out", "abc", false, L"abc", false},
        {"nothing", "", false, L"", false},
    };
    for (const Written& c : cases) {
        SCOPED_TRACE(c.what);
        const forms::OutputText decoded = forms::DecodeOutput(c.kept, c.cut, 936);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(decoded.cut, c.shownCut);
    }
}

// Where the OEM code page is UTF-8, a character's first byte tells how many follow.
TEST(OutputText, AUtf8CharacterThatTheCutSplitIsLeftOutAndTheCutMarked) {
    for (const std::wstring character : {L"é", L"中", L"\U0001F600"}) {
        const std::string bytes = Encoded(character, CP_UTF8);
        SCOPED_TRACE(testing::Message() << bytes.size() << "-byte character");
        for (size_t kept = 1; kept < bytes.size(); ++kept) {
            SCOPED_TRACE(testing::Message() << "cut after byte " << kept);
            const forms::OutputText decoded =
                forms::DecodeOutput("ab" + bytes.substr(0, kept), true, CP_UTF8);
            EXPECT_EQ(decoded.text, L"ab");
            EXPECT_TRUE(decoded.cut);
        }
        const forms::OutputText whole = forms::DecodeOutput("ab" + bytes, false, CP_UTF8);
        EXPECT_EQ(whole.text, L"ab" + character);
        EXPECT_FALSE(whole.cut);
        const forms::OutputText inside = forms::DecodeOutput(bytes + "ab", false, CP_UTF8);
        EXPECT_EQ(inside.text, character + L"ab");
        EXPECT_FALSE(inside.cut);
    }
    const std::string kilobyte = (std::string(1022, 'a') + Encoded(L"中", CP_UTF8)).substr(0, 1024);
    const forms::OutputText decoded = forms::DecodeOutput(kilobyte, true, CP_UTF8);
    EXPECT_EQ(decoded.text, std::wstring(1022, L'a'));
    EXPECT_TRUE(decoded.cut);
}

forms::ProgramEnd ExitedWith(DWORD code, const std::wstring& output) {
    forms::ProgramEnd end;
    end.exitCode = code;
    end.output = output;
    return end;
}

constexpr const wchar_t* RightsHint = L"请以管理员身份运行本程序后重试";

TEST(ToolReport, AdministratorRightsAreNamedOnlyWhereTheToolSpeaksOfThemInAnyLetterCase) {
    struct Said {
        const wchar_t* output;
        bool namesRights;
    };
    const Said cases[] = {
        {L"Access is denied.", true},
        {L"ACCESS DENIED", true},
        {L"You do not have Permission to enable or disable the Hibernate feature.", true},
        {L"Run the command as an Administrator.", true},
        {L"The requested operation requires Elevation.", true},
        {L"拒绝访问。", true},
        {L"", true}, // said nothing
        {L"此系统不支持休眠。", false},
        {L"The parameter is incorrect.", false},
    };
    for (const Said& c : cases) {
        SCOPED_TRACE(testing::Message() << "output of " << wcslen(c.output) << " characters");
        const std::wstring text = ToolFailureText(L"开启休眠功能失败", ExitedWith(1, c.output));
        EXPECT_TRUE(Contains(text, L"开启休眠功能失败：powercfg.exe 返回了错误代码 1，"));
        EXPECT_TRUE(Contains(text, c.output));
        EXPECT_EQ(Contains(text, RightsHint), c.namesRights);
    }
}

TEST(ToolReport, WhatTheToolPrintedFollowsTheCodeWithoutBlankLinesAndWithAMarkWhereItWasCut) {
    struct Printed {
        const char* what;
        const wchar_t* output;
        bool cut;
        std::wstring end;
    };
    const Printed cases[] = {
        {"blank lines around", L"\r\n此系统不支持休眠。\r\n\r\n", false,
         L"1，输出：\r\n此系统不支持休眠。"},
        {"cut", L"此系统不支持休眠。", true, L"1，输出：\r\n此系统不支持休眠。\r\n……"},
        {"only blanks, cut", L" \r\n\t ", true,
         L"1，没有输出。\r\n这很可能是因为没有管理员权限：请以管理员身份运行本程序后重试。"},
    };
    for (const Printed& c : cases) {
        SCOPED_TRACE(c.what);
        forms::ProgramEnd end = ExitedWith(1, c.output);
        end.outputCut = c.cut;
        EXPECT_TRUE(EndsWith(ToolFailureText(L"开启休眠功能失败", end), c.end));
    }
}

TEST(ToolReport, ExceptionCodesAreShownInHexAsAnAbnormalEndWithoutTheRightsHint) {
    struct Ended {
        DWORD code;
        const wchar_t* output;
        const wchar_t* shown;
        const wchar_t* notShown;
        bool namesRights;
    };
    const Ended cases[] = {
        {0xC0000005, L"", L"powercfg.exe 异常终止，异常代码 0xC0000005，没有输出。", L"3221225477",
         false},
        {0xC0000409, L"Access is denied.", L"异常代码 0xC0000409，输出：\r\nAccess is denied.",
         L"3221226505", false},
        {0xC0000000, L"", L"异常代码 0xC0000000，", L"3221225472", false},
        {0xFFFFFFFF, L"", L"异常代码 0xFFFFFFFF，", L"4294967295", false},
        {0xBFFFFFFF, L"", L"返回了错误代码 3221225471，没有输出。", L"异常", true},
        {5, L"", L"返回了错误代码 5，没有输出。", L"0x", true},
    };
    for (const Ended& c : cases) {
        SCOPED_TRACE(c.code);
        const std::wstring text =
            ToolFailureText(L"开启休眠功能失败", ExitedWith(c.code, c.output));
        EXPECT_TRUE(Contains(text, c.shown));
        EXPECT_FALSE(Contains(text, c.notShown));
        EXPECT_EQ(Contains(text, RightsHint), c.namesRights);
    }
}

constexpr const wchar_t* Failure = L"开启休眠功能失败";
constexpr const wchar_t* LeftOutMark = L"……";

std::wstring FittedText(const std::wstring& output, bool cut = false,
                        HWND owner = GetDesktopWindow()) {
    forms::ProgramEnd end = ExitedWith(1, output);
    end.outputCut = cut;
    return ToolFailureText(Failure, end, owner);
}

std::vector<std::wstring> LinesOf(const std::wstring& text) {
    std::vector<std::wstring> lines;
    for (size_t begin = 0;;) {
        const size_t end = text.find(L"\r\n", begin);
        lines.push_back(text.substr(begin, end == std::wstring::npos ? end : end - begin));
        if (end == std::wstring::npos) return lines;
        begin = end + 2;
    }
}

// The first line of the tool's text in a message.
std::wstring FirstShownLine(const std::wstring& text) {
    const std::wstring start = L"输出：\r\n";
    const size_t begin = text.find(start);
    if (begin == std::wstring::npos) return {};
    return LinesOf(text.substr(begin + start.size()))[0];
}

// A message box breaks its text at every CR and LF, so each line end that a tool may write is
// shown as one CR LF and counted as one line.
TEST(ToolReport, EachKindOfLineEndIsOneLineEndInTheTextAndInTheFitting) {
    struct Ending {
        const char* what;
        std::wstring written;
        std::wstring shown;
    };
    const Ending endings[] = {
        {"CR LF", L"\r\n", L"\r\n"},
        {"LF", L"\n", L"\r\n"},
        {"a lone CR", L"\r", L"\r\n"},
        {"CR CR LF", L"\r\r\n", L"\r\n"},
        {"CRs before an LF", L"\r\r\r\n", L"\r\n"},
        {"two lone CRs", L"\r\r", L"\r\n\r\n"},
        {"LF CR", L"\n\r", L"\r\n\r\n"},
        {"LF LF", L"\n\n", L"\r\n\r\n"},
    };
    for (const Ending& c : endings) {
        SCOPED_TRACE(c.what);
        const std::wstring said = L"abcd" + c.written + L"efgh" + c.written;
        const std::wstring shown = L"输出：\r\nabcd" + c.shown + L"efgh";
        EXPECT_TRUE(EndsWith(ToolFailureText(Failure, ExitedWith(1, said)), shown));
        EXPECT_TRUE(EndsWith(FittedText(said), shown));
        // More lines than fit: as many are shown as of lines ending in CR LF.
        EXPECT_EQ(FittedText(Repeated(L"abcd" + c.written, 170)),
                  FittedText(Repeated(L"abcd" + c.shown, 170)));
    }
}

// A full GDI table leaves no font or surface to measure with: the text is then broken only at
// its own line ends and shows no more lines than with room.
TEST(ToolReport, WithoutGdiRoomTheTextIsFittedNoLooserThanWithRoom) {
    struct Said {
        const char* what;
        std::wstring output;
        std::wstring firstShown; // without room
    };
    const Said cases[] = {
        {"a line of 600 characters with blanks", Repeated(L"word ", 120),
         Repeated(L"word ", 119) + L"word"},
        {"many short lines", Repeated(L"abcd\r\n", 170), L"abcd"},
        // A word that fits a line, though it is longer than the estimated measure.
        {"a path", L"C:\\Windows\\System32\\powercfg.exe: Access is denied.",
         L"C:\\Windows\\System32\\powercfg.exe: Access is denied."},
        // Broken inside the word with room, so not shown at all without.
        {"a line without a blank", std::wstring(1000, L'x'), LeftOutMark},
        {"many lines after a denied access", L"Access is denied.\r\n" + Repeated(L"abcd\r\n", 170),
         L"Access is denied."},
    };
    for (const Said& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::wstring> withRoom = LinesOf(FittedText(c.output));
        std::wstring text;
        {
            testing_support::GdiHeadroom full(0);
            ASSERT_FALSE(testing_support::GdiHeadroom::CanAllocate(1));
            text = FittedText(c.output);
        }
        const std::vector<std::wstring> without = LinesOf(text);
        EXPECT_LE(without.size(), withRoom.size());
        // Line for line as with room, until the mark of what is left out.
        for (size_t i = 0; i < without.size() && i < withRoom.size(); ++i) {
            if (without[i] == LeftOutMark) break;
            EXPECT_EQ(without[i], withRoom[i]) << "line " << i;
        }
        EXPECT_EQ(FirstShownLine(text), c.firstShown);
    }
}

// How wide a text is in the message box's font.
int MessageFontWidth(const std::wstring& text) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return size.cx;
}

// A word that exactly fills a line and then a blank: the box breaks the line at that blank, so
// the line needs no break inside the word after it.
TEST(ToolReport, ABlankJustAfterWhatFitsOnALineIsWhereTheLineBreaks) {
    // No wider than a blank, so that after as many as fit a blank does not fit either.
    ASSERT_LE(MessageFontWidth(L"l"), MessageFontWidth(L" "));
    // A word too long for a line is broken after as many characters as fit.
    const std::wstring fills = FirstShownLine(FittedText(std::wstring(1000, L'l')));
    ASSERT_GT(fills.size(), 1u);
    ASSERT_LT(fills.size(), 1000u);
    const std::wstring line = fills + L" ll ll ll";
    EXPECT_EQ(FirstShownLine(FittedText(line)), line);
}

// The real flow: a click on "安装", the stand-in in place of the system's tool, a real box.
class ToolReportBox : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        standIns_.SetExitCode(1);
    }
    // The one error box that a click on "安装" shows.
    SeenBox BoxAfterClick() {
        standIns_.ForgetRuns();
        BoxWatcher boxes;
        SendMessageW(Control("Command1"), BM_CLICK, 0, 0);
        EXPECT_EQ(standIns_.Runs().size(), 1u);
        EXPECT_EQ(boxes.Seen().size(), 1u);
        return boxes.Seen().empty() ? SeenBox{} : boxes.Seen()[0];
    }

    StandIns standIns_{{L"powercfg.exe"}};
};

// 31 lines of 32 bytes, then a last line without a break that makes up the length.
TEST_F(ToolReportBox, OutputIsKeptToItsFirstKilobyteAndACutIsMarked) {
    std::string lines;
    for (int i = 0; i < 31; ++i) {
        const std::string number = std::to_string(10 + i);
        lines += "line " + number + " of what the tool wrote\r\n";
    }
    ASSERT_EQ(lines.size(), 31u * 32u);
    const std::string tail = "abcdefghijklmnopqrstuvwxyzABCDEFG";
    struct Length {
        const char* what;
        std::string written;
        std::string shownTail;
        bool cut;
    };
    const Length cases[] = {
        {"1,023 bytes", lines + tail.substr(0, 31), tail.substr(0, 31), false},
        {"1,024 bytes", lines + tail.substr(0, 32), tail.substr(0, 32), false},
        {"1,025 bytes", lines + tail.substr(0, 33), tail.substr(0, 32), true},
        {"the 1,024th byte the first of a Chinese character",
         lines + tail.substr(0, 31) + Oem(L"休"), tail.substr(0, 31), true},
    };
    for (const Length& c : cases) {
        SCOPED_TRACE(c.what);
        standIns_.SetRawOutput(c.written);
        const SeenBox box = BoxAfterClick();
        EXPECT_TRUE(EndsWith(box.text, L"，输出：\r\n" + Ascii(lines) + Ascii(c.shownTail) +
                                           (c.cut ? L"\r\n……" : L"")))
            << "the box's text has " << box.text.size() << " characters";
    }
}

TEST_F(ToolReportBox, NulBytesAndUtf16OutputAreShownWhole) {
    struct Printed {
        const char* what;
        std::string written;
        const wchar_t* shown;
        bool cut;
        bool namesRights;
    };
    const Printed cases[] = {
        {"NUL bytes in more than a kilobyte",
         Repeated(Bytes("Hibernation could not be changed.\0Access is denied.\r\n"), 25),
         L"Hibernation could not be changed. Access is denied.", true, true},
        {"UTF-16LE with a byte-order mark", "\xFF\xFE" + Utf16(L"拒绝访问。\r\n"), L"拒绝访问。",
         false, true},
        {"UTF-16LE without a mark", Utf16(L"The request is not supported.\r\n"),
         L"The request is not supported.", false, false},
        {"UTF-16LE of more than a kilobyte",
         Repeated(Utf16(L"The request is not supported.\r\n"), 20),
         L"The request is not supported.", true, false},
    };
    for (const Printed& c : cases) {
        SCOPED_TRACE(c.what);
        standIns_.SetRawOutput(c.written);
        const SeenBox box = BoxAfterClick();
        EXPECT_TRUE(Contains(box.text, L"，输出：\r\n" + std::wstring(c.shown)));
        EXPECT_EQ(Contains(box.text, L"……"), c.cut);
        EXPECT_EQ(Contains(box.text, RightsHint), c.namesRights);
    }
}

TEST_F(ToolReportBox, ACrashOfTheToolIsShownWithItsExceptionCodeInHex) {
    standIns_.SetExitCode(0xC0000005);
    const SeenBox box = BoxAfterClick();
    EXPECT_TRUE(
        Contains(box.text, L"开启休眠功能失败：powercfg.exe 异常终止，异常代码 0xC0000005"));
    EXPECT_FALSE(Contains(box.text, L"3221225477"));
    EXPECT_FALSE(Contains(box.text, L"管理员"));
}

// Sets the message font's height for the life of the object: message boxes take the new font.
class MessageFontHeight {
  public:
    // 0 keeps the font as it is.
    explicit MessageFontHeight(LONG height) {
        saved_.cbSize = sizeof saved_;
        if (!height || !SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof saved_, &saved_, 0))
            return;
        NONCLIENTMETRICSW changed = saved_;
        changed.lfMessageFont.lfHeight = height;
        set_ = SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof changed, &changed, 0);
        EXPECT_TRUE(set_) << "the message font stays as it is";
    }
    ~MessageFontHeight() {
        if (set_) SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof saved_, &saved_, 0);
    }
    MessageFontHeight(const MessageFontHeight&) = delete;
    MessageFontHeight& operator=(const MessageFontHeight&) = delete;

  private:
    NONCLIENTMETRICSW saved_{};
    bool set_ = false;
};

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Described(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// A box too big for the screen has its caption or its OK button out of reach. The box shows
// the start of what the tool printed and marks what it leaves out; where it leaves out lines,
// it still takes most of the screen's height.
TEST_F(ToolReportBox, TheBoxFitsOnTheOwnersScreenAndMarksWhatItLeavesOut) {
    struct Shape {
        const char* what;
        std::string written;
        std::wstring shownFirst;
        bool linesLeftOut; // in the usual font
    };
    const Shape shapes[] = {
        {"170 lines of 6 bytes", Repeated("abcd\r\n", 170), L"abcd\r\nabcd\r\n", true},
        {"146 lines ending in CR CR LF", Repeated("abcd\r\r\n", 146), L"abcd\r\nabcd\r\n", true},
        {"204 lines ending in a lone CR", Repeated("abcd\r", 204), L"abcd\r\nabcd\r\n", true},
        {"a line without a blank", std::string(1500, 'x'), L"xxxxxxxxxx", false},
        {"Chinese without a blank", Repeated(Oem(L"休"), 750), L"休休休休休", false},
        {"long lines of words", Repeated(Repeated("word ", 40) + "\r\n", 8), L"word word", false},
        {"words between tabs", Repeated("word\t", 300), L"word", false},
    };
    struct Font {
        const char* what;
        LONG height;
    };
    for (const Font font : {Font{"the usual message font", 0}, Font{"a message font of 40", -40}}) {
        SCOPED_TRACE(font.what);
        MessageFontHeight changed(font.height);
        for (const Shape& c : shapes) {
            SCOPED_TRACE(c.what);
            standIns_.SetRawOutput(c.written);
            const SeenBox box = BoxAfterClick();
            EXPECT_TRUE(Inside(box.place, box.workArea))
                << "box " << Described(box.place) << ", work area " << Described(box.workArea);
            EXPECT_TRUE(Inside(box.okButton, box.workArea))
                << "OK button " << Described(box.okButton);
            EXPECT_TRUE(Contains(box.text, L"，输出：\r\n" + c.shownFirst));
            EXPECT_TRUE(EndsWith(box.text, L"\r\n……")) << "no mark";
            if (c.linesLeftOut || font.height) {
                EXPECT_GT(box.place.bottom - box.place.top,
                          (box.workArea.bottom - box.workArea.top) / 2)
                    << "fewer lines than fit";
            }
        }
    }
}

// Lines spread evenly over exactly the kilobyte that is kept, the last one without a line end.
std::string KilobyteOfLines(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        const size_t length = 1024 * (i + 1) / count - 1024 * i / count;
        bytes += i + 1 < count ? std::string(length - 2, 'x') + "\r\n" : std::string(length, 'x');
    }
    return bytes;
}

// The rights hint and the mark of a cut take lines of the room that the tool's text has: a box
// with them is no taller than one that the tool's text fills alone.
TEST_F(ToolReportBox, TheRightsHintAndTheCutMarkTakeTheirLinesFromTheRoom) {
    // The most lines of a kilobyte that the box shows whole.
    int fit = 0;
    for (int count = 36; count < 340 && !fit; ++count)
        if (Contains(FittedText(Ascii(KilobyteOfLines(count)), false, Main()), LeftOutMark))
            fit = count - 1;
    ASSERT_GT(fit, 36);
    struct Filled {
        const char* what;
        std::string filling; // fills the room without what is tested
        std::string written;
        std::wstring end;
    };
    const Filled cases[] = {
        {"the rights hint", "Access is granted.\r\n" + Repeated("abcd\r\n", 150),
         "Access is denied.\r\n" + Repeated("abcd\r\n", 150),
         L"\r\n……\r\n这很可能是因为没有管理员权限：请以管理员身份运行本程序后重试。"},
        {"a cut after as many lines as fit", KilobyteOfLines(fit), KilobyteOfLines(fit) + "x",
         L"xxxx\r\n……"},
    };
    for (const Filled& c : cases) {
        SCOPED_TRACE(c.what);
        standIns_.SetRawOutput(c.filling);
        const SeenBox filled = BoxAfterClick();
        standIns_.SetRawOutput(c.written);
        const SeenBox box = BoxAfterClick();
        EXPECT_TRUE(Inside(box.place, box.workArea))
            << "box " << Described(box.place) << ", work area " << Described(box.workArea);
        EXPECT_TRUE(Inside(box.okButton, box.workArea)) << "OK button " << Described(box.okButton);
        EXPECT_TRUE(EndsWith(box.text, c.end));
        EXPECT_LE(box.place.bottom - box.place.top, filled.place.bottom - filled.place.top)
            << "box " << Described(box.place) << ", filled " << Described(filled.place);
    }
}

} // namespace
} // namespace app_testing
