#include "skin/classes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FamilyCase {
    const char* lowerName;
    ClassFamily family;
    bool member;
};

// Exact matches only; the grid family alone is a prefix pattern.
const FamilyCase FamilyCases[] = {
    {"#32770", ClassFamily::Form, true},
    {"form", ClassFamily::Form, true},
    {"forms", ClassFamily::Form, false},
    {"xform", ClassFamily::Form, false},
    {"button", ClassFamily::Button, true},
    {" button", ClassFamily::Button, false},
    {"thunderrt6commandbutton", ClassFamily::Button, true},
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
