#include "skin/atlases.h"
#include "skin/engine_state.h"
#include "skin/skin.h"
#include "tests/combo/combo_fixture.h"
#include "tests/support/pump_and_pixels.h"

#include <string>

using namespace combo_tests;
using testing_support::PumpMessages;

namespace {

using ComboListTest = ComboTest;

std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

} // namespace

// The drop-down list is a pop-up of its own, outside the form's children: it is taken over
// when it asks the attached combo box (and the form) for its colours, and given back with its
// combo box, so that giving back the form releases the engine.
TEST_F(ComboListTest, DropDownListIsAttachedWhenItAsksForItsColoursAndGivenBackWithTheForm) {
    HWND boxes[] = {AddCombo("ComboBox", CBS_DROPDOWNLIST), AddCombo(DriveListClass, 0)};
    HWND lists[2];
    LONG_PTR procedures[2];
    for (int i = 0; i < 2; ++i) {
        SendMessageA(boxes[i], CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
        SendMessageA(boxes[i], CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("two"));
        COMBOBOXINFO info = {sizeof info};
        ASSERT_TRUE(GetComboBoxInfo(boxes[i], &info));
        ASSERT_EQ(ClassOf(info.hwndList), "ComboLBox");
        lists[i] = info.hwndList;
        procedures[i] = GetWindowLongPtrA(lists[i], GWLP_WNDPROC);
    }
    Attach();
    HDC atlas = ButtonFaceAtlas;
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(IsAttachedWindow(lists[i]));
        SendMessageA(boxes[i], CB_SHOWDROPDOWN, TRUE, 0);
        PumpMessages(50); // the list paints and asks for its colours
        EXPECT_TRUE(IsAttachedWindow(lists[i])) << i;
        EXPECT_EQ(ShownFace(boxes[i]), 2) << i;
        CloseList(boxes[i]);
        PumpMessages(20);
        EXPECT_TRUE(IsAttachedWindow(lists[i])) << "until its combo box is given back, " << i;
    }

    ASSERT_EQ(RemoveSkin(form), 1);
    EXPECT_EQ(AttachedWindowCount, 0);
    EXPECT_FALSE(SkinInitialised);
    EXPECT_EQ(GetObjectType(atlas), 0u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(IsAttachedWindow(lists[i])) << i;
        EXPECT_EQ(GetWindowLongPtrA(lists[i], GWLP_WNDPROC), procedures[i]) << i;
    }
}
