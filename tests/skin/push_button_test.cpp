#include "skin/atlases.h"
#include "skin/button_faces.h"
#include "skin/colors.h"
#include "skin/engine_state.h"
#include "skin/properties.h"
#include "skin/skin.h"
#include "tests/skin/recorder.h"
#include "tests/support/engine_properties.h"
#include "tests/support/gdi_headroom.h"
#include "tests/support/pump_and_pixels.h"
#include "tests/support/test_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using testing_support::CreateChild;
using testing_support::CreateTestForm;
using testing_support::GdiHeadroom;
using testing_support::PixelAt;
using testing_support::WindowPixel;

namespace {

LONG Prop(HWND window, const char* key) { return GetSkinLong(window, key); }
HDC Face(HWND window, int i) {
    return reinterpret_cast<HDC>(GetSkinProp(window, FaceKey("HDC", i).c_str()));
}
HBITMAP FaceBitmap(HWND window, int i) {
    return reinterpret_cast<HBITMAP>(GetSkinProp(window, FaceKey("BMP", i).c_str()));
}
SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info = {};
    GetObjectA(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}
bool RegionEquals(HWND window, int right, int bottom) {
    HRGN actual = CreateRectRgn(0, 0, 0, 0);
    const int kind = GetWindowRgn(window, actual);
    HRGN expected = CreateRoundRectRgn(0, 0, right, bottom, 3, 3);
    const bool equal = kind != ERROR && EqualRgn(actual, expected);
    DeleteObject(actual);
    DeleteObject(expected);
    return equal;
}
bool HasRegion(HWND window) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const bool has = GetWindowRgn(window, region) != ERROR;
    DeleteObject(region);
    return has;
}
// The id of every fade timer, written out rather than taken from the engine.
constexpr LONG FadeTimer = 1;

// Sent rather than posted, so the tick has been handled by the time this returns.
void Tick(HWND button, WPARAM id = FadeTimer) { SendMessageA(button, WM_TIMER, id, 0); }

// The fixture button's size.
constexpr int W = 75, H = 23;

// An image as rows of COLORREFs, W x H unless told otherwise.
using Image = std::vector<COLORREF>;
Image Pixels(HDC dc, int width = W, int height = H) {
    Image image;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.push_back(PixelAt(dc, x, y));
    return image;
}
Image WindowImage(HWND window, int width, int height) {
    HDC dc = GetWindowDC(window);
    Image image = Pixels(dc, width, height);
    ReleaseDC(window, dc);
    return image;
}
Image FacePixels(HWND button, int i, int width = W, int height = H) {
    return Pixels(Face(button, i), width, height);
}
std::vector<Image> AllFacePixels(HWND button, int width = W, int height = H) {
    std::vector<Image> faces;
    for (int i = 0; i < 4; ++i)
        faces.push_back(FacePixels(button, i, width, height));
    return faces;
}

// What a blend of `over` onto `under` at a constant alpha gives, channel by channel.
Image Blend(const Image& under, const Image& over, int alpha) {
    // Starts out as zeros, so the three channels can be ORed in one after another.
    Image result(under.size());
    for (std::size_t i = 0; i < under.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8) {
            const int u = (under[i] >> shift) & 0xFF, o = (over[i] >> shift) & 0xFF;
            // Rounded to the nearest value, not truncated: 100 over 200 at alpha 140 is (14000 +
            // 23000) / 255 = 145.1, giving 145.
            const int c = static_cast<int>(std::lround((o * alpha + u * (255 - alpha)) / 255.0));
            result[i] |= static_cast<COLORREF>(c) << shift;
        }
    return result;
}

// The largest channel difference between the window and an image, over the pixels inside the
// button's rounded region (the corners outside it are not the button's).
int DeviationFrom(HWND button, const Image& expected) {
    HRGN region = CreateRoundRectRgn(0, 0, W + 1, H + 1, 3, 3);
    // The window DC has its origin at the window's corner, the same origin that the region and the
    // face images use.
    HDC dc = GetWindowDC(button);
    int worst = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!PtInRegion(region, x, y)) continue;
            const COLORREF actual = PixelAt(dc, x, y), wanted = expected[y * W + x];
            for (int shift = 0; shift < 24; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((actual >> shift) & 0xFF) -
                                                 static_cast<int>((wanted >> shift) & 0xFF)));
        }
    ReleaseDC(button, dc);
    DeleteObject(region);
    return worst;
}
// SetWindowPos sends its size messages before it returns, so the engine has already reacted when
// the caller goes on.
void Resize(HWND window, int width, int height) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

// The headroom the leak tests leave in the GDI table, and the most they count of it.
constexpr int Headroom = 300;
// The limit is twice the headroom the tests leave, so a gain in free slots can show as well as a
// loss.
int FreeGdiObjects() { return GdiHeadroom::Free(2 * Headroom); }

class PushButtonTest : public ::testing::Test {
  protected:
    // The button exists before the form is attached, so attaching the form takes it over too;
    // tests use its faces without attaching it themselves.
    void SetUp() override {
        form = CreateTestForm(300, 200);
        button = CreateChild(form, "Button", BS_PUSHBUTTON, 20, 20, W, H, "Press");
        ApplySkin(form);
    }
    // Detaching comes before destruction. The count must return to 0 even when a test has attached
    // further children and left them to the form.
    void TearDown() override {
        RemoveSkin(form);
        DestroyWindow(form);
        EXPECT_EQ(AttachedWindowCount, 0);
    }
    HWND form = nullptr;
    HWND button = nullptr;
};

