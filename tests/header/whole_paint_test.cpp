#include "skin/skin.h"
#include "tests/header/header_fixture.h"

namespace header_tests {
namespace {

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

// The header's own procedure, as the engine finds it at attach, records its paints.
int paintsSeen = 0;
int movesSeen = 0;
WNDPROC headerProcedure = nullptr;

LRESULT CALLBACK RecordingHeaderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) ++paintsSeen;
    if (message == WM_MOUSEMOVE) ++movesSeen;
    return CallWindowProcA(headerProcedure, window, message, wParam, lParam);
}

TEST_P(HeaderWholePaintTest, PaintNeverReachesTheHeadersOwnProcedureAndAnswersZero) {
    AddThreeItems();
    headerProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(header, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingHeaderProc)));
    paintsSeen = movesSeen = 0;
    Skin(); // attach repaints the header
    ScribbleOver(header, {1});

    RepaintHeader(header);
    EXPECT_EQ(Send(WM_PAINT, 0, 0), 0);
    Send(WM_MOUSEMOVE, 0, At(50, 10));
    EXPECT_EQ(paintsSeen, 0);
    EXPECT_EQ(movesSeen, 1); // the recorder is the procedure the engine passes messages to
    EXPECT_TRUE(ItemShows(header, 1, NormalCell));
    EXPECT_TRUE(BackgroundFrom(header, 240));

    // Given back, the header paints itself again.
    RemoveSkin(form);
    RepaintHeader(header);
    EXPECT_GT(paintsSeen, 0);
}

INSTANTIATE_TEST_SUITE_P(Classes, HeaderWholePaintTest,
                         ::testing::Values("SysHeader32", "msvb_lib_header"));

} // namespace
} // namespace header_tests
