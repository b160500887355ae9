#include "app/forms/app_info.h"

#include "version.h"

namespace forms {

std::wstring AppTitle() { return L"" VARNELLE_PRODUCT_NAME; }
int AppMajor() { return VARNELLE_VERSION_MAJOR; }
int AppMinor() { return VARNELLE_VERSION_MINOR; }
// The third number of the version, as 1.0.0 in 1.0.0.0.
int AppRevision() { return VARNELLE_VERSION_PATCH; }

} // namespace forms
