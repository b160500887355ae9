// Window rectangles and window texts, read from real windows.
#include "skin/drawing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The ANSI form of a text in code page 936, the system's code page in every test run.
std::string Gbk(const wchar_t *text) {
    // With length -1 the count includes the terminating null, so it is at least 1 for a valid
    // text, even an empty one.
    const int size = WideCharToMultiByte(936, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(936, 0, text, -1, &bytes[0], size, nullptr, nullptr);
    // Drops the null that the second call wrote, or the comparison with the window's text would
    // fail; an empty text shrinks from 1 byte to 0.
    bytes.resize(size - 1);
    return bytes;
}

TEST(GetWindowBounds, GivesTheWholeWindowsScreenRectangle) {
    HWND window = CreateWindowExA(0, "Static", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 60, 200,
                                  150, nullptr, nullptr, nullptr, nullptr);
    // A child's position counts from the parent's client area, hence the 7 and 9 added to origin
    // below.
    HWND child = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 7, 9, 30, 20, window,
                                 nullptr, nullptr, nullptr);
    RECT client;
    GetClientRect(window, &client);
    ASSERT_LT(client.right, 200) << "the frame is part of the window";
    // Becomes the client area's corner in screen coordinates, measured because the frame's
    // thickness depends on the system's settings.
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);

    // No expected value is 7, so a field that the call leaves alone shows up.
    WindowBounds bounds = {7, 7, 7, 7, 7, 7};
    EXPECT_NE(0, GetWindowBounds(window, bounds));
    EXPECT_EQ(50, bounds.Left);
    EXPECT_EQ(60, bounds.Top);
    EXPECT_EQ(250, bounds.Right);
    EXPECT_EQ(210, bounds.Bottom);
    EXPECT_EQ(200, bounds.Width);
    EXPECT_EQ(150, bounds.Height);

    // The parent's values are still in bounds, so the call must overwrite every field.
    EXPECT_NE(0, GetWindowBounds(child, bounds));
    EXPECT_EQ(origin.x + 7, bounds.Left);
    EXPECT_EQ(origin.y + 9, bounds.Top);
    EXPECT_EQ(origin.x + 37, bounds.Right);
    EXPECT_EQ(origin.y + 29, bounds.Bottom);
    EXPECT_EQ(30, bounds.Width);
    EXPECT_EQ(20, bounds.Height);
    DestroyWindow(window);
}

TEST(GetWindowBounds, GivesZerosForAHandleThatNamesNoWindow) {
    // Makes a real handle and then lets it go stale, so the call gets a non-null value that names
    // nothing.
    HWND window = CreateWindowExA(0, "Static", "", WS_POPUP, 50, 60, 200, 150, nullptr, nullptr,
                                  nullptr, nullptr);
    DestroyWindow(window);
    ASSERT_FALSE(IsWindow(window));
    WindowBounds bounds = {7, 7, 7, 7, 7, 7};
    EXPECT_EQ(0, GetWindowBounds(window, bounds));
    EXPECT_EQ(0, bounds.Left);
    EXPECT_EQ(0, bounds.Top);
    EXPECT_EQ(0, bounds.Right);
    EXPECT_EQ(0, bounds.Bottom);
    EXPECT_EQ(0, bounds.Width);
    EXPECT_EQ(0, bounds.Height);
}

TEST(ReadWindowText, GivesTheTextInTheAnsiCodePage) {
    ASSERT_EQ(936u, GetACP());
    // Each round adds 6 characters, or 8 bytes in code page 936: 4,200 characters become 5,600
    // bytes, so a buffer sized by characters would cut the text.
    std::wstring longText;
    for (int i = 0; i < 700; ++i)
        longText += L"休眠 on ";
    struct Case {
        const char *what;
        bool unicodeWindow;
        std::wstring text;
    };
    const Case cases[] = {
        {"plain text", false, L"Varnelle 1.00"},
        {"Chinese, set through the ANSI call", false, L"美化界面 关于"},
        {"Chinese, set through the wide call", true, L"休眠功能已开启"},
        {"a long mixed text", true, longText},
        {"no text", false, L""},
        {"no text, wide window", true, L""},
    };
    for (const Case &c : cases) {
        const std::string expected = Gbk(c.text.c_str());
        // The ANSI call gets the expected bytes themselves, the wide one the UTF-16 text; both
        // must read back as the same bytes.
        HWND window = c.unicodeWindow
                          ? CreateWindowExW(0, L"Static", c.text.c_str(), WS_POPUP, 0, 0, 50, 20,
                                            nullptr, nullptr, nullptr, nullptr)
                          : CreateWindowExA(0, "Static", expected.c_str(), WS_POPUP, 0, 0, 50, 20,
                                            nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(c.unicodeWindow, IsWindowUnicode(window) != FALSE) << c.what;
        EXPECT_EQ(expected, ReadWindowText(window)) << c.what;
        DestroyWindow(window);
    }
}

} // namespace
