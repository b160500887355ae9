#include "tests/combo/combo_fixture.h"
#include "tests/support/windows.h"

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
// when it asks the attached combo box (and the form) for its colours.
TEST_F(ComboListTest, DropDownListIsAttachedWhenItAsksForItsColours) {
    HWND combo = AddCombo("ComboBox", CBS_DROPDOWNLIST);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("two"));
    Attach();
    COMBOBOXINFO info = {sizeof info};
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    ASSERT_EQ(ClassOf(info.hwndList), "ComboLBox");
    EXPECT_FALSE(IsAttachedWindow(info.hwndList));

    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    PumpMessages(50); // the list paints and asks for its colours
    EXPECT_TRUE(IsAttachedWindow(info.hwndList));
    EXPECT_EQ(ShownFace(combo), 2);

    CloseList(combo);
    PumpMessages(20);
    EXPECT_TRUE(IsAttachedWindow(info.hwndList)); // until it is destroyed with its combo box
}