// Walks through the 16 values of the type nibble. Each button is attached and detached on its own,
// so a style or region left behind is pinned to one type.
TEST_F(PushButtonTest, OnlyPushLikeTypesAreSwitchedToOwnerDrawAndAllGetFacesAndRegion) {
    for (DWORD type = 0; type <= 0xF; ++type) {
        HWND b = CreateChild(form, "Button", type, 120, 20, 75, 23, "t");
        // The type as the control keeps it (Wine makes a BS_USERBUTTON a push button).
        const LONG before = static_cast<LONG>(GetWindowLongPtrA(b, GWL_STYLE));
        ApplySkin(b);
        // True for types 0, 1, 8 and 9, where bits 1 and 2 are both clear. Those read back as
        // BS_OWNERDRAW while attached; the others keep their type but still get faces and a
        // region.
        const bool drawn = (before & 6) == 0;
        EXPECT_EQ(GetWindowLongPtrA(b, GWL_STYLE) & 0xF, drawn ? BS_OWNERDRAW : (before & 0xF))
            << type;
        EXPECT_EQ(Prop(b, PropOldStyle), before) << type;
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(Face(b, i), nullptr) << type;
        EXPECT_TRUE(RegionEquals(b, 76, 24)) << type;
        RemoveSkin(b);
        EXPECT_EQ(GetWindowLongPtrA(b, GWL_STYLE), before) << type;
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(GetWindowRgn(b, region), ERROR) << "no region after detach, type " << type;
        DeleteObject(region);
        DestroyWindow(b);
    }
}

// Bare faces are captured with an empty caption, the test draws the caption on copies of them, and
// the faces the engine renders with the caption must then match pixel for pixel.
TEST_F(PushButtonTest, FaceImagesShowTheAtlasCellsAndTheCaptionInTheButtonsFont) {
    // Row 0, column 3 of every cell is the frame; the disabled cell's frame is paler.
    EXPECT_EQ(PixelAt(Face(button, 0), 37, 0), 0xD58F1Bu);
    EXPECT_EQ(PixelAt(Face(button, 3), 37, 0), 0xE8C387u);
    // Corners are copied 1:1 from the cell.
    EXPECT_EQ(PixelAt(Face(button, 0), 0, 0), PixelAt(ButtonFaceAtlas, 0, 0));
    // Cell 2 starts at atlas row 42, so its bottom right pixel is (6, 62), the last one of a cell
    // 7 wide and 21 high.
    EXPECT_EQ(PixelAt(Face(button, 2), 74, 22), PixelAt(ButtonFaceAtlas, 6, 62));
    // Each face is its bare self with the caption drawn in the button's own font, centred in
    // (2, 2, W - 2, H - 2): black, grey in the disabled face.
    HFONT font = CreateFontA(-15, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                             0, "Tahoma");
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowTextA(button, "");
    // Called directly so that the faces reflect the new font and the empty caption before they are
    // copied.
    RenderButtonFaces(button);
    std::vector<Image> bare, expected;
    for (int i = 0; i < 4; ++i) {
        // The copy is made compatible with the face's own DC, so text drawn on it goes through the
        // same pixel format and the exact comparison below is fair.
        HDC copy = CreateCompatibleDC(Face(button, i));
        HBITMAP bitmap = CreateCompatibleBitmap(Face(button, i), W, H);
        HGDIOBJ oldBitmap = SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, W, H, Face(button, i), 0, 0, SRCCOPY);
        bare.push_back(Pixels(copy));
        HGDIOBJ oldFont = SelectObject(copy, font);
        SetBkMode(copy, TRANSPARENT);
        SetTextColor(copy, i == StateDisabled ? DisabledTextColor : 0);
        RECT rect = {2, 2, W - 2, H - 2};
        DrawTextA(copy, "Press", -1, &rect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        expected.push_back(Pixels(copy));
        SelectObject(copy, oldFont);
        // A bitmap cannot be deleted while it is selected into a DC, so the old objects go back in
        // before the clean-up.
        SelectObject(copy, oldBitmap);
        DeleteDC(copy);
        DeleteObject(bitmap);
    }
    SetWindowTextA(button, "Press");
    RenderButtonFaces(button);
    for (int i = 0; i < 4; ++i) {
        // Without this, a caption that drew nothing on the copy would let the comparison below
        // pass for blank faces.
        ASSERT_NE(expected[i], bare[i]);
        EXPECT_EQ(FacePixels(button, i), expected[i]) << "face " << i;
    }
    RemoveSkin(button); // the faces hold the font until they are freed
    DeleteObject(font);
}

// The frame's own colours along the focus ring (2, 2, W - 2, H - 2) of face i, as the platform
// copies them from the atlas cell: the ring's rows are the cell's margin rows 2 and 18, its
// columns the cell's margin columns 2 and 4 stretched from 15 rows to H - 6.
Image FrameAlongRing(int i) {
    constexpr int stretched = H - 6;
    HDC columns = CreateCompatibleDC(ButtonFaceAtlas);
    HBITMAP bitmap = CreateCompatibleBitmap(ButtonFaceAtlas, 2, stretched);
    HGDIOBJ oldBitmap = SelectObject(columns, bitmap);
    const int top = 21 * i;
    StretchBlt(columns, 0, 0, 1, stretched, ButtonFaceAtlas, 2, top + 3, 1, 15, SRCCOPY);
    StretchBlt(columns, 1, 0, 1, stretched, ButtonFaceAtlas, 4, top + 3, 1, 15, SRCCOPY);
    Image frame(W * H, CLR_INVALID); // off the ring: not looked at
    for (int x = 2; x <= W - 3; ++x) {
        const int cellX = x == 2 ? 2 : x == W - 3 ? 4 : 3;
        frame[2 * W + x] = PixelAt(ButtonFaceAtlas, cellX, top + 2);
        frame[(H - 3) * W + x] = PixelAt(ButtonFaceAtlas, cellX, top + 18);
    }
    for (int y = 3; y < H - 3; ++y) {
        frame[y * W + 2] = PixelAt(columns, 0, y - 3);
        frame[y * W + W - 3] = PixelAt(columns, 1, y - 3);
    }
    SelectObject(columns, oldBitmap);
    DeleteDC(columns);
    DeleteObject(bitmap);
    return frame;
}

