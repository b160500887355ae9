/*
 * Tests how window class names are sorted into families, first on plain lower-case strings and
 * then on real windows. The string table calls IsInFamily directly, while the window tests go
 * through ClassifyWindow, which is given the families to try. The last test covers the reader of
 * class names, including its length limit and windows that no longer exist.
 */
#include "skin/classes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FamilyCase {
    // Given in lower case, since this check gets the name directly; reported names in mixed case
    // are covered by the window tests.
    const char* lowerName;
    ClassFamily family;
    // False rows matter as much as true ones: " button" and "forms" would pass a loose comparison.
    // A name may belong to two families, as "datalistwndclass" does, so membership is asked per
    // family.
    bool member;
};

// Exact matches only; the grid family alone is a prefix pattern.
const FamilyCase FamilyCases[] = {
    {"#32770", ClassFamily::Form, true},
    {"thunderformdc", ClassFamily::Form, true},
    {"thunderrt6formdc", ClassFamily::Form, true},
    {"form", ClassFamily::Form, true},
    {"forms", ClassFamily::Form, false},
    {"xform", ClassFamily::Form, false},
    {"button", ClassFamily::Button, true},
    {" button", ClassFamily::Button, false},
    {"thundercommandbutton", ClassFamily::Button, true},
    {"thunderrt6commandbutton", ClassFamily::Button, true},
    {"thundercombobox", ClassFamily::Combo, true},
    {"thunderrt6combobox", ClassFamily::Combo, true},
    {"combobox", ClassFamily::Combo, true},
    {"combo", ClassFamily::Combo, true},
    {"combolbox", ClassFamily::Combo, false},
    {"combolbox", ClassFamily::FramedList, true},
    {"sysheader32", ClassFamily::Header, true},
    {"msvb_lib_header", ClassFamily::Header, true},
    {"datalistwndclass", ClassFamily::DataList, true},
    {"datalistwndclass", ClassFamily::FramedList, true},
    {"thunderrt6checkbox", ClassFamily::CheckBox, true},
    {"thunderoptionbutton", ClassFamily::OptionButton, true},
    {"thunderdrivelistbox", ClassFamily::DriveList, true},
    {"progressbar20wndclass", ClassFamily::ProgressBar, true},
    {"progressbarwndclass", ClassFamily::ProgressBar, true},
    {"apexgrid", ClassFamily::Grid, true},
    {"apexgridsomething", ClassFamily::Grid, true},
    {"xapexgrid", ClassFamily::Grid, false},
    {"apexgri", ClassFamily::Grid, false},
};

TEST(ClassFamilies, NamesMatchExactlyAndOnlyTheGridByPrefix) {
    for (const FamilyCase& c : FamilyCases)
        EXPECT_EQ(IsInFamily(c.lowerName, c.family), c.member) << c.lowerName;
}

} // namespace

namespace {

// With a parent the window is a child, without one a popup. It is not made visible, so nothing
// appears on the screen.
HWND MakeWindow(const char* className, HWND parent = nullptr) {
    return CreateWindowExA(0, className, "", parent ? WS_CHILD : WS_POPUP, 0, 0, 10, 10, parent,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

TEST(ClassFamilies, PlatformClassesSortWhateverTheCaseTheyReport) {
    const struct {
        const char* className;
        ClassFamily family;
    } cases[] = {{"Button", ClassFamily::Button},      {"button", ClassFamily::Button},
                 {"SysHeader32", ClassFamily::Header}, {"ComboBox", ClassFamily::Combo},
                 {"COMBOBOX", ClassFamily::Combo},     {"#32770", ClassFamily::Form},
                 {"Static", ClassFamily::None}};
    HWND parent = MakeWindow("Static");
    for (const auto& c : cases) {
        HWND window = MakeWindow(c.className, parent);
        ASSERT_NE(window, nullptr) << c.className;
        // The same list is used for all cases, so "Static", which is in none of the four families,
        // has to come out as None.
        EXPECT_EQ(ClassifyWindow(window, {ClassFamily::Form, ClassFamily::Button,
                                          ClassFamily::Combo, ClassFamily::Header}),
                  c.family)
            << c.className;
        DestroyWindow(window);
    }
    DestroyWindow(parent);
}

TEST(ClassFamilies, TheOrderDecidesNothingButWhichFamiliesAreTested) {
    HWND list = MakeWindow("ListBox");
    // "combolbox" is a framed list in painting only; a combo box is never a framed list.
    HWND combo = MakeWindow("ComboBox");
    // The framed list is tried first and still does not match, because "combobox" and "combolbox"
    // are different names.
    EXPECT_EQ(ClassifyWindow(combo, {ClassFamily::FramedList, ClassFamily::Combo}),
              ClassFamily::Combo);
    // A combo box is reported as None when its family is not in the list; the function does not
    // look beyond what it is asked.
    EXPECT_EQ(ClassifyWindow(combo, {ClassFamily::Button}), ClassFamily::None);
    EXPECT_EQ(ClassifyWindow(list, {ClassFamily::FramedList}), ClassFamily::None);
    DestroyWindow(list);
    DestroyWindow(combo);
}

TEST(ClassNameReader, ReadsAtMost254CharactersAndNothingForNoWindow) {
    // The longest name the platform registers: one character more than the reader takes.
    const std::string longName = std::string(251, 'a') + "form";
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = longName.c_str();
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND window = MakeWindow(longName.c_str());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetWindowClassName(window), longName.substr(0, 254));
    // The window goes before its class, because a class that still has windows cannot be
    // unregistered.
    DestroyWindow(window);
    UnregisterClassA(longName.c_str(), wc.hInstance);
    HWND gone = MakeWindow("Static");
    DestroyWindow(gone);
    // A destroyed window yields an empty name, and the empty name must match neither an exact
    // family nor the grid's prefix.
    EXPECT_EQ(GetWindowClassName(gone), "");
    EXPECT_EQ(ClassifyWindow(gone, {ClassFamily::Form, ClassFamily::Grid}), ClassFamily::None);
}

} // namespace
