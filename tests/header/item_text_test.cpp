#include "skin/header.h"
#include "skin/properties.h"
#include "tests/header/header_fixture.h"

#include <iterator>
#include <string>

namespace header_tests {
namespace {

class HeaderItemTextTest : public HeaderTest {};

std::string Ansi(const wchar_t* text) {
    char buffer[64] = {};
    WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, sizeof buffer, nullptr, nullptr);
    return buffer;
}

std::string Letters(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>('a' + i % 26);
    return text;
}

TEST_P(HeaderItemTextTest, TextsAreReadAsTheControlCopiesThemAtMost255Bytes) {
    ASSERT_EQ(GetACP(), 936u);
    const struct {
        std::string text;
        std::string read;
    } cases[] = {
        {"", ""},
        {"Name", "Name"},
        {Ansi(L"名称"), Ansi(L"名称")}, // double-byte characters of the ANSI code page
        {Letters(255), Letters(255)},
        {Letters(300), Letters(255)},
    };
    for (const auto& c : cases)
        InsertItem(header, 40, c.text);
    Skin();
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_EQ(ReadHeaderItemText(header, i), cases[i].read) << "item " << i;
    EXPECT_EQ(ReadHeaderItemText(header, 99), ""); // no such item
    RepaintHeader(header);                         // the long texts are drawn as well
    EXPECT_TRUE(BackgroundFrom(header, 5 * 40));
}

// What DrawText shows for a text cut to fit the width, with its ellipsis.
std::string CutToFit(HDC dc, const std::string& text, int width, int height) {
    char buffer[128] = {};
    text.copy(buffer, sizeof buffer - 5);
    RECT rect = {0, 0, width, height};
    DrawTextA(dc, buffer, -1, &rect,
              DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING | DT_CALCRECT);
    return buffer;
}

// Counts the pixels of item `index` that differ from the reference image.
int DifferingPixels(HWND header, int index, HDC reference, int width) {
    const RECT rect = ItemRectOf(header, index);
    HDC dc = GetDC(header);
    int differing = 0;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < HeaderHeight; ++y)
            if (GetPixel(dc, rect.left + x, y) != GetPixel(reference, x, y)) ++differing;
    ReleaseDC(header, dc);
    return differing;
}

// A text wider than its item ends in an ellipsis and is drawn in the control's own font,
// centred, over the item's cell: the same as the cut text drawn on an item without text.
TEST_P(HeaderItemTextTest, TextWiderThanItsItemIsCutWithAnEllipsisInTheControlsFont) {
    HFONT font =
        CreateFontA(-16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, "Tahoma");
    SendMessageA(header, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const int width = 70;
    InsertItem(header, width, text);
    InsertItem(header, width); // the same cell without a text
    Skin();
    RepaintHeader(header);

    HDC screen = GetDC(header);
    HDC reference = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, HeaderHeight);
    HGDIOBJ oldBitmap = SelectObject(reference, bitmap);
    HGDIOBJ oldFont = SelectObject(reference, font);
    const std::string shown = CutToFit(reference, text, width, HeaderHeight);
    ASSERT_GT(shown.size(), 3u);
    ASSERT_LT(shown.size(), text.size());
    ASSERT_EQ(shown.substr(shown.size() - 3), "...");
    BitBlt(reference, 0, 0, width, HeaderHeight, screen, width, 0, SRCCOPY);
    ReleaseDC(header, screen);
    SetBkMode(reference, TRANSPARENT);
    RECT rect = {0, 0, width, HeaderHeight};
    DrawTextA(reference, shown.c_str(), -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    EXPECT_EQ(DifferingPixels(header, 0, reference, width), 0) << "whole-header paint";
    ScribbleOver(header, {0});
    PaintHeaderItem(header, nullptr, 0, StateNormal);
    EXPECT_EQ(DifferingPixels(header, 0, reference, width), 0) << "item painter";

    SelectObject(reference, oldFont);
    SelectObject(reference, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(reference);
    DestroyWindow(header); // before its font goes
    DeleteObject(font);
}

INSTANTIATE_TEST_SUITE_P(Classes, HeaderItemTextTest,
                         ::testing::Values("SysHeader32", "msvb_lib_header"));

} // namespace
} // namespace header_tests