TEST_F(PushButtonTest, FocusRectangleIsADottedRingInEveryFaceOnlyWhileFocused) {
    SetFocus(form);
    ASSERT_NE(GetFocus(), button);
    std::vector<Image> unfocused;
    for (int i = 0; i < 4; ++i)
        unfocused.push_back(FacePixels(button, i));
    // Without the focus the ring shows the frame: no face carries a ring of its own.
    for (int i = 0; i < 4; ++i) {
        const Image frame = FrameAlongRing(i);
        int changed = 0;
        for (std::size_t p = 0; p < frame.size(); ++p)
            changed += frame[p] != CLR_INVALID && unfocused[i][p] != frame[p];
        EXPECT_EQ(changed, 0) << "ring pixels unlike the frame in unfocused face " << i;
    }
    SetFocus(button);
    ASSERT_EQ(GetFocus(), button);
    // The ring (2, 2, W - 2, H - 2): its outermost pixels lie on these rows and columns.
    const int left = 2, top = 2, right = W - 3, bottom = H - 3;
    for (int i = 0; i < 4; ++i) {
        const Image focused = FacePixels(button, i);
        int offRing = 0, onTop = 0, onBottom = 0, onLeft = 0, onRight = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (focused[y * W + x] == unfocused[i][y * W + x]) continue;
                const bool inside = x >= left && x <= right && y >= top && y <= bottom;
                offRing += !(inside && (x == left || x == right || y == top || y == bottom));
                onTop += inside && y == top;
                onBottom += inside && y == bottom;
                onLeft += inside && x == left;
                onRight += inside && x == right;
            }
        EXPECT_EQ(offRing, 0) << "face " << i;
        // Dotted: about every other pixel of each side changes, never all of them.
        for (const auto& side : {std::pair<int, int>{onTop, right - left + 1},
                                 std::pair<int, int>{onBottom, right - left + 1},
                                 std::pair<int, int>{onLeft, bottom - top + 1},
                                 std::pair<int, int>{onRight, bottom - top + 1}}) {
            EXPECT_GE(side.first, side.second / 3) << "face " << i;
            EXPECT_LT(side.first, side.second) << "face " << i;
        }
    }
    SetFocus(form);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(FacePixels(button, i), unfocused[i]) << "face " << i;
}

