// The other runtimes' classes of every skin family, registered over the nearest real controls,
// for tests that want a form with one of each.
#pragma once

namespace testing_support {

// Check boxes as BS_AUTOCHECKBOX; option buttons as BS_RADIOBUTTON, which stay safe when
// synthetic messages disable them (a disabled auto radio button outside a dialog can make
// Wine's group walk loop forever); drive lists as drop-down lists; progress bars; framed lists
// and grids as list boxes.
void RegisterForeignFamilies();

} // namespace testing_support
