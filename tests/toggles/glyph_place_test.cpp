#include "skin/toggles.h"
#include "tests/toggles/toggle_fixture.h"

using namespace toggle_tests;
using testing_support::PumpMessages;
using testing_support::WindowPixel;

namespace {

// Places worked out by hand for the menu check-mark sizes; the check mark and the square are
// given in the square, the dot in the window. Every halving rounds halves to even.
struct PlaceCase {
    int size;   // SM_CXMENUCHECK = SM_CYMENUCHECK
    int height; // window height
    int top;    // (height - size) / 2
    POINT mark, square, dot;
};

const PlaceCase PlaceCases[] = {
    {13, 20, 4, {2, 2}, {3, 3}, {4, 8}}, // 3.5 gives 4; (13 - 8) / 2 = 2.5 gives 2
    {13, 18, 2, {2, 2}, {3, 3}, {4, 6}}, // 2.5 gives 2
    {13, 17, 2, {2, 2}, {3, 3}, {4, 6}},
    {16, 22, 3, {4, 4}, {4, 4}, {6, 8}},  // dot: 3 + 5.5 = 8.5 gives 8, not 3 + 6
    {16, 20, 2, {4, 4}, {4, 4}, {6, 8}},  // 2 + 5.5 = 7.5 gives 8
    {16, 23, 4, {4, 4}, {4, 4}, {6, 10}}, // 3.5 gives 4; 4 + 5.5 gives 10
    {17, 20, 2, {4, 4}, {5, 5}, {6, 8}},  // 1.5 gives 2; (17 - 8) / 2 = 4.5 gives 4
    {17, 22, 2, {4, 4}, {5, 5}, {6, 8}},  // 2.5 gives 2
    {17, 21, 2, {4, 4}, {5, 5}, {6, 8}},
    {17, 24, 4, {4, 4}, {5, 5}, {6, 10}}, // 3.5 gives 4
};

// A glyph of the check-glyph atlas with a one-pixel ring of the colour around it; key pixels
// of the glyph show that colour too.
ExpectedImage Ringed(int sourceX, int sourceY, int width, int height, COLORREF around) {
    ExpectedImage image(width + 2, height + 2);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.Set(x, y, around);
    image.Copy(1, 1, CheckGlyphAtlas, sourceX, sourceY, width, height, around);
    return image;
}

TEST_F(ToggleTest, GlyphsSitAtTheirPlacesForTheSystemsMenuCheckSize) {
    const int size = MenuCheckWidth();
    ASSERT_EQ(MenuCheckHeight(), size) << "the cases are for square check marks";
    std::vector<const PlaceCase*> applying;
    for (const PlaceCase& c : PlaceCases)
        if (c.size == size) applying.push_back(&c);
    if (applying.empty()) GTEST_SKIP() << "no worked-out places for a check-mark size of " << size;

    int y = 4;
    std::vector<std::pair<HWND, HWND>> windows;
    for (const PlaceCase* c : applying) {
        windows.push_back(
            {Add("ThunderCheckBox", y, c->height), Add("ThunderOptionButton", y + 30, c->height)});
        y += 60;
    }
    Skin();
    for (std::size_t i = 0; i < applying.size(); ++i) {
        const PlaceCase& c = *applying[i];
        HWND box = windows[i].first, option = windows[i].second;
        SCOPED_TRACE(testing::Message() << "size " << size << ", height " << c.height);

        SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
        PaintOver(box, Backdrop);
        PaintCheckBox(box, StateNormal, true);
        EXPECT_EQ(WindowPixel(box, 0, c.top), FrameColor);
        EXPECT_EQ(WindowPixel(box, 0, c.top + size - 1), FrameColor);
        EXPECT_EQ(WindowPixel(box, 0, c.top - 1), Backdrop);
        ExpectWindowShows(box, c.mark.x - 1, c.top + c.mark.y - 1, Ringed(0, 0, 9, 8, White));

        SendMessageA(box, BM_SETCHECK, BST_INDETERMINATE, 0);
        PaintCheckBox(box, StateNormal, true);
        ExpectWindowShows(box, c.square.x - 1, c.top + c.square.y - 1, Ringed(1, 9, 7, 7, White));

        SendMessageA(option, BM_SETCHECK, BST_CHECKED, 0);
        PaintOver(option, Backdrop);
        PaintOptionButton(option, StateNormal, true);
        ExpectedImage dot(5, 5);
        dot.Copy(0, 0, CheckGlyphAtlas, 2, 18, 5, 5);
        ExpectWindowShows(option, c.dot.x, c.dot.y, dot);
        // The circle's top and bottom rows: the outline's middle pixel of a 13 x 13 cell.
        EXPECT_NE(WindowPixel(option, size / 2, c.top), Backdrop);
        EXPECT_NE(WindowPixel(option, size / 2, c.top + size - 1), Backdrop);
        EXPECT_EQ(WindowPixel(option, size / 2, c.top - 1), Backdrop);
        EXPECT_EQ(WindowPixel(option, size / 2, c.top + size), Backdrop);
    }
}

} // namespace
