// Class families: lower-cased class names compared exactly with fixed lists, in a fixed order.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

enum class ClassFamily {
    None,
    Form,         // FormClasses
    Button,       // ButtonClasses
    Combo,        // ComboClasses
    DriveList,    // DriveListClasses
    CheckBox,     // CheckBoxClasses
    OptionButton, // OptionButtonClasses
    ProgressBar,  // ProgressBarClasses
    Header,       // HeaderClasses
    DataList,     // DataListClasses
    FramedList,   // FramedListClasses
    Grid,         // GridClassPattern
};

// The class name as GetClassNameA gives it (at most 254 characters); "" on failure.
std::string GetWindowClassName(HWND window);
std::string LowerCase(std::string text);

// Does the lower-cased class name belong to the family?
bool IsInFamily(const std::string& lowerName, ClassFamily family);

// The first family of `order` that the window's lower-cased class name belongs to, or None.
// Reads the class name once.
ClassFamily ClassifyWindow(HWND window, std::initializer_list<ClassFamily> order);
