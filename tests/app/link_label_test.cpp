/*
 * Drives the main window with pointer moves, clicks and drags, and checks three effects of its
 * link label: the underline, the cursor and the start of rundll32.exe. The tests that click first
 * construct a StandIns object, so that a start is logged by a recorder in place of the real tool.
 * They then pump messages until the log or a BoxWatcher shows a result, since the started process
 * writes its record in its own time.
 */
#include "tests/app/app_testing.h"
#include "tests/app/standins.h"

#include "app/program_forms.h"

#include <gtest/gtest.h>

namespace app_testing {
namespace {

// A COLORREF is laid out as 0x00BBGGRR, so this is pure blue and not red.
constexpr COLORREF Blue = 0xFF0000;

class LinkLabel : public AppTest {
  protected:
    forms::Label& Link() { return Form1().FindLabel("Label3"); }
    POINT OverLabel(const char* name) { return CentreOf(Form1().FindLabel(name).Bounds()); }
    POINT OverBareSurface() { return {285, 148}; } // right of the labels, below the frame
};

TEST_F(LinkLabel, HoverDropsTheUnderlineAndOnlyTheBareSurfaceBringsItBack) {
    // These numbers are IDC_HAND and IDC_ARROW. System cursors are shared: loading one again gives
    // the same handle, so it can be compared with GetCursor() and needs no release.
    const HCURSOR hand = LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));
    const HCURSOR arrow = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    struct Step {
        const char* where;
        POINT point;
        bool underlined;
        HCURSOR cursor; // nullptr: outside the window, not the program's to set
    };
    // The order matters, as each step starts from the state the previous one left. After the link
    // label the underline has to stay off over three other places before the bare surface restores
    // it; the second round shows that leaving the window does not restore it either.
    const Step steps[] = {
        {"link label", OverLabel("Label3"), false, hand},
        {"community name", OverLabel("Label2"), false, arrow},
        {"frame", {20, 14}, false, arrow},
        {"button", OverControl(Main(), Control("Command1")), false, arrow},
        {"bare surface", OverBareSurface(), true, arrow},
        {"link label again", OverLabel("Label3"), false, hand},
        {"outside the window", {-40, -40}, false, nullptr},
        {"bare surface again", OverBareSurface(), true, arrow},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.where);
        MovePointer(Main(), step.point);
        EXPECT_EQ(Link().Underline(), step.underlined);
        if (step.cursor) EXPECT_EQ(GetCursor(), step.cursor);
    }
}

TEST_F(LinkLabel, UnderlineIsPainted) {
    const RECT bounds = Link().Bounds();
    // Counted before the pointer moves, while the underline is still drawn. The hover then removes
    // it, so the difference is the line itself: a label 100 pixels wide must lose at least 50 blue
    // pixels.
    const int underlined = CountPixels(Main(), bounds, Blue);
    MovePointer(Main(), CentreOf(bounds));
    ASSERT_FALSE(Link().Underline());
    const int plain = CountPixels(Main(), bounds, Blue);
    // The underline runs the width of the caption.
    EXPECT_GE(underlined - plain, (bounds.right - bounds.left) / 2);
    // The caption stays blue without its line; zero here would mean that the label was not painted
    // at all.
    EXPECT_GT(plain, 0);
}

TEST_F(LinkLabel, ClickOpensTheForumWithTheSystemsUrlHandler) {
    StandIns standIns({L"rundll32.exe"});
    // Decoys for a start by bare name: they would be logged too, but with another module path than
    // the one checked below.
    standIns.PlantBesideProgramAndInCurrentFolder(L"rundll32.exe");
    BoxWatcher boxes;

    LeftClick(Main(), CentreOf(Form1().FindLabel("Label2").Bounds()));
    // Waits a fixed time, as there is no event to wait for when nothing should start.
    PumpForms(500);
    EXPECT_TRUE(standIns.Runs().empty()) << "the community's name opens nothing";

    LeftClick(Main(), CentreOf(Link().Bounds()));
    std::vector<ToolRun> runs;
    for (int i = 0; i < 100 && runs.empty(); ++i) {
        PumpForms(50);
        runs = standIns.Runs();
    }
    // Exactly one record: neither a planted copy nor a second start may have joined it.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(lstrcmpiW(runs[0].module.c_str(), SystemToolPath(L"rundll32.exe").c_str()), 0)
        << "ran " << std::string(runs[0].module.begin(), runs[0].module.end());
    EXPECT_EQ(runs[0].commandLine,
              L"rundll32.exe url.dll,FileProtocolHandler \"https://bbs.tevaro.cn/\"");
    EXPECT_EQ(runs[0].showCommand, SW_SHOWNORMAL);
    EXPECT_TRUE(boxes.Seen().empty());
}

TEST_F(LinkLabel, PressedButReleasedElsewhereItOpensNothing) {
    StandIns standIns({L"rundll32.exe"});
    standIns.PlantBesideProgramAndInCurrentFolder(L"rundll32.exe");
    BoxWatcher boxes;
    const struct {
        const char* where;
        POINT point;
    } releases[] = {{"bare surface", OverBareSurface()}, {"community name", OverLabel("Label2")}};
    for (const auto& release : releases) {
        SCOPED_TRACE(release.where);
        LeftDrag(Main(), OverLabel("Label3"), release.point);
        PumpForms(500);
        EXPECT_TRUE(standIns.Runs().empty());
        EXPECT_TRUE(boxes.Seen().empty());
    }
    // Nothing of the aborted presses is left over: a click still opens the forum, once.
    LeftClick(Main(), OverLabel("Label3"));
    for (int i = 0; i < 100 && standIns.Runs().empty(); ++i)
        PumpForms(50);
    // Keeps pumping after the first record, so that a late second start would be counted as well.
    PumpForms(500);
    EXPECT_EQ(standIns.Runs().size(), 1u);
}

TEST_F(LinkLabel, FailureToStartTheUrlHandlerIsReported) {
    StandIns standIns({L"rundll32.exe"});
    standIns.Break(L"rundll32.exe");
    BoxWatcher boxes;
    LeftClick(Main(), CentreOf(Link().Bounds()));
    for (int i = 0; i < 100 && boxes.Seen().empty(); ++i)
        PumpForms(50);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    const SeenBox& box = boxes.Seen()[0];
    EXPECT_EQ(box.title, L"Osterlind 提示");
    EXPECT_EQ(box.icon, LoadIconW(nullptr, MAKEINTRESOURCEW(32513))); // IDI_ERROR
    EXPECT_EQ(box.owner, Main());
    EXPECT_FALSE(box.ownerEnabled);
    EXPECT_NE(box.text.find(L"https://bbs.tevaro.cn/"), std::wstring::npos);
    // The system's text for a file that is no program, with its insert naming the file.
    EXPECT_NE(box.text.find(SystemToolPath(L"rundll32.exe")), std::wstring::npos);
    // A percent sign would be an insert such as %1 left unfilled in the system's message.
    EXPECT_EQ(box.text.find(L'%'), std::wstring::npos);
    EXPECT_TRUE(standIns.Runs().empty());
}

} // namespace
} // namespace app_testing