// A resize swaps the bitmaps and keeps the DCs, so the new bitmap has to be selected into the same
// DC that held the old one.
TEST_F(PushButtonTest, ResizeMakesNewFacesAndRegionAndDetachFreesThem) {
    HBITMAP old = FaceBitmap(button, 0);
    HDC face = Face(button, 0);
    SetWindowPos(button, nullptr, 0, 0, 100, 30, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(GetObjectType(old), 0u) << "the old bitmap is deleted";
    EXPECT_EQ(Face(button, 0), face) << "the face DCs stay";
    // Kept beyond the detach, when the properties can no longer be asked for them, to see that
    // these very handles were deleted.
    HBITMAP fresh[4];
    for (int i = 0; i < 4; ++i) {
        fresh[i] = FaceBitmap(button, i);
        const SIZE size = BitmapSize(fresh[i]);
        EXPECT_EQ(size.cx, 100);
        EXPECT_EQ(size.cy, 30);
        EXPECT_EQ(GetCurrentObject(Face(button, i), OBJ_BITMAP), fresh[i]);
    }
    EXPECT_TRUE(RegionEquals(button, 101, 31));
    RemoveSkin(button);
    for (HBITMAP bitmap : fresh)
        EXPECT_EQ(GetObjectType(bitmap), 0u);
}

// A push button as forms that lay themselves out at their first WM_SIZE make them: at size 0.
HWND CreateZeroSizeButton(HWND form, bool focused) {
    HWND button = CreateChild(form, "Button", BS_PUSHBUTTON, 120, 60, 0, 0, "Press");
    if (focused) SetFocus(button);
    return button;
}

TEST_F(PushButtonTest, ButtonMadeAtSizeZeroIsTakenOverAndGetsWholeFacesAtItsFirstResize) {
    GdiHeadroom table(Headroom);
    // The faces of a button taken over at its size, with and without the focus.
    SetFocus(button);
    const std::vector<Image> focusedFaces = AllFacePixels(button);
    SetFocus(form);
    const std::vector<Image> unfocusedFaces = AllFacePixels(button);
    ASSERT_TRUE(focusedFaces != unfocusedFaces);
    // Once through, so that what the platform makes on first use is there.
    for (const bool focused : {false, true}) {
        HWND zero = CreateZeroSizeButton(form, focused);
        ApplySkin(zero);
        Resize(zero, W, H);
        RemoveSkin(zero);
        DestroyWindow(zero);
    }
    for (const bool focused : {false, true}) {
        SCOPED_TRACE(focused ? "focused" : "unfocused");
        HWND zero = CreateZeroSizeButton(form, focused);
        ASSERT_EQ(GetFocus() == zero, focused);
        const int before = FreeGdiObjects();
        ASSERT_EQ(ApplySkin(zero), 1);
        EXPECT_NE(GetPropA(zero, PropProcAddr), nullptr);
        EXPECT_EQ(GetWindowLongPtrA(zero, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
        // Bitmaps of their own, given back at the resize: the platform's bitmap of size 0 is one
        // that every memory DC shares.
        std::vector<HBITMAP> first;
        for (int i = 0; i < 4; ++i)
            first.push_back(FaceBitmap(zero, i));
        std::sort(first.begin(), first.end());
        EXPECT_EQ(std::unique(first.begin(), first.end()), first.end());
        Resize(zero, W, H);
        for (HBITMAP bitmap : first)
            EXPECT_EQ(GetObjectType(bitmap), 0u);
        HGDIOBJ objects[8];
        for (int i = 0; i < 4; ++i) {
            const SIZE size = BitmapSize(FaceBitmap(zero, i));
            EXPECT_EQ(size.cx, W) << "face " << i;
            EXPECT_EQ(size.cy, H) << "face " << i;
            EXPECT_EQ(GetCurrentObject(Face(zero, i), OBJ_BITMAP), FaceBitmap(zero, i)) << i;
            objects[2 * i] = Face(zero, i);
            objects[2 * i + 1] = FaceBitmap(zero, i);
        }
        EXPECT_TRUE(AllFacePixels(zero) == (focused ? focusedFaces : unfocusedFaces));
        EXPECT_TRUE(RegionEquals(zero, W + 1, H + 1));
        ASSERT_EQ(RemoveSkin(zero), 1);
        for (HGDIOBJ object : objects)
            EXPECT_EQ(GetObjectType(object), 0u);
        EXPECT_TRUE(testing_support::EngineKeysOf(zero).empty());
        EXPECT_FALSE(HasRegion(zero));
        EXPECT_EQ(FreeGdiObjects(), before);
        DestroyWindow(zero);
    }
}

// How many bitmaps of the display's format and this size can be had at once, up to four.
int BitmapsThatFit(int width, int height) {
    HDC screen = GetDC(nullptr);
    std::vector<HBITMAP> made;
    while (made.size() < 4) {
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        if (!bitmap) break;
        made.push_back(bitmap);
    }
    for (HBITMAP bitmap : made)
        DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    return static_cast<int>(made.size());
}

TEST_F(PushButtonTest, ResizeWhoseFacesCannotBeMadeKeepsTheOldFacesAndLeaksNothing) {
    const struct {
        int width, height;
        int freeSlots; // left in the GDI table for the resize; -1: as many as there are
        // Memory holds one bitmap of the size but not four: the faces could be drawn at it, so
        // only the failure of their bitmaps stops the resize.
        bool someBitmapsFit;
    } cases[] = {{20000, 20000, -1, false},
                 {32767, 32767, -1, false},
                 {10000, 10000, -1, true},
                 {100, 30, 0, false},
                 {110, 30, 3, false}};
    GdiHeadroom table(Headroom);
    RemoveSkin(button);
    const int before = FreeGdiObjects();
    ASSERT_EQ(ApplySkin(button), 1);
    HBITMAP old[4];
    for (int i = 0; i < 4; ++i)
        old[i] = FaceBitmap(button, i);
    SetFocus(form);
    const std::vector<Image> unfocusedFaces = AllFacePixels(button);
    SetFocus(button);
    const std::vector<Image> focusedFaces = AllFacePixels(button);
    for (const auto& c : cases) {
        if (c.someBitmapsFit) {
            const int fit = BitmapsThatFit(c.width, c.height);
            ASSERT_TRUE(fit > 0 && fit < 4) << fit << " bitmaps of " << c.width << " x " << c.height
                                            << " fit: the case needs another size";
        }
        {
            std::optional<GdiHeadroom> full;
            if (c.freeSlots >= 0) full.emplace(c.freeSlots);
            Resize(button, c.width, c.height);
            InvalidateRect(button, nullptr, FALSE);
            UpdateWindow(button);
        }
        RECT rect;
        GetWindowRect(button, &rect);
        ASSERT_EQ(rect.right - rect.left, c.width);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(FaceBitmap(button, i), old[i]) << c.width << " " << c.freeSlots;
            EXPECT_EQ(GetCurrentObject(Face(button, i), OBJ_BITMAP), old[i]) << c.width;
        }
        EXPECT_TRUE(RegionEquals(button, 76, 24)) << "the region of the faces in use";
        EXPECT_TRUE(AllFacePixels(button) == focusedFaces) << c.width << " " << c.freeSlots;
        // A focus change draws the faces in use anew, whole at their own size.
        SetFocus(form);
        EXPECT_TRUE(AllFacePixels(button) == unfocusedFaces) << c.width << " " << c.freeSlots;
        SetFocus(button);
        EXPECT_TRUE(AllFacePixels(button) == focusedFaces) << c.width << " " << c.freeSlots;
        SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        EXPECT_EQ(WindowPixel(button, 37, 12), PixelAt(Face(button, 2), 37, 12)) << c.width;
    }
    // A later resize whose faces can be made replaces them and the region.
    Resize(button, 90, 25);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GetObjectType(old[i]), 0u);
        EXPECT_EQ(BitmapSize(FaceBitmap(button, i)).cx, 90);
    }
    EXPECT_TRUE(RegionEquals(button, 91, 26));
    RemoveSkin(button);
    EXPECT_EQ(FreeGdiObjects(), before);
}

TEST_F(PushButtonTest, ButtonMetWhileTheGdiTableIsFullIsLeftAsItIs) {
    GdiHeadroom table(Headroom);
    HWND late = CreateChild(form, "Button", BS_PUSHBUTTON, 120, 60, 75, 23, "late");
    // A button the engine never meets, of the size `late` is given below.
    HWND twin = CreateChild(form, "Button", BS_PUSHBUTTON, 120, 100, 90, 25, "late");
    // Once taken over and given back, so that what the platform makes on first use is there.
    ApplySkin(late);
    RemoveSkin(late);
    const int before = FreeGdiObjects();
    const LONG_PTR style = GetWindowLongPtrA(late, GWL_STYLE);
    const LONG_PTR procedure = GetWindowLongPtrA(late, GWLP_WNDPROC);
    const LONG count = AttachedWindowCount;
    for (int freeSlots = 0; freeSlots < 8; ++freeSlots) { // fewer than four DCs and bitmaps
        GdiHeadroom full(freeSlots);
        EXPECT_EQ(ApplySkin(late), 0) << freeSlots;
    }
    // Not taken over, so a later resize with room to spare does not reach the engine either:
    // the button keeps its platform look.
    Resize(late, 90, 25);
    InvalidateRect(late, nullptr, TRUE);
    UpdateWindow(late);
    UpdateWindow(twin);
    for (const char* key : {"PROCADDR", "HDC0", "BMP0", "OLDSTYLE"})
        EXPECT_EQ(GetPropA(late, key), nullptr) << key;
    EXPECT_EQ(GetWindowLongPtrA(late, GWL_STYLE), style);
    EXPECT_EQ(GetWindowLongPtrA(late, GWLP_WNDPROC), procedure);
    EXPECT_FALSE(HasRegion(late));
    EXPECT_TRUE(WindowImage(late, 90, 25) == WindowImage(twin, 90, 25)) << "the platform's look";
    EXPECT_EQ(AttachedWindowCount, count);
    EXPECT_EQ(FreeGdiObjects(), before);

    ASSERT_EQ(ApplySkin(late), 1) << "taken over once its faces can be made";
    RemoveSkin(late);
    EXPECT_EQ(FreeGdiObjects(), before);
}

