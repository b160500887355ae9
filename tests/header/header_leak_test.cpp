#include "skin/header.h"
#include "skin/properties.h"
#include "tests/header/header_fixture.h"

#include <vector>

namespace header_tests {
namespace {

class HeaderLeakTest : public HeaderTest {};

// Fills the process's GDI handle table with brushes, then gives `headroom` of them back.
std::vector<HBRUSH> FillGdiTableLeaving(size_t headroom) {
    std::vector<HBRUSH> brushes;
    while (HBRUSH brush = CreateSolidBrush(0x010203))
        brushes.push_back(brush);
    for (size_t i = 0; i < headroom && !brushes.empty(); ++i) {
        DeleteObject(brushes.back());
        brushes.pop_back();
    }
    return brushes;
}

bool CanAllocate(size_t count) {
    std::vector<HBRUSH> brushes;
    while (brushes.size() < count) {
        HBRUSH brush = CreateSolidBrush(0x030201);
        if (!brush) break;
        brushes.push_back(brush);
    }
    const bool all = brushes.size() == count;
    for (HBRUSH brush : brushes)
        DeleteObject(brush);
    return all;
}

// More paint cycles than there are free handles: a single object kept per cycle would use
// the headroom up, and the last cycle could no longer draw.
TEST_P(HeaderLeakTest, PaintingFarBeyondTheGdiHeadroomStillDrawsTheItems) {
    InsertItem(header, 100, "Name");
    InsertItem(header, 80, "Size");
    InsertItem(header, 60);
    Skin();
    constexpr size_t Headroom = 300;
    std::vector<HBRUSH> brushes = FillGdiTableLeaving(Headroom);
    ASSERT_GT(brushes.size(), 5000u);

    for (size_t cycle = 0; cycle < 2 * Headroom; ++cycle) {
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
    const bool headroomLeft = CanAllocate(Headroom);
    for (HBRUSH brush : brushes)
        DeleteObject(brush);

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
