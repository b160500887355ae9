// The glyph places depend on the menu check-mark size, which the prefix's menu font decides:
// the run says which size its prefix must give.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

namespace {

TEST(MenuCheckSize, IsTheSizeThisRunStates) {
    const char* stated = std::getenv("VARNELLE_MENU_CHECK_SIZE");
    ASSERT_NE(stated, nullptr) << "the run states no menu check-mark size: set "
                                  "VARNELLE_MENU_CHECK_SIZE to the size its prefix gives";
    const int size = std::atoi(stated);
    ASSERT_GT(size, 0) << "VARNELLE_MENU_CHECK_SIZE is '" << stated << "', not a size";
    EXPECT_EQ(GetSystemMetrics(SM_CXMENUCHECK), size) << "width";
    EXPECT_EQ(GetSystemMetrics(SM_CYMENUCHECK), size) << "height";
}

} // namespace