TEST_F(PushButtonTest, AttachAtEveryHeadroomTakesTheButtonOverWholeOrLeavesItAsItWas) {
    GdiHeadroom table(Headroom);
    HWND late = CreateChild(form, "Button", BS_PUSHBUTTON, 120, 60, W, H, "late");
    SetFocus(late);
    ASSERT_EQ(GetFocus(), late) << "the focus ring is part of every face";
    const LONG_PTR style = GetWindowLongPtrA(late, GWL_STYLE);
    const LONG_PTR procedure = GetWindowLongPtrA(late, GWLP_WNDPROC);
    // The faces drawn with room to spare; also what the platform makes on first use.
    ASSERT_EQ(ApplySkin(late), 1);
    const std::vector<Image> whole = AllFacePixels(late);
    ASSERT_EQ(whole[0][37], 0xD58F1Bu) << "the frame, pixel (37, 0)";
    RemoveSkin(late);

    const struct {
        const char* name;
        bool engineSetUp; // by the attached form; otherwise the button's attach sets it up
    } settings[] = {{"engine set up", true}, {"engine set up by the button's attach", false}};
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.name);
        if (!setting.engineSetUp) RemoveSkin(form);
        const LONG count = AttachedWindowCount;
        const int before = FreeGdiObjects();
        int refused = 0, taken = 0;
        for (int freeSlots = 0; freeSlots <= 32; ++freeSlots) {
            LONG result;
            {
                GdiHeadroom full(freeSlots);
                result = ApplySkin(late);
            }
            if (result) {
                ++taken;
                EXPECT_EQ(GetWindowLongPtrA(late, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
                for (int i = 0; i < 4; ++i)
                    EXPECT_TRUE(FacePixels(late, i) == whole[i])
                        << "face " << i << " taken over at " << freeSlots << " free";
                EXPECT_TRUE(RegionEquals(late, W + 1, H + 1)) << freeSlots << " free";
                EXPECT_EQ(RemoveSkin(late), 1);
            } else {
                ++refused;
                EXPECT_TRUE(testing_support::EngineKeysOf(late).empty()) << freeSlots << " free";
                EXPECT_EQ(GetWindowLongPtrA(late, GWL_STYLE), style) << freeSlots << " free";
                EXPECT_EQ(GetWindowLongPtrA(late, GWLP_WNDPROC), procedure);
                EXPECT_FALSE(HasRegion(late)) << freeSlots << " free";
            }
            EXPECT_EQ(AttachedWindowCount, count);
            EXPECT_EQ(SkinInitialised, setting.engineSetUp) << freeSlots << " free";
            EXPECT_EQ(FreeGdiObjects(), before) << freeSlots << " free";
        }
        EXPECT_GT(refused, 0);
        EXPECT_GT(taken, 0) << "the walk reaches room for the whole button";
    }
}

TEST_F(PushButtonTest, ResizeAtEveryHeadroomGivesNewFacesWithTheirRegionOrKeepsTheOldOnes) {
    constexpr int grownW = 100, grownH = 30;
    GdiHeadroom table(Headroom);
    // The faces drawn with room to spare at both sizes; also what the platform makes on first use.
    Resize(button, grownW, grownH);
    const std::vector<Image> grown = AllFacePixels(button, grownW, grownH);
    Resize(button, W, H);
    const std::vector<Image> small = AllFacePixels(button);
    const int before = FreeGdiObjects();
    // From no room at all, through room for the four bitmaps but not the region, and room for
    // both but not for drawing the faces, to room for everything.
    int kept = 0, replaced = 0;
    for (int freeSlots = 0; freeSlots <= 16; ++freeSlots) {
        HBITMAP old[4];
        for (int i = 0; i < 4; ++i)
            old[i] = FaceBitmap(button, i);
        {
            GdiHeadroom full(freeSlots);
            Resize(button, grownW, grownH);
        }
        if (FaceBitmap(button, 0) != old[0]) {
            ++replaced;
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(GetObjectType(old[i]), 0u) << "old bitmap " << i;
                EXPECT_TRUE(FacePixels(button, i, grownW, grownH) == grown[i])
                    << "new face " << i << " at " << freeSlots << " free";
            }
            EXPECT_TRUE(RegionEquals(button, grownW + 1, grownH + 1)) << freeSlots << " free";
        } else {
            ++kept;
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(FaceBitmap(button, i), old[i]) << "bitmap " << i;
                EXPECT_EQ(GetCurrentObject(Face(button, i), OBJ_BITMAP), old[i]) << i;
                EXPECT_TRUE(FacePixels(button, i) == small[i])
                    << "old face " << i << " at " << freeSlots << " free";
            }
            EXPECT_TRUE(RegionEquals(button, W + 1, H + 1))
                << "the old region stays with the old faces, at " << freeSlots << " free";
        }
        Resize(button, W, H); // with room to spare
        ASSERT_EQ(BitmapSize(FaceBitmap(button, 0)).cx, W);
        EXPECT_EQ(FreeGdiObjects(), before) << freeSlots << " free";
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(replaced, 0) << "the walk reaches room for the whole resize";
}

