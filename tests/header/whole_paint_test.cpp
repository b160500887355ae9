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

} // namespace
} // namespace header_tests
