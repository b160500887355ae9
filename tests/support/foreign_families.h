// The other runtimes' classes of every skin family, registered over the nearest real controls,
// for tests that want a form with one of each.
#pragma once

#include <windows.h>

namespace testing_support {

// Check boxes as BS_AUTOCHECKBOX; option buttons of the given type, by default BS_RADIOBUTTON,
// which stays safe when synthetic messages disable it (a disabled auto radio button outside a
// dialog can make Wine's group walk loop forever); drive lists as drop-down lists; progress
// bars; framed lists and grids as list boxes.
void RegisterForeignFamilies(DWORD optionButtonType = BS_RADIOBUTTON);

} // namespace testing_support