// Makes 600 resizes with about 300 slots free, so one region lost per resize would exhaust the
// table. The height alternates between 20 and 21 to make each call a real change of size.
TEST_F(PushButtonTest, RegionThePlatformRefusesIsDeleted) {
    GdiHeadroom table(Headroom);
    const int before = FreeGdiObjects();
    // Wine refuses the region of a button 2 pixels wide.
    for (int i = 0; i < 2 * Headroom; ++i)
        Resize(button, 2, 20 + i % 2);
    EXPECT_EQ(FreeGdiObjects(), before);
}

// Detach has to restore the button type without writing the saved style back whole: that would
// show a button hidden while attached, or mark a disabled one as enabled.
TEST_F(PushButtonTest, DetachKeepsTheWindowStateTheProgramChangedWhileAttached) {
    const struct {
        DWORD type;
        void (*change)(HWND);
        // Style bits that the change turns on and off, applied to the style from before the attach
        // to get the one expected after the detach.
        LONG_PTR set, cleared;
    } cases[] = {
        {BS_PUSHBUTTON, [](HWND b) { EnableWindow(b, FALSE); }, WS_DISABLED, 0},
        {BS_DEFPUSHBUTTON, [](HWND b) { ShowWindow(b, SW_HIDE); }, 0, WS_VISIBLE},
        {BS_CHECKBOX, [](HWND b) { EnableWindow(b, FALSE); }, WS_DISABLED, 0}, // never switched
    };
    for (const auto& c : cases) {
        HWND b = CreateChild(form, "Button", c.type, 120, 60, 75, 23, "b");
        const LONG_PTR before = GetWindowLongPtrA(b, GWL_STYLE);
        ASSERT_EQ(ApplySkin(b), 1);
        c.change(b);
        ASSERT_EQ(RemoveSkin(b), 1);
        EXPECT_EQ(GetWindowLongPtrA(b, GWL_STYLE), (before | c.set) & ~c.cleared) << c.type;
        EXPECT_EQ(IsWindowEnabled(b) != 0, (c.set & WS_DISABLED) == 0) << c.type;
        EXPECT_EQ(IsWindowVisible(b) != 0, (c.cleared & WS_VISIBLE) == 0) << c.type;
        DestroyWindow(b);
    }
}

// Alpha grows by 3 per tick, and the tick that blends at 255 is the last. From 0 that makes 255 /
// 3 + 1 = 86 ticks; a release starts at 60, so it takes 195 / 3 + 1 = 66.
TEST_F(PushButtonTest, HoverFadeTakes86TicksAndReleaseFade66) {
    UpdateWindow(button); // the normal face in full
    const Image normal = FacePixels(button, 0), hot = FacePixels(button, 1);
    ASSERT_EQ(DeviationFrom(button, normal), 0);
    RECT rect;
    GetWindowRect(button, &rect);
    // The real pointer is put at the same spot that the sent move names, so the two agree.
    SetCursorPos(rect.left + 10, rect.top + 10);
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(Prop(button, PropMouseFlag), 1);
    // The state already names the face being faded in, while alpha 0 says that none of it has been
    // drawn yet.
    EXPECT_EQ(Prop(button, PropOldState), StateHot);
    EXPECT_EQ(Prop(button, PropAlphaLevel), 0);
    EXPECT_NE(Prop(button, PropTimerId), 0);

    // Each tick blends the hot face over the last frame: at 0, 3, ..., 33 in the first twelve.
    Image frame = normal;
    for (int i = 0; i < 12; ++i) {
        Tick(button);
        // Each blend goes over the previous frame, not over the normal face, so progress is not
        // linear. After twelve ticks the normal face's share is the product of 1 - 3i / 255 for i
        // from 0 to 11, about 44 percent.
        frame = Blend(frame, hot, 3 * i);
    }
    // Up to 2 levels are allowed because rounding differences can add up over the twelve blends.
    EXPECT_LE(DeviationFrom(button, frame), 2) << "an intermediate frame of the hover fade";
    EXPECT_GT(DeviationFrom(button, hot), 10) << "about halfway to the hot face";

    // The first row carries on with the hover fade, which stands at 12 x 3 = 36 with 74 ticks to
    // go. The second starts a new fade by releasing the mouse button.
    const struct {
        UINT message;
        LONG start;
        int ticks;
    } fades[] = {{0, 36, 86 - 12}, {WM_LBUTTONUP, 60, 66}};
    for (const auto& fade : fades) {
        if (fade.message) SendMessageA(button, fade.message, 0, MAKELPARAM(10, 10));
        EXPECT_EQ(Prop(button, PropAlphaLevel), fade.start);
        // Stops one tick short of the end: 36 + 73 x 3 and 60 + 65 x 3 both come to 255. The tick
        // after that ends the fade.
        for (int i = 1; i < fade.ticks; ++i)
            Tick(button);
        EXPECT_EQ(Prop(button, PropAlphaLevel), 255) << "the last tick blends at 255";
        EXPECT_NE(Prop(button, PropTimerId), 0);
        Tick(button, 999); // any id is a fade tick
        EXPECT_EQ(Prop(button, PropAlphaLevel), 0);
        EXPECT_EQ(Prop(button, PropTimerId), 0);
    }
    EXPECT_EQ(Prop(button, PropOldState), StateNormal);
    EXPECT_EQ(Prop(button, PropMouseFlag), 0) << "a release ends the hover";
    // The finished fade shows the normal face.
    EXPECT_EQ(WindowPixel(button, 37, 12), PixelAt(Face(button, 0), 37, 12));
}

