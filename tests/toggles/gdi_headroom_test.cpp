#include "skin/toggles.h"
#include "tests/toggles/toggle_fixture.h"

#include <vector>

using namespace toggle_tests;

namespace {

// Holds throw-away brushes; every one is freed however the test ends.
struct Brushes {
    std::vector<HBRUSH> held;
    ~Brushes() { FreeLast(held.size()); }
    // Creates brushes until creation fails or `limit` more are held; how many it made.
    std::size_t Take(std::size_t limit) {
        std::size_t made = 0;
        while (made < limit) {
            HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
            if (!brush) break;
            held.push_back(brush);
            ++made;
        }
        return made;
    }
    void FreeLast(std::size_t count) {
        for (; count && !held.empty(); --count) {
            DeleteObject(held.back());
            held.pop_back();
        }
    }
};

TEST_F(ToggleTest, PaintersRunBeyondTheGdiHeadroomAndStillDrawTheirGlyphs) {
    HWND box = Add("ThunderCheckBox", 20);
    HWND option = Add("ThunderRT6OptionButton", 60);
    Skin();
    // Once through every look before the count: the control's own painting of an
    // indeterminate box sets up a brush that the system keeps.
    for (WPARAM check : {BST_INDETERMINATE, BST_CHECKED}) {
        SendMessageA(box, BM_SETCHECK, check, 0);
        PaintCheckBox(box, StatePressed, true);
    }
    SendMessageA(option, BM_SETCHECK, BST_CHECKED, 0);
    PaintOptionButton(option, StatePressed, true);

    constexpr std::size_t Headroom = 300;
    Brushes brushes;
    brushes.Take(200000);
    ASSERT_EQ(CreateSolidBrush(0), nullptr) << "the process's graphics objects are used up";
    brushes.FreeLast(Headroom);

    // Each cycle makes and frees several objects; one left behind per cycle would use up the
    // headroom long before the last, which must still draw: pressed, over an indeterminate box.
    constexpr int Cycles = 2 * static_cast<int>(Headroom);
    static_assert((Cycles - 1) % 3 == StatePressed && (Cycles - 1) % 2 == 1, "last cycle");
    for (int cycle = 0; cycle < Cycles; ++cycle) {
        SendMessageA(box, BM_SETCHECK, cycle % 2 ? BST_INDETERMINATE : BST_CHECKED, 0);
        if (cycle == Cycles - 1) {
            PaintOver(box, Backdrop);
            PaintOver(option, Backdrop);
        }
        EXPECT_EQ(PaintCheckBox(box, cycle % 3, true), 1);
        EXPECT_EQ(PaintOptionButton(option, cycle % 3, true), 1);
    }
    ExpectCheckBox(box, {FrameColorPressed, PressedStripCorners, BST_INDETERMINATE, true});
    ExpectOptionButton(option, StatePressed, 1, Backdrop);

    EXPECT_EQ(brushes.Take(Headroom), Headroom) << "the headroom is still there";
}

} // namespace
