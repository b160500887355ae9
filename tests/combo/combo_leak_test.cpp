#include "skin/colors.h"
#include "tests/combo/combo_fixture.h"
#include "tests/support/windows.h"

#include <vector>

using namespace combo_tests;
using testing_support::WindowPixel;

namespace {

using ComboLeakTest = ComboTest;

// Fills the process's GDI handle table with throw-away brushes but for `headroom` handles, so
// that any object a paint leaks soon makes the painting fail.
class GdiHeadroom {
  public:
    explicit GdiHeadroom(int headroom) {
        while (HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3)))
            brushes_.push_back(brush);
        for (int i = 0; i < headroom && !brushes_.empty(); ++i) {
            DeleteObject(brushes_.back());
            brushes_.pop_back();
        }
    }
    ~GdiHeadroom() {
        for (HBRUSH brush : brushes_)
            DeleteObject(brush);
    }
    GdiHeadroom(const GdiHeadroom&) = delete;
    GdiHeadroom& operator=(const GdiHeadroom&) = delete;

    static bool CanAllocate(int count) {
        std::vector<HBRUSH> probe;
        while (static_cast<int>(probe.size()) < count) {
            HBRUSH brush = CreateSolidBrush(RGB(3, 2, 1));
            if (!brush) break;
            probe.push_back(brush);
        }
        const bool ok = static_cast<int>(probe.size()) == count;
        for (HBRUSH brush : probe)
            DeleteObject(brush);
        return ok;
    }

  private:
    std::vector<HBRUSH> brushes_;
};

constexpr int Headroom = 300;

} // namespace

TEST_F(ComboLeakTest, PaintingFarBeyondTheGdiHeadroomStillDrawsTheRightPixels) {
    HWND editable = AddCombo("ComboBox", CBS_DROPDOWN);
    HWND list = AddCombo("ComboBox", CBS_DROPDOWNLIST);
    HWND disabled = AddCombo(DriveListClass, 0);
    Attach();
    EnableWindow(disabled, FALSE);
    {
        GdiHeadroom headroom(Headroom);
        for (int cycle = 0; cycle < 2 * Headroom; ++cycle) {
            Move(editable, 110, 10, MK_LBUTTON);
            Move(list, 20, 10);
            Move(disabled, 20, 10, MK_LBUTTON);
            Leave(editable);
            Leave(list);
            Leave(disabled);
            Repaint(editable);
            Repaint(list);
            Repaint(disabled);
        }
        // The last cycle: every painter once more, each into a state that differs.
        Move(editable, 110, 10, MK_LBUTTON);
        Move(list, 20, 10);
        Move(disabled, 20, 10, MK_LBUTTON);
        EXPECT_EQ(ShownFace(editable), 2);
        EXPECT_EQ(ShownFace(list), 1);
        EXPECT_EQ(ShownFace(disabled), 2);
        EXPECT_EQ(WindowPixel(disabled, 107, 9), DisabledArrowColor);
        Repaint(editable);
        Repaint(list);
        Repaint(disabled);
        EXPECT_EQ(WindowPixel(editable, 0, 0), FrameColor);
        EXPECT_EQ(WindowPixel(editable, 1, 1), White);
        EXPECT_EQ(WindowPixel(list, 0, 0), FrameColor);
        EXPECT_EQ(WindowPixel(disabled, 0, 0), FrameColorDisabled);
        EXPECT_EQ(ShownFace(editable), 2);
        EXPECT_EQ(ShownFace(list), 1);
        EXPECT_EQ(WindowPixel(list, 107, 9), ArrowColor);
        EXPECT_TRUE(GdiHeadroom::CanAllocate(Headroom));
    }
}
