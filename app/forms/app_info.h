// The application's title and version, fixed when the program is built.
#pragma once

#include <string>

namespace forms {

std::wstring AppTitle();
int AppMajor();
int AppMinor();
int AppRevision();

} // namespace forms