// A press cancels a running hover fade and shows its face without blending. Leaving draws one
// frame at alpha 140 straight away, then starts a timed fade from 0.
TEST_F(PushButtonTest, PressShowsThePressedFaceAtOnceAndLeaveBlendsTheHotFaceAt140) {
    const struct {
        const char* name;
        UINT message;
        WPARAM wParam;
    } presses[] = {{"left button", WM_LBUTTONDOWN, MK_LBUTTON},
                   {"double click", WM_LBUTTONDBLCLK, MK_LBUTTON},
                   {"space bar", WM_KEYDOWN, VK_SPACE}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.name);
        // In the middle of a hover fade.
        InvalidateRect(button, nullptr, FALSE);
        // The leave at the end of the previous round started a fade; this paint ends it, so each
        // round begins from a full face.
        UpdateWindow(button);
        SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
        Tick(button);
        Tick(button);
        SendMessageA(button, press.message, press.wParam, MAKELPARAM(10, 10));
        EXPECT_EQ(Prop(button, PropOldState), StatePressed);
        EXPECT_EQ(Prop(button, PropAlphaLevel), 0);
        EXPECT_EQ(Prop(button, PropTimerId), 0);
        // Read after the press: the button's own procedure gives it the focus.
        const Image pressed = FacePixels(button, 2), hot = FacePixels(button, 1);
        EXPECT_EQ(DeviationFrom(button, pressed), 0);

        SendMessageA(button, WM_MOUSELEAVE, 0, 0);
        // The leave frame has been drawn by the time the message returns, with no tick needed. The
        // hot face weighs 140 / 255 in it, about 55 percent.
        EXPECT_LE(DeviationFrom(button, Blend(pressed, hot, 140)), 1);
        EXPECT_EQ(Prop(button, PropOldState), StateNormal);
        EXPECT_EQ(Prop(button, PropAlphaLevel), 0);
        EXPECT_NE(Prop(button, PropTimerId), 0);
    }

    // Other keys change nothing; the space bar's release fades the normal face in from 0.
    SendMessageA(button, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(Prop(button, PropOldState), StateNormal);
    SendMessageA(button, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(Prop(button, PropOldState), StatePressed);
    SendMessageA(button, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(Prop(button, PropOldState), StateNormal);
    // Unlike the mouse release, which starts its fade at 60.
    EXPECT_EQ(Prop(button, PropAlphaLevel), 0);
    EXPECT_NE(Prop(button, PropTimerId), 0);
}

// The button's state machine as read at one moment.
struct Reading {
    UINT when; // the message that was arriving
    LONG state;
    LONG alpha;
    // 0 while no fade is running.
    LONG timer;
};
bool operator==(const Reading& a, const Reading& b) {
    return a.when == b.when && a.state == b.state && a.alpha == b.alpha && a.timer == b.timer;
}
// GoogleTest prints readings through this when a comparison fails. std::dec is needed because
// std::hex would otherwise stay in force for the numbers that follow.
std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << "{0x" << std::hex << r.when << std::dec << ", state " << r.state << ", alpha "
               << r.alpha << ", timer " << r.timer << "}";
}
// These are globals because the recorder's observer is a plain function pointer, so the lambda
// given to it cannot capture the button or the list.
HWND ReadButton = nullptr;
std::vector<Reading> Readings;
Reading ReadNow(UINT when) {
    return {when, Prop(ReadButton, PropOldState), Prop(ReadButton, PropAlphaLevel),
            Prop(ReadButton, PropTimerId)};
}

// Pins down the order inside one WM_LBUTTONUP: the form hears of the click first, then the state,
// alpha and timer change, and only then are the toggles asked for their check state.
TEST_F(PushButtonTest, ReleaseFinishesAfterTheClickAndBeforeTheToggleSweep) {
    testing_support::RegisterForeignClass("ThunderCheckBox", "Button", BS_AUTOCHECKBOX);
    HWND toggle = CreateChild(form, "ThunderCheckBox", 0, 120, 60, 100, 20, "box");
    skin_tests::InstallRecorder(toggle); // under the engine: sees the sweep's check-state query
    ApplySkin(toggle);
    skin_tests::InstallRecorder(form); // over the engine: sees the click notification
    ReadButton = button;
    Readings.clear();
    skin_tests::RecorderObserver = [](const skin_tests::RecordedMessage& m) {
        if ((m.message == WM_COMMAND && HIWORD(m.wParam) == BN_CLICKED) || m.message == BM_GETCHECK)
            Readings.push_back(ReadNow(m.message));
    };
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    // Drops whatever the press caused, so the list holds only what arrives during the release.
    Readings.clear();
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    // The observer is global and outlives the test, so it is taken off before other messages reach
    // the recorders.
    skin_tests::RecorderObserver = nullptr;
    const std::vector<Reading> expected = {
        {WM_COMMAND, StatePressed, 0, 0},          // the click: still as the press left it
        {BM_GETCHECK, StateNormal, 60, FadeTimer}, // the sweep: the release is done
    };
    EXPECT_EQ(Readings, expected);
    // Nothing after the sweep alters the button again. The message field is unused here, hence the
    // 0.
    EXPECT_EQ(ReadNow(0), (Reading{0, StateNormal, 60, FadeTimer}));
}

TEST_F(PushButtonTest, MoveOutsideWhileTrackedShowsTheFaceAt255UntilTheNextTick) {
    // The properties hold plain integers cast to handles. Writing them by hand sets up a tracked,
    // pressed button with a running fade without going through the messages that lead there.
    SetPropA(button, PropMouseFlag, reinterpret_cast<HANDLE>(1));
    SetPropA(button, PropOldState, reinterpret_cast<HANDLE>(StatePressed));
    StartFadeTimer(button);
    RECT rect;
    GetWindowRect(form, &rect);
    SetCursorPos(rect.right - 5, rect.bottom - 5); // over the form, not the button
    SendMessageA(button, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 150));
    EXPECT_EQ(Prop(button, PropTimerId), 0);
    EXPECT_EQ(Prop(button, PropAlphaLevel), 255);
    EXPECT_EQ(WindowPixel(button, 37, 12), PixelAt(Face(button, 2), 37, 12));
    Tick(button);
    // A tick that finds alpha at 255 is the last of a fade, so it wraps the level to 0.
    EXPECT_EQ(Prop(button, PropAlphaLevel), 0);
}

