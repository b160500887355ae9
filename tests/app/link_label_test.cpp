#include "tests/app/app_testing.h"
#include "tests/app/standins.h"

#include "app/windows.h"

#include <gtest/gtest.h>

namespace app_testing {
namespace {

constexpr COLORREF Blue = 0xFF0000;

class LinkLabel : public AppTest {
  protected:
    forms::Label& Link() { return Form1().FindLabel("Label3"); }
    POINT OverLabel(const char* name) { return CentreOf(Form1().FindLabel(name).Bounds()); }
    POINT OverBareSurface() { return {285, 148}; } // right of the labels, below the frame
};

TEST_F(LinkLabel, HoverDropsTheUnderlineAndOnlyTheBareSurfaceBringsItBack) {
    struct Step {
        const char* where;
        POINT point;
        bool underlined;
    };
    const Step steps[] = {
        {"link label", OverLabel("Label3"), false},
        {"community name", OverLabel("Label2"), false},
        {"frame", {20, 14}, false},
        {"button", OverControl(Main(), Control("Command1")), false},
        {"bare surface", OverBareSurface(), true},
        {"link label again", OverLabel("Label3"), false},
        {"outside the window", {-40, -40}, false},
        {"bare surface again", OverBareSurface(), true},
    };
    HCURSOR hand = LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.where);
        MovePointer(Main(), step.point);
        EXPECT_EQ(Link().Underline(), step.underlined);
        EXPECT_EQ(Link().ForeColor(), Blue);
        if (std::string(step.where).rfind("link label", 0) == 0) {
            EXPECT_EQ(GetCursor(), hand);
        }
    }
}

TEST_F(LinkLabel, UnderlineIsPainted) {
    const RECT bounds = Link().Bounds();
    const int underlined = CountPixels(Main(), bounds, Blue);
    MovePointer(Main(), CentreOf(bounds));
    ASSERT_FALSE(Link().Underline());
    const int plain = CountPixels(Main(), bounds, Blue);
    // The underline runs the width of the caption.
    EXPECT_GE(underlined - plain, (bounds.right - bounds.left) / 2);
    EXPECT_GT(plain, 0);
}

TEST_F(LinkLabel, ClickOpensTheForumWithTheSystemsUrlHandler) {
    StandIns standIns({L"rundll32.exe"});
    standIns.PlantBesideProgramAndInCurrentFolder(L"rundll32.exe");
    BoxWatcher boxes;

    LeftClick(Main(), CentreOf(Form1().FindLabel("Label2").Bounds()));
    PumpForms(500);
    EXPECT_TRUE(standIns.Runs().empty()) << "the community's name opens nothing";

    LeftClick(Main(), CentreOf(Link().Bounds()));
    std::vector<ToolRun> runs;
    for (int i = 0; i < 100 && runs.empty(); ++i) {
        PumpForms(50);
        runs = standIns.Runs();
    }
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(lstrcmpiW(runs[0].module.c_str(), SystemToolPath(L"rundll32.exe").c_str()), 0)
        << "ran " << std::string(runs[0].module.begin(), runs[0].module.end());
    EXPECT_EQ(runs[0].commandLine,
              L"rundll32.exe url.dll,FileProtocolHandler \"https://bbs.tevaro.cn/\"");
    EXPECT_EQ(runs[0].showCommand, SW_SHOWNORMAL);
    EXPECT_TRUE(boxes.Seen().empty());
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
    EXPECT_EQ(box.text.find(L'%'), std::wstring::npos);
    EXPECT_TRUE(standIns.Runs().empty());
}

} // namespace
} // namespace app_testing
