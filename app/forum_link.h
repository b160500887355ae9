// The link label's target: the forum opened in the default web browser.
#pragma once

#include "app/forms/form.h"

#include <string>

// The address as the label shows it: without the trailing "/".
std::wstring ForumCaption();

// Starts rundll32's URL handler on the address in a normal window; says so when it cannot.
void OpenForum(const forms::Form& owner);
