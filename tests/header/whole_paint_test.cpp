#include "skin/skin.h"
#include "tests/header/header_fixture.h"
#include "tests/support/message_counter.h"

namespace header_tests {
namespace {

using testing_support::CountMessages;
using testing_support::MessagesSeen;

class HeaderWholePaintTest : public HeaderTest {};

TEST_P(HeaderWholePaintTest, ShowsEachItemInItsStateAndTheBackgroundRightOfTheLast) {
    AddThreeItems();
    Skin();
    Send(WM_MOUSEMOVE, 0, At(50, 10));             // item 0 hot
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(200, 10)); // item 2 pressed
    ScribbleOver(header, {0, 1, 2});

    RepaintHeader(header);
    EXPECT_TRUE(ItemShows(header, 0, HotCell));
    EXPECT_TRUE(ItemShows(header, 1, NormalCell));
    EXPECT_TRUE(ItemShows(header, 2, PressedCell));
    EXPECT_TRUE(BackgroundFrom(header, 240));
}

TEST_P(HeaderWholePaintTest, PressedItemThatIsAlsoHotShowsPressed) {
    AddThreeItems();
    Skin();
    Send(WM_MOUSEMOVE, 0, At(130, 10));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(130, 10));
    ASSERT_EQ(Prop(header, "HMINDEX"), 1);
    ASSERT_EQ(Prop(header, "HDINDEX"), 1);

    RepaintHeader(header);
    EXPECT_TRUE(ItemShows(header, 1, PressedCell));
    EXPECT_TRUE(ItemShows(header, 0, NormalCell));
}

TEST_P(HeaderWholePaintTest, HeaderWithoutItemsIsAllBackground) {
    Skin();
    Send(WM_MOUSEMOVE, 0, At(50, 10));
    EXPECT_EQ(Prop(header, "HMINDEX"), -1);
    EXPECT_EQ(Prop(header, "MOUSEFLAG"), 1);

    RepaintHeader(header);
    EXPECT_TRUE(BackgroundFrom(header, 0));
}

TEST_P(HeaderWholePaintTest, PaintNeverReachesTheHeadersOwnProcedureAndAnswersZero) {
    AddThreeItems();
    // The header's own procedure, as the engine finds it at attach, counts its paints.
    CountMessages(header);
    Skin(); // attach repaints the header
    ScribbleOver(header, {1});

    RepaintHeader(header);
    EXPECT_EQ(Send(WM_PAINT, 0, 0), 0);
    Send(WM_MOUSEMOVE, 0, At(50, 10));
    EXPECT_EQ(MessagesSeen(header, WM_PAINT), 0);
    // The counter is the procedure the engine passes messages to.
    EXPECT_EQ(MessagesSeen(header, WM_MOUSEMOVE), 1);
    EXPECT_TRUE(ItemShows(header, 1, NormalCell));
    EXPECT_TRUE(BackgroundFrom(header, 240));

    // Given back, the header paints itself again.
    RemoveSkin(form);
    RepaintHeader(header);
    EXPECT_GT(MessagesSeen(header, WM_PAINT), 0);
}

INSTANTIATE_TEST_SUITE_P(Classes, HeaderWholePaintTest,
                         ::testing::Values("SysHeader32", "msvb_lib_header"));

// A one-pixel border makes the header's window two pixels taller than its items.
class BorderedHeaderTest : public HeaderTest {
  protected:
    BorderedHeaderTest() : HeaderTest(WS_BORDER) {}
};

// The scribble is still on the client area's bottom row, from x 0 to the edge given.
::testing::AssertionResult BottomRowUntouched(HWND header, int right) {
    HDC dc = GetDC(header);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    for (int x = 0; x < right && result; ++x)
        if (GetPixel(dc, x, HeaderHeight - 1) != Scribble)
            result = ::testing::AssertionFailure()
                     << "(" << x << ", " << HeaderHeight - 1 << ") of the client area was drawn";
    ReleaseDC(header, dc);
    return result;
}

// Both painters stretch the cells to the header's height. The whole paint reaches the client
// area; an item's copy takes only the item's height and lands at the item's client coordinates
// in the window DC, that is one border width up and to the left on the screen.
TEST_P(BorderedHeaderTest, CellsTakeTheHeadersHeightAndAnItemsCopyTheItemsHeight) {
    AddThreeItems();
    Skin();
    RECT outer;
    GetWindowRect(header, &outer);
    const int headerHeight = outer.bottom - outer.top;
    ASSERT_EQ(headerHeight, HeaderHeight + 2);
    ASSERT_EQ(ItemRectOf(header, 1).bottom - ItemRectOf(header, 1).top, HeaderHeight);

    Send(WM_MOUSEMOVE, 0, At(50, 10));             // item 0 hot
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(200, 10)); // item 2 pressed
    ScribbleOver(header, {0, 1, 2});
    RepaintHeader(header);
    const CellCopy whole = {headerHeight, HeaderHeight, false};
    EXPECT_TRUE(ItemShows(header, 0, HotCell, false, whole));
    EXPECT_TRUE(ItemShows(header, 1, NormalCell, false, whole));
    EXPECT_TRUE(ItemShows(header, 2, PressedCell, false, whole));

    ScribbleOver(header, {0, 1, 2});
    Send(WM_MOUSEMOVE, 0, At(140, 10)); // item 0 normal, item 1 hot
    const CellCopy item = {headerHeight, HeaderHeight, true};
    EXPECT_TRUE(ItemShows(header, 0, NormalCell, false, item));
    EXPECT_TRUE(ItemShows(header, 1, HotCell, false, item));
    EXPECT_TRUE(BottomRowUntouched(header, 240));
    EXPECT_TRUE(ItemUntouched(header, 2));
}

INSTANTIATE_TEST_SUITE_P(Classes, BorderedHeaderTest,
                         ::testing::Values("SysHeader32", "msvb_lib_header"));

} // namespace
} // namespace header_tests