TEST_F(PushButtonTest, PaintEndsTheFadeAndShowsTheCurrentFaceInFull) {
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    for (int i = 0; i < 5; ++i)
        Tick(button);
    InvalidateRect(button, nullptr, FALSE);
    UpdateWindow(button);
    EXPECT_EQ(Prop(button, PropTimerId), 0);
    // A paint leaves alpha at 255, whereas a fade that runs out resets it to 0. The state stays
    // hot, so face 1 is the one shown.
    EXPECT_EQ(Prop(button, PropAlphaLevel), 255);
    EXPECT_EQ(WindowPixel(button, 37, 12), PixelAt(Face(button, 1), 37, 12));
}

TEST_F(PushButtonTest, DisabledButtonShowsTheDisabledFaceWhateverItsState) {
    EnableWindow(button, FALSE);
    EXPECT_EQ(Prop(button, PropOldState), StateDisabled);
    // Plants a stale state, which the next paint has to correct from the window's real enabled
    // flag.
    SetPropA(button, PropOldState, reinterpret_cast<HANDLE>(StateHot));
    InvalidateRect(button, nullptr, FALSE);
    UpdateWindow(button);
    EXPECT_EQ(Prop(button, PropOldState), StateDisabled);
    EXPECT_EQ(WindowPixel(button, 37, 0), 0xE8C387u);
    SetPropA(button, PropOldState, reinterpret_cast<HANDLE>(StatePressed));
    // At 255 the next tick is the closing one of a fade; it too must put the disabled state back.
    SetPropA(button, PropAlphaLevel, reinterpret_cast<HANDLE>(255));
    Tick(button);
    EXPECT_EQ(Prop(button, PropOldState), StateDisabled);
    EnableWindow(button, TRUE);
    EXPECT_EQ(Prop(button, PropOldState), StateNormal);

    // Here the button is disabled before the attach, so no enable message tells the engine; it has
    // to look at the window itself.
    HWND disabled = CreateChild(form, "Button", BS_PUSHBUTTON | WS_DISABLED, 120, 60, 75, 23, "d");
    ApplySkin(disabled);
    EXPECT_EQ(Prop(disabled, PropOldState), StateDisabled);
}

TEST_F(PushButtonTest, FadeTimerIsWindowTimerOneEvery15MsStartedOnceAndStoppedOnlyWhenRunning) {
    SetCursorPos(0, 0); // no real pointer moves over the button while the fade runs
    testing_support::PumpMessages(50);
    EXPECT_EQ(StopFadeTimer(button), 0);
    EXPECT_EQ(StartFadeTimer(button), static_cast<UINT_PTR>(FadeTimer));
    EXPECT_EQ(Prop(button, PropTimerId), FadeTimer);
    EXPECT_EQ(StartFadeTimer(button), 0u) << "a running fade keeps its timer";

    // The platform does not tell a timer's period: count the ticks over a known time. Ticks
    // never come faster than the period, and late ones are not made up for.
    constexpr DWORD span = 600, period = 15;
    // Starting from 0, the level counts the ticks, 3 for each. About 40 ticks reach 120, well
    // short of 255, where it would wrap and spoil the count.
    SetPropA(button, PropAlphaLevel, nullptr);
    testing_support::PumpMessages(span);
    const LONG ticks = Prop(button, PropAlphaLevel) / 3;
    // 600 ms at 15 ms is 40 ticks; 41 allows for one at the edge of the span, and the lower bound
    // of 32 for ticks that come late.
    EXPECT_LE(ticks, static_cast<LONG>(span / period + 1));
    EXPECT_GE(ticks, static_cast<LONG>(span / period * 8 / 10));

    EXPECT_NE(StopFadeTimer(button), 0);
    EXPECT_EQ(Prop(button, PropTimerId), 0);
    SetPropA(button, PropAlphaLevel, nullptr);
    // Four periods long, enough for a timer that is still alive to show itself.
    testing_support::PumpMessages(60);
    EXPECT_EQ(Prop(button, PropAlphaLevel), 0) << "no tick after the stop";
}

// Runs 600 full rounds of hover, press, release, leave, focus and paint with about 300 slots free,
// so losing even one object per round would use up the table.
TEST_F(PushButtonTest, CyclesBeyondTheGdiHeadroomLeakNothing) {
    constexpr int headroom = Headroom;
    {
        GdiHeadroom table(headroom);
        // Shows that the table really was filled; otherwise a leak could pass unnoticed.
        ASSERT_GT(table.Filled(), 1000u);
        for (int cycle = 0; cycle < 2 * headroom; ++cycle) {
            SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
            Tick(button);
            SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
            SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
            Tick(button);
            SendMessageA(button, WM_MOUSELEAVE, 0, 0);
            SendMessageA(button, WM_SETFOCUS, 0, 0);
            InvalidateRect(button, nullptr, FALSE);
            UpdateWindow(button);
            if (cycle % 50 == 0) { // attach and detach, with the atlases built anew
                RemoveSkin(form);
                ApplySkin(form);
            }
        }
        // Leaves 20 slots of slack, far less than a leak in each round would consume.
        EXPECT_TRUE(GdiHeadroom::CanAllocate(headroom - 20));
        SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        // GDI calls that run out of objects can fail quietly, so the pixels are checked as well:
        // the button must still draw, and the rebuilt atlas must still match the face.
        EXPECT_EQ(WindowPixel(button, 37, 0), 0xD58F1Bu);
        EXPECT_EQ(WindowPixel(button, 37, 12), PixelAt(Face(button, 2), 37, 12));
        EXPECT_EQ(PixelAt(Face(button, 2), 1, 1), PixelAt(ButtonFaceAtlas, 1, 43));
    }
}

} // namespace
