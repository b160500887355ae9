#include "skin/header.h"
#include "skin/properties.h"
#include "tests/header/header_fixture.h"

namespace header_tests {
namespace {

class HeaderItemStatesTest : public HeaderTest {
  protected:
    void SetUp() override {
        HeaderTest::SetUp();
        AddThreeItems();
        Skin();
    }
};

TEST_P(HeaderItemStatesTest, ItemUnderThePointerGoesHotPressedAndHotAgain) {
    PutCursor(header, 140, 10); // the release below happens over the header
    POINT cursor;
    ASSERT_TRUE(GetCursorPos(&cursor));
    ASSERT_EQ(WindowFromPoint(cursor), header);
    Send(WM_MOUSEMOVE, 0, At(140, 10));
    EXPECT_EQ(Prop(header, "MOUSEFLAG"), 1);
    EXPECT_EQ(Prop(header, "HMINDEX"), 1);
    EXPECT_TRUE(ItemShows(header, 1, HotCell));

    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(140, 10));
    EXPECT_EQ(Prop(header, "HDINDEX"), 1);
    EXPECT_TRUE(ItemShows(header, 1, PressedCell));

    Send(WM_LBUTTONUP, 0, At(140, 10));
    EXPECT_EQ(Prop(header, "HDINDEX"), -1);
    EXPECT_EQ(Prop(header, "HMINDEX"), 1);
    EXPECT_TRUE(ItemShows(header, 1, HotCell));
    EXPECT_TRUE(ItemShows(header, 0, NormalCell));

    // Still over the hot item: nothing more to draw.
    ScribbleOver(header, {1});
    Send(WM_MOUSEMOVE, 0, At(150, 12));
    EXPECT_TRUE(ItemUntouched(header, 1));
}

TEST_P(HeaderItemStatesTest, HotItemFollowsThePointerAcrossItems) {
    Send(WM_MOUSEMOVE, 0, At(130, 10));
    ASSERT_TRUE(ItemShows(header, 1, HotCell));

    Send(WM_MOUSEMOVE, 0, At(200, 10));
    EXPECT_TRUE(ItemShows(header, 1, NormalCell));
    EXPECT_TRUE(ItemShows(header, 2, HotCell));
    EXPECT_EQ(Prop(header, "HMINDEX"), 2);

    Send(WM_MOUSEMOVE, 0, At(270, 10)); // right of the last item
    EXPECT_TRUE(ItemShows(header, 2, NormalCell));
    EXPECT_EQ(Prop(header, "HMINDEX"), -1);
}

TEST_P(HeaderItemStatesTest, DraggedOutPressIsDrawnNormalAtARelease) {
    Send(WM_MOUSEMOVE, 0, At(50, 10));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(50, 10));
    ASSERT_TRUE(ItemShows(header, 0, PressedCell));

    // With the button held the hot item stays put and the neighbour is not drawn.
    ScribbleOver(header, {1});
    Send(WM_MOUSEMOVE, MK_LBUTTON, At(140, 10));
    EXPECT_TRUE(ItemUntouched(header, 1));
    EXPECT_TRUE(ItemShows(header, 0, PressedCell));
    EXPECT_EQ(Prop(header, "HMINDEX"), 0);
    // Back onto the pressed item, which is still the hot one: nothing is drawn.
    ScribbleOver(header, {0});
    Send(WM_MOUSEMOVE, MK_LBUTTON, At(60, 10));
    EXPECT_TRUE(ItemUntouched(header, 0));

    // Released over the form, not over the header.
    PutCursor(form, 200, 100);
    POINT cursor;
    ASSERT_TRUE(GetCursorPos(&cursor));
    ASSERT_EQ(WindowFromPoint(cursor), form);
    Send(WM_LBUTTONUP, 0, At(190, 90));
    EXPECT_TRUE(ItemShows(header, 0, NormalCell));
    EXPECT_EQ(Prop(header, "HDINDEX"), -1);
    EXPECT_EQ(Prop(header, "HMINDEX"), 0);
}

TEST_P(HeaderItemStatesTest, DragOntoThePressedItemWhileAnotherIsHotDrawsItPressed) {
    Send(WM_MOUSEMOVE, 0, At(50, 10));             // item 0 hot
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(200, 10)); // pressed without a move first: item 2
    ASSERT_EQ(Prop(header, "HDINDEX"), 2);

    ScribbleOver(header, {2});
    Send(WM_MOUSEMOVE, MK_LBUTTON, At(210, 10));
    EXPECT_TRUE(ItemShows(header, 0, NormalCell));
    EXPECT_TRUE(ItemShows(header, 2, PressedCell));
    EXPECT_EQ(Prop(header, "HMINDEX"), 0);
}

TEST_P(HeaderItemStatesTest, MouseLeaveDrawsOnlyTheHotItemNormal) {
    Send(WM_MOUSEMOVE, 0, At(50, 10));             // item 0 hot
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(200, 10)); // item 2 pressed
    ASSERT_TRUE(ItemShows(header, 0, HotCell));
    ASSERT_TRUE(ItemShows(header, 2, PressedCell));

    Send(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(Prop(header, "MOUSEFLAG"), 0);
    EXPECT_EQ(Prop(header, "HDINDEX"), -1);
    EXPECT_EQ(Prop(header, "HMINDEX"), -1);
    EXPECT_TRUE(ItemShows(header, 0, NormalCell));
    EXPECT_TRUE(ItemShows(header, 2, PressedCell)); // until the next paint

    RepaintHeader(header);
    EXPECT_TRUE(ItemShows(header, 2, NormalCell));

    // The next move starts tracking anew.
    Send(WM_MOUSEMOVE, 0, At(50, 10));
    EXPECT_EQ(Prop(header, "MOUSEFLAG"), 1);
    EXPECT_TRUE(ItemShows(header, 0, HotCell));
}

// Any state but hot and pressed draws the normal cell; the painter keeps no state of its own.
TEST_P(HeaderItemStatesTest, PaintHeaderItemDrawsTheStateGivenIntoTheDcGiven) {
    const struct {
        LONG state;
        int cellX;
    } cases[] = {{1, HotCell},    {2, PressedCell}, {0, NormalCell},
                 {3, NormalCell}, {-4, NormalCell}, {2, PressedCell}};
    for (const auto& c : cases) {
        ScribbleOver(header, {0, 1, 2});
        HDC dc = GetDC(header);
        EXPECT_EQ(PaintHeaderItem(header, dc, 1, c.state), 0);
        ReleaseDC(header, dc);
        EXPECT_TRUE(ItemShows(header, 1, c.cellX)) << "state " << c.state;
        EXPECT_TRUE(ItemUntouched(header, 0)) << "state " << c.state;
        EXPECT_TRUE(ItemUntouched(header, 2)) << "state " << c.state;
    }
    EXPECT_EQ(GetPropA(header, "OLDSTATE"), nullptr);
    EXPECT_EQ(Prop(header, "HDINDEX"), -1);
    EXPECT_EQ(Prop(header, "HMINDEX"), -1);

    ScribbleOver(header, {0, 1, 2});
    EXPECT_EQ(PaintHeaderItem(header, nullptr, -1, StateHot), 0);
    for (int item = 0; item < 3; ++item)
        EXPECT_TRUE(ItemUntouched(header, item));
}

INSTANTIATE_TEST_SUITE_P(Classes, HeaderItemStatesTest,
                         ::testing::Values("SysHeader32", "msvb_lib_header"));

} // namespace
} // namespace header_tests
