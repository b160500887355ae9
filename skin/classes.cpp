/*
 * Sorts windows into families by their class names. ClassifyWindow reads and lower-cases the name
 * once, then asks IsInFamily about each family in the caller's order, and the first hit wins. The
 * grid family goes through a small wildcard matcher, the others through fixed lists. The lists and
 * the pattern are in lower case, so a name has to be lower-cased before it reaches IsInFamily.
 */
#include "skin/classes.h"

#include <algorithm>
#include <array>

namespace {

// Members of each family, in the order compared.
const std::array<const char*, 4> FormClasses = {"#32770", "thunderformdc", "thunderrt6formdc",
                                                "form"};
const std::array<const char*, 3> ButtonClasses = {"thundercommandbutton", "thunderrt6commandbutton",
                                                  "button"};
const std::array<const char*, 4> ComboClasses = {"thundercombobox", "thunderrt6combobox", "combo",
                                                 "combobox"};
const std::array<const char*, 2> DriveListClasses = {"thunderdrivelistbox",
                                                     "thunderrt6drivelistbox"};
const std::array<const char*, 2> CheckBoxClasses = {"thundercheckbox", "thunderrt6checkbox"};
const std::array<const char*, 2> OptionButtonClasses = {"thunderoptionbutton",
                                                        "thunderrt6optionbutton"};
const std::array<const char*, 2> ProgressBarClasses = {"progressbar20wndclass",
                                                       "progressbarwndclass"};
const std::array<const char*, 2> HeaderClasses = {"msvb_lib_header", "sysheader32"};
const std::array<const char*, 2> DataListClasses = {"datalistwndclass", "dblistwndclass"};
// Repeats both names of DataListClasses, so the order given to ClassifyWindow decides for them:
// "dblistwndclass" is a DataList if that family is asked first, a FramedList if this one is.
const std::array<const char*, 3> FramedListClasses = {"datalistwndclass", "dblistwndclass",
                                                      "combolbox"};
// The one family given by a pattern: every name that begins with this prefix.
constexpr const char* GridClassPattern = "apexgrid*";

template <std::size_t N>
bool IsMember(const std::string& name, const std::array<const char*, N>& members) {
    // Comparing a std::string with == looks at the characters, not the pointers, and at the whole
    // name: "button" does not match "thundercommandbutton".
    return std::any_of(members.begin(), members.end(),
                       [&](const char* member) { return name == member; });
}

// "*" stands for any run of characters, the empty run included.
bool MatchesPattern(const char* pattern, const char* text) {
    if (*pattern == '\0') return *text == '\0';
    // First lets "*" stand for nothing, then lets it swallow one character and tries again. For
    // "apexgrid32" the rest "32" fails against the empty pattern, then "2" does, and the empty
    // text matches.
    if (*pattern == '*')
        return MatchesPattern(pattern + 1, text) ||
               (*text != '\0' && MatchesPattern(pattern, text + 1));
    // The end of the text equals no remaining pattern character, so the recursion stops there:
    // "apexgri" fails at the "d".
    return *pattern == *text && MatchesPattern(pattern + 1, text + 1);
}

} // namespace

std::string GetWindowClassName(HWND window) {
    char buffer[255] = {};
    // The empty name given on failure belongs to no family: no list contains it, and the grid
    // pattern needs eight characters before its "*".
    if (GetClassNameA(window, buffer, 255) == 0) return std::string();
    return std::string(buffer);
}

std::string LowerCase(std::string text) {
    // Changes only A to Z, so the result does not depend on the locale and other bytes stay as
    // they are.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool IsInFamily(const std::string& name, ClassFamily family) {
    switch (family) {
    case ClassFamily::Form: return IsMember(name, FormClasses);
    case ClassFamily::Button: return IsMember(name, ButtonClasses);
    case ClassFamily::Combo: return IsMember(name, ComboClasses);
    case ClassFamily::DriveList: return IsMember(name, DriveListClasses);
    case ClassFamily::CheckBox: return IsMember(name, CheckBoxClasses);
    case ClassFamily::OptionButton: return IsMember(name, OptionButtonClasses);
    case ClassFamily::ProgressBar: return IsMember(name, ProgressBarClasses);
    case ClassFamily::Header: return IsMember(name, HeaderClasses);
    case ClassFamily::DataList: return IsMember(name, DataListClasses);
    case ClassFamily::FramedList: return IsMember(name, FramedListClasses);
    case ClassFamily::Grid: return MatchesPattern(GridClassPattern, name.c_str());
    case ClassFamily::None: return false;
    }
    // Reached only by a value outside the enumeration. With no default label, a compiler can warn
    // when a new family has no case.
    return false;
}

ClassFamily ClassifyWindow(HWND window, std::initializer_list<ClassFamily> order) {
    const std::string name = LowerCase(GetWindowClassName(window));
    for (ClassFamily family : order)
        if (IsInFamily(name, family)) return family;
    return ClassFamily::None;
}
