/*
 * Registers foreign class names over common Windows controls through RegisterForeignClass, some
 * with a fixed button or combo box style.
 */
#include "tests/support/foreign_families.h"

#include "tests/support/test_windows.h"

namespace testing_support {

void RegisterForeignFamilies(DWORD optionButtonType) {
    RegisterForeignClass("ThunderRT6CheckBox", "Button", BS_AUTOCHECKBOX);
    // The caller chooses this type, as auto radio buttons do not suit every test.
    RegisterForeignClass("ThunderRT6OptionButton", "Button", optionButtonType);
    RegisterForeignClass("ThunderRT6DriveListBox", "ComboBox", CBS_DROPDOWNLIST);
    RegisterForeignClass("ProgressBar20WndClass", "msctls_progress32");
    RegisterForeignClass("DataListWndClass", "ListBox");
    RegisterForeignClass("ApexGridOleDB", "ListBox");
}

} // namespace testing_support
