// The system's error texts as the program shows them: every insert names the file concerned,
// whatever format the message gives it, and no escape is left in the text.
#include "tests/app/app_testing.h"

#include "app/forms/system_error_text.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& text) { return app_testing::Encoded(text, CP_UTF8); }

const std::wstring Subject = L"C:\\windows\\system32\\powercfg.exe";

struct EscapeCase {
    const wchar_t* raw;
    std::wstring text;
};

TEST(SystemErrorText, InsertsWithTheirFormatsBecomeTheSubjectAndEscapesTheirCharacters) {
    const EscapeCase cases[] = {
        {L"找不到 %1。", L"找不到 " + Subject + L"。"},
        {L"找不到 %1!s!。", L"找不到 " + Subject + L"。"},
        {L"%1!ls! 与 %2!d! 之间", Subject + L" 与 " + Subject + L" 之间"},
        {L"第 %12!u! 项", L"第 " + Subject + L" 项"},
        {L"%1!-10s!!", Subject + L"!"}, // the format ends at its second "!"
        {L"一%n二%r三%t四", L"一\r\n二\r三\t四"},
        {L"100%% 完成%. %!", L"100% 完成. !"},
        {L"到此为止%0后面不算", L"到此为止"},
        {L"末尾的 %", L"末尾的 %"},
    };
    for (const EscapeCase& c : cases)
        EXPECT_EQ(Utf8(forms::ResolveEscapes(c.raw, Subject)), Utf8(c.text)) << Utf8(c.raw);
}

// A real message whose insert is the file concerned, as the platform gives it.
TEST(SystemErrorText, ASystemMessageNamesTheSubjectWithoutEscapesOrTrailingBreak) {
    const std::wstring text = forms::SystemErrorText(ERROR_BAD_EXE_FORMAT, Subject);
    EXPECT_NE(text.find(Subject), std::wstring::npos) << Utf8(text);
    EXPECT_EQ(text.find(L'%'), std::wstring::npos) << Utf8(text);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), L'\n') << Utf8(text);
    EXPECT_NE(text.back(), L'\r') << Utf8(text);
}

} // namespace
