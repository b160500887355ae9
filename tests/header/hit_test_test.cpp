#include "skin/header.h"
#include "tests/header/header_fixture.h"

#include <commctrl.h>

namespace header_tests {
namespace {

class HeaderHitTestTest : public HeaderTest {};

TEST_P(HeaderHitTestTest, EdgesAreInclusiveAndASharedEdgeBelongsToTheLowerItem) {
    AddThreeItems();
    Skin();
    const struct {
        LONG x;
        LONG item;
    } cases[] = {{-1, -1}, {0, 0},   {99, 0},   {100, 0},  {101, 1},  {180, 1},
                 {181, 2}, {240, 2}, {241, -1}, {299, -1}, {5000, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(HeaderHitTest(header, c.x), c.item) << "x " << c.x;
}

TEST_P(HeaderHitTestTest, AHeaderWithoutItemsHasNoItemAnywhere) {
    Skin();
    EXPECT_EQ(HeaderHitTest(header, 0), -1);
    EXPECT_EQ(HeaderHitTest(header, 150), -1);
}

// A press and a double-click are the same to the header: the item under x becomes the
// pressed one and is drawn pressed; outside all items nothing is pressed or drawn.
TEST_P(HeaderHitTestTest, PressOrDoubleClickMarksAndDrawsTheItemUnderX) {
    AddThreeItems();
    Skin();
    const struct {
        UINT message;
        int x;
        LONG pressed;
    } cases[] = {
        {WM_LBUTTONDOWN, 100, 0},   // the shared edge of items 0 and 1
        {WM_LBUTTONDBLCLK, 200, 2}, //
        {WM_LBUTTONDOWN, 250, -1},  // right of the last item
        {WM_LBUTTONDBLCLK, -5, -1}, // left of the header: x comes signed from lParam
        {WM_LBUTTONDBLCLK, 101, 1}, //
    };
    for (const auto& c : cases) {
        ScribbleOver(header, {0, 1, 2});
        Send(c.message, MK_LBUTTON, At(c.x, 5));
        EXPECT_EQ(Prop(header, "HDINDEX"), c.pressed) << "x " << c.x;
        for (int item = 0; item < 3; ++item) {
            if (item == c.pressed)
                EXPECT_TRUE(ItemShows(header, item, PressedCell)) << "x " << c.x;
            else
                EXPECT_TRUE(ItemUntouched(header, item)) << "x " << c.x;
        }
        Send(WM_LBUTTONUP, 0, At(c.x, 5));
    }
}

// With no items a press changes nothing, also when "HDINDEX" still names an item that was
// removed since.
TEST_P(HeaderHitTestTest, PressOnAHeaderWithoutItemsKeepsThePressedIndex) {
    InsertItem(header, 100);
    Skin();
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(50, 5));
    ASSERT_EQ(Prop(header, "HDINDEX"), 0);
    SendMessageA(header, HDM_DELETEITEM, 0, 0);
    ASSERT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 0);

    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(50, 5));
    EXPECT_EQ(Prop(header, "HDINDEX"), 0);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, At(150, 5));
    EXPECT_EQ(Prop(header, "HDINDEX"), 0);
}

INSTANTIATE_TEST_SUITE_P(Classes, HeaderHitTestTest,
                         ::testing::Values("SysHeader32", "msvb_lib_header"));

} // namespace
} // namespace header_tests
