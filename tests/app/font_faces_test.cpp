// The faces that the windows' layouts name are the program's look: in the test prefix each
// must come out as the font meant for it, not as whatever the font mapper falls back to when
// the prefix lacks a replacement. The name is read from the font itself: Wine's GetTextFace,
// and the outline metrics' family name, report the face that was asked for.
#include "tests/app/app_testing.h"

#include "app/forms/layout.h"
#include "resources/about_window_layout.h"
#include "resources/main_window_layout.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// What each face that the layouts name must resolve to here: the Chinese faces to the free
// Song, Hei and Kai faces that the prefix puts in their place, Tahoma to Wine's own.
struct FaceResolution {
    const wchar_t* face;
    const wchar_t* family; // the font's own family name, in English
};

const FaceResolution FaceResolutions[] = {
    {L"宋体", L"AR PL UMing CN"}, {L"黑体", L"WenQuanYi Zen Hei"},
    {L"楷体", L"AR PL UKai CN"},  {L"微软雅黑", L"WenQuanYi Micro Hei"},
    {L"Tahoma", L"Tahoma"},
};

const wchar_t* ResolutionOf(const std::wstring& face) {
    for (const FaceResolution& r : FaceResolutions)
        if (face == r.face) return r.family;
    return nullptr;
}

struct NamedFont {
    std::string where;
    forms::Font font;
};

void AddFontsOf(const char* window, const forms::FormLayout& layout,
                std::vector<NamedFont>& fonts) {
    if (layout.font) fonts.push_back({std::string(window) + "'s own font", *layout.font});
    for (const forms::LabelLayout& label : layout.labels)
        fonts.push_back({std::string(window) + "." + label.name, label.font});
}

std::vector<NamedFont> FontsOfTheWindows() {
    std::vector<NamedFont> fonts;
    AddFontsOf("Form1", MainWindowLayout(), fonts);
    AddFontsOf("Form2", AboutWindowLayout(), fonts);
    return fonts;
}

std::string Utf8(const std::wstring& text) { return app_testing::Encoded(text, CP_UTF8); }

// The family name (name id 1) that the 'name' table of the DC's font gives for Windows in US
// English; empty when it has none.
std::wstring EnglishFamilyName(HDC dc) {
    constexpr DWORD NameTable = 'n' | 'a' << 8 | 'm' << 16 | 'e' << 24;
    const DWORD size = GetFontData(dc, NameTable, 0, nullptr, 0);
    if (size == GDI_ERROR || size < 6) return L"";
    std::vector<unsigned char> table(size);
    if (GetFontData(dc, NameTable, 0, table.data(), size) != size) return L"";
    auto u16 = [&](size_t at) {
        return at + 1 < table.size() ? table[at] << 8 | table[at + 1] : 0;
    };
    const int count = u16(2);
    const size_t strings = u16(4);
    for (int i = 0; i < count; ++i) {
        const size_t record = 6 + 12 * static_cast<size_t>(i);
        const bool windowsPlatform = u16(record) == 3, usEnglish = u16(record + 4) == 0x0409;
        if (!windowsPlatform || !usEnglish || u16(record + 6) != 1) continue;
        const size_t start = strings + u16(record + 10), length = u16(record + 8);
        std::wstring name; // UTF-16, big-endian
        for (size_t k = 0; k + 1 < length; k += 2)
            name += static_cast<wchar_t>(u16(start + k));
        return name;
    }
    return L"";
}

// The family of the font that the platform makes for a layout's font.
std::wstring ResolvedFamily(const forms::Font& layoutFont) {
    const LOGFONTW lf = forms::LogFontOf(layoutFont);
    HFONT font = CreateFontIndirectW(&lf);
    if (!font) return L"";
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    const std::wstring family = EnglishFamilyName(dc);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(font);
    return family;
}

TEST(FontFaces, EveryFaceTheWindowsNameResolvesToTheFontMeantForIt) {
    const std::vector<NamedFont> fonts = FontsOfTheWindows();
    ASSERT_FALSE(fonts.empty());
    for (const NamedFont& named : fonts) {
        const std::wstring face = named.font.face;
        SCOPED_TRACE(named.where + ", face " + Utf8(face));
        const wchar_t* meant = ResolutionOf(face);
        if (!meant) {
            ADD_FAILURE() << "no font is stated for this face";
            continue;
        }
        EXPECT_EQ(Utf8(ResolvedFamily(named.font)), Utf8(meant))
            << "the prefix does not put the font meant for this face in its place";
    }
}

} // namespace
