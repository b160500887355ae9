#include "skin/header.h"
#include "skin/properties.h"
#include "tests/header/header_fixture.h"
#include "tests/support/gdi_headroom.h"

namespace header_tests {
namespace {

using testing_support::GdiHeadroom;

class HeaderLeakTest : public HeaderTest {};

// More paint cycles than there are free handles: a single object kept per cycle would use
// the headroom up, and the last cycle could no longer draw.
TEST_P(HeaderLeakTest, PaintingFarBeyondTheGdiHeadroomStillDrawsTheItems) {
    InsertItem(header, 100, "Name");
    InsertItem(header, 80, "Size");
    InsertItem(header, 60);
    Skin();
    constexpr int Headroom = 300;
    bool headroomLeft = false;
    {
        GdiHeadroom headroom(Headroom);
        ASSERT_GT(headroom.Filled(), 5000u);

        for (int cycle = 0; cycle < 2 * Headroom; ++cycle) {
            Send(WM_MOUSEMOVE, 0, At(130, 10));            // item 1 hot, through the item painter
            Send(WM_LBUTTONDOWN, MK_LBUTTON, At(200, 10)); // item 2 pressed
            RepaintHeader(header);                         // the whole-header paint
            Send(WM_LBUTTONUP, 0, At(200, 10));
            Send(WM_MOUSELEAVE, 0, 0);
        }
        Send(WM_LBUTTONDOWN, MK_LBUTTON, At(210, 10)); // item 2 pressed
        ScribbleOver(header, {0, 1, 2});
        RepaintHeader(header);
        Send(WM_MOUSEMOVE, 0, At(130, 10)); // item 1 hot
        headroomLeft = GdiHeadroom::CanAllocate(Headroom);
    } // the brushes go before the items are read back

    EXPECT_TRUE(ItemShows(header, 0, NormalCell, true));
    EXPECT_TRUE(ItemShows(header, 1, HotCell, true));
    EXPECT_TRUE(ItemShows(header, 2, PressedCell));
    EXPECT_TRUE(BackgroundFrom(header, 240));
    EXPECT_TRUE(headroomLeft);
}

INSTANTIATE_TEST_SUITE_P(Classes, HeaderLeakTest,
                         ::testing::Values("SysHeader32", "msvb_lib_header"));

} // namespace
} // namespace header_tests
