/*
 * Compares the two forms, as they are really built and painted, with tables of expected places,
 * texts, fonts and colours. Controls that are windows are checked through their handles; labels
 * have none, so they are checked through the form's label objects and by counting pixels of their
 * colour on the form. Further tests cover the paragraphs of the about text, the Tab order and a
 * resize. Most tests use the fixture that shows the main window, while the text test loads and
 * unloads its form itself.
 */
#include "tests/app/app_testing.h"

#include "app/program_forms.h"

#include <gtest/gtest.h>

namespace app_testing {
namespace {

SIZE ClientSize(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

// All the given bits must be set, which matters for WS_CAPTION, made of two bits. A false result
// proves a style absent just when a single bit was asked for, as the tests below do.
bool HasStyle(HWND window, LONG style) {
    return (GetWindowLongW(window, GWL_STYLE) & style) == style;
}

struct ControlCase {
    const char *name;
    const wchar_t *className;
    const wchar_t *caption;
    RECT place; // in the parent's client area
};

// Places are written as left, top, left + width, top + height. The buttons lie inside Frame1, so
// their places count from the frame, not from the main window.
const ControlCase MainWindowControls[] = {
    {"Frame1", L"VarnelleFrame", L"Win7“休眠”功能安装VS卸载", {8, 8, 8 + 273, 8 + 113}},
    {"Command1", L"Button", L"安装", {8, 24, 8 + 153, 24 + 32}},
    {"Command2", L"Button", L"卸载", {8, 64, 8 + 153, 64 + 32}},
    {"Command3", L"Button", L"软件简介", {176, 24, 176 + 81, 24 + 72}},
};

// Heights are negative as in LOGFONT, where that means character height without internal leading.
// Colours are in COLORREF order, blue in the highest byte, so 0xFF0000 is blue.
struct LabelCase {
    const char *name;
    const wchar_t *caption; // null: not checked here
    POINT topLeft;
    const wchar_t *face;
    LONG height;
    LONG weight;
    bool underline;
    COLORREF color;
};

const LabelCase MainWindowLabels[] = {
    {"Label2", L"Tevaro", {8, 128}, L"黑体", -16, FW_BOLD, false, 0x404000},
    {"Label3", L"https://bbs.tevaro.cn", {96, 128}, L"宋体", -16, FW_NORMAL, true, 0xFF0000},
};

const LabelCase AboutWindowLabels[] = {
    {"Label1", nullptr, {0, 0}, L"楷体", -15, FW_NORMAL, false, 0x004000},
    {"Label2", L"软件制作：Osterlind", {40, 232}, L"微软雅黑", -19, FW_BOLD, false, 0xFF0000},
    {"Label3", L"QQ：283746150", {280, 232}, L"微软雅黑", -16, FW_BOLD, false, 0xFF00FF},
};

BOOL CALLBACK CountOne(HWND, LPARAM count) {
    ++*reinterpret_cast<int *>(count);
    return TRUE;
}

// Counts every level, not just direct children: for the main window the frame and the three
// buttons inside it make 4.
int CountDescendants(HWND window) {
    int count = 0;
    EnumChildWindows(window, CountOne, reinterpret_cast<LPARAM>(&count));
    return count;
}

// A label's font, colour and place; an auto-sized label hugs its caption: its colour reaches
// its right edge and stops there.
void ExpectLabel(forms::Form &form, const LabelCase &c, bool autoSized) {
    SCOPED_TRACE(c.name);
    forms::Label &label = form.FindLabel(c.name);
    if (c.caption) {
        EXPECT_EQ(label.Caption(), c.caption);
    }
    const RECT bounds = label.Bounds();
    EXPECT_EQ(bounds.left, c.topLeft.x);
    EXPECT_EQ(bounds.top, c.topLeft.y);
    const LOGFONTW lf = LogFontOf(label.Font());
    EXPECT_STREQ(lf.lfFaceName, c.face);
    EXPECT_EQ(lf.lfHeight, c.height);
    EXPECT_EQ(lf.lfWeight, c.weight);
    EXPECT_EQ(lf.lfUnderline != 0, c.underline);
    EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
    EXPECT_EQ(label.ForeColor(), c.color);

    // Only exact matches count, so the blended edges of smoothed text are left out; the low
    // threshold asks just that the text is there.
    EXPECT_GT(CountPixels(form.Hwnd(), bounds, c.color), 10);
    if (autoSized) {
        // With a right edge at 200, columns 196 to 199 must hold some of the colour and columns
        // 200 to 211 none. A label that is too wide fails the first check, one whose text runs
        // over fails the second.
        const RECT rightEdge{bounds.right - 4, bounds.top, bounds.right, bounds.bottom};
        const RECT beyond{bounds.right, bounds.top, bounds.right + 12, bounds.bottom};
        EXPECT_GT(CountPixels(form.Hwnd(), rightEdge, c.color), 0);
        EXPECT_EQ(CountPixels(form.Hwnd(), beyond, c.color), 0);
    }
}

using Layout = AppTest;

TEST_F(Layout, MainWindowIsBuiltFromItsLayout) {
    EXPECT_EQ(ClassOf(Main()), L"Form");
    EXPECT_EQ(TextOf(Main()), L"Varnelle(版本 1.0.0)");
    const SIZE client = ClientSize(Main());
    EXPECT_EQ(client.cx, 290);
    EXPECT_EQ(client.cy, 153);
    EXPECT_TRUE(HasStyle(Main(), WS_THICKFRAME | WS_MINIMIZEBOX | WS_SYSMENU));
    EXPECT_FALSE(HasStyle(Main(), WS_MAXIMIZEBOX));
    EXPECT_TRUE(IsCentredOnWorkArea(Main()));

    for (const ControlCase &c : MainWindowControls) {
        SCOPED_TRACE(c.name);
        HWND control = Control(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(ClassOf(control), c.className);
        EXPECT_EQ(TextOf(control), c.caption);
        // The place is measured from the control's own parent, to match the table.
        const RECT place = PlaceOf(control);
        EXPECT_TRUE(EqualRect(&place, &c.place));
    }
    HWND frame = Control("Frame1");
    EXPECT_EQ(GetParent(frame), Main());
    // This style lets Tab navigation enter the frame; without it the dialog keys would not reach
    // the buttons inside.
    EXPECT_TRUE(GetWindowLongW(frame, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    for (const char *button : {"Command1", "Command2", "Command3"}) {
        EXPECT_EQ(GetParent(Control(button)), frame) << button;
        EXPECT_TRUE(HasStyle(Control(button), WS_TABSTOP)) << button;
    }
    // The labels have no windows.
    EXPECT_EQ(CountDescendants(Main()), 4);

    // The frame's caption is red; the frame keeps its own painting.
    const RECT frameCaption{0, 0, 200, 14};
    EXPECT_GT(CountPixels(frame, frameCaption, 0x0000FF), 10);

    for (const LabelCase &c : MainWindowLabels)
        ExpectLabel(Form1(), c, true);
}

TEST_F(Layout, AboutWindowIsBuiltFromItsLayout) {
    Form2().Show();
    // Gives the form time to paint before its pixels are counted.
    PumpForms(100);
    HWND about = Form2().Hwnd();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(ClassOf(about), L"Form");
    EXPECT_EQ(TextOf(about), L"软件简介");
    const SIZE client = ClientSize(about);
    EXPECT_EQ(client.cx, 458);
    EXPECT_EQ(client.cy, 269);
    EXPECT_TRUE(HasStyle(about, WS_CAPTION | WS_SYSMENU));
    EXPECT_FALSE(HasStyle(about, WS_THICKFRAME));
    EXPECT_FALSE(HasStyle(about, WS_MINIMIZEBOX));
    EXPECT_FALSE(HasStyle(about, WS_MAXIMIZEBOX));
    EXPECT_TRUE(IsCentredOnWorkArea(about));
    EXPECT_EQ(CountDescendants(about), 0);

    // The form answers with its own font, which is checked apart from the fonts of its labels.
    const LOGFONTW own = LogFontOf(reinterpret_cast<HFONT>(SendMessageW(about, WM_GETFONT, 0, 0)));
    EXPECT_STREQ(own.lfFaceName, L"Tahoma");
    EXPECT_EQ(own.lfHeight, -11);
    EXPECT_EQ(own.lfCharSet, GB2312_CHARSET);

    // The about text is wider than the client area: it wraps at the label's own width.
    const RECT text = Form2().FindLabel("Label1").Bounds();
    // The label is 461 px wide in a client area of 458, so it reaches 3 px past the right edge.
    // Its width is fixed, so the check of the right edge is left out for it.
    EXPECT_EQ(text.right - text.left, 461);
    EXPECT_EQ(text.bottom - text.top, 224);
    ExpectLabel(Form2(), AboutWindowLabels[0], false);
    for (const LabelCase &c : {AboutWindowLabels[1], AboutWindowLabels[2]})
        ExpectLabel(Form2(), c, true);
}

TEST(AboutText, HasFourParagraphsWithTheirIndents) {
    UnloadAll();
    // Loading is enough to read the caption; the form need not be shown.
    Form2().Load();
    const std::wstring text = Form2().FindLabel("Label1").Caption();
    std::vector<std::wstring> paragraphs;
    size_t start = 0;
    // Each step resumes two characters on, past the CR and LF: for "a\r\nb" the break is at 1 and
    // the next search starts at 3. What follows the last break is added after the loop.
    for (size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
        paragraphs.push_back(text.substr(start, end - start));
    paragraphs.push_back(text.substr(start));
    ASSERT_EQ(paragraphs.size(), 4u);
    EXPECT_EQ(text.find_first_of(L"\r\n"), text.find(L"\r\n")); // no lone CR or LF

    const std::wstring openings[] = {L"", L"睡眠(Sleep)：", L"休眠(hibernate)：", L""};
    for (size_t i = 0; i < 4; ++i) {
        // The first paragraph is indented by 3 spaces, the others by 4. An empty opening compares
        // equal to anything, so for the first and last paragraphs the indent alone is checked
        // here.
        const size_t indent = i == 0 ? 3 : 4;
        EXPECT_EQ(paragraphs[i].find_first_not_of(L' '), indent) << i;
        EXPECT_EQ(paragraphs[i].compare(indent, openings[i].size(), openings[i]), 0) << i;
    }
    EXPECT_NE(paragraphs[0].find(L"休眠"), std::wstring::npos);
    EXPECT_NE(paragraphs[0].find(L"关机"), std::wstring::npos);
    UnloadAll();
}

TEST_F(Layout, FocusStartsOnTheFirstButtonAndTabWalksTheButtons) {
    // Injected keys go to the foreground window, so without this the Tab presses would reach some
    // other one.
    ASSERT_EQ(GetForegroundWindow(), Main());
    EXPECT_EQ(GetFocus(), Control("Command1"));
    // The third Tab has to wrap from the last button back to the first.
    for (const char *next : {"Command2", "Command3", "Command1"}) {
        PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), Control(next));
    }
}

TEST_F(Layout, ResizingTheMainWindowMovesNoControl) {
    // The position arguments are ignored because of SWP_NOMOVE; 500 by 400 is the outer size,
    // frame included.
    SetWindowPos(Main(), nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
    PumpForms(50);
    for (const ControlCase &c : MainWindowControls) {
        const RECT place = PlaceOf(Control(c.name));
        EXPECT_TRUE(EqualRect(&place, &c.place)) << c.name;
    }
    // A label has no window to measure, so its bounds are read from the form; 96 and 128 are its
    // place in the table above.
    const RECT link = Form1().FindLabel("Label3").Bounds();
    EXPECT_EQ(link.left, 96);
    EXPECT_EQ(link.top, 128);
}

} // namespace
} // namespace app_testing
