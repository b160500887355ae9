#include "skin/atlases.h"
#include "skin/button_faces.h"
#include "skin/colors.h"
#include "skin/engine_state.h"
#include "skin/properties.h"
#include "skin/skin.h"
#include "tests/support/gdi_headroom.h"
#include "tests/support/test_windows.h"
#include "tests/support/windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
void Tick(HWND button, WPARAM id = FadeTimerId) { SendMessageA(button, WM_TIMER, id, 0); }
void Resize(HWND window, int width, int height) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

// The headroom the leak tests leave in the GDI table, and the most they count of it.
constexpr int Headroom = 300;
int FreeGdiObjects() { return GdiHeadroom::Free(2 * Headroom); }

class PushButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = CreateTestForm(300, 200);
        button = CreateChild(form, "Button", BS_PUSHBUTTON, 20, 20, 75, 23, "Press");
        ApplySkin(form);
    }
    void TearDown() override {
        RemoveSkin(form);
        DestroyWindow(form);
        EXPECT_EQ(AttachedWindowCount, 0);
    }
    HWND form = nullptr;
    HWND button = nullptr;
};

TEST_F(PushButtonTest, OnlyPushLikeTypesAreSwitchedToOwnerDrawAndAllGetFacesAndRegion) {
    for (DWORD type = 0; type <= 0xF; ++type) {
        HWND b = CreateChild(form, "Button", type, 120, 20, 75, 23, "t");
        // The type as the control keeps it (Wine makes a BS_USERBUTTON a push button).
        const LONG before = static_cast<LONG>(GetWindowLongPtrA(b, GWL_STYLE));
        ApplySkin(b);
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

TEST_F(PushButtonTest, FaceImagesShowTheAtlasCellsAndTheCaptionColours) {
    // Row 0, column 3 of every cell is the frame; the disabled cell's frame is paler.
    EXPECT_EQ(PixelAt(Face(button, 0), 37, 0), 0xD58F1Bu);
    EXPECT_EQ(PixelAt(Face(button, 3), 37, 0), 0xE8C387u);
    // Corners are copied 1:1 from the cell.
    EXPECT_EQ(PixelAt(Face(button, 0), 0, 0), PixelAt(ButtonFaceAtlas, 0, 0));
    EXPECT_EQ(PixelAt(Face(button, 2), 74, 22), PixelAt(ButtonFaceAtlas, 6, 62));
    auto count = [&](int face, COLORREF color) {
        int n = 0;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 75; ++x)
                n += PixelAt(Face(button, face), x, y) == color;
        return n;
    };
    EXPECT_GT(count(0, 0x000000), 0) << "black caption";
    EXPECT_EQ(count(0, DisabledTextColor), 0);
    EXPECT_GT(count(3, DisabledTextColor), 0) << "grey caption in the disabled face";
}

TEST_F(PushButtonTest, FocusRectangleFollowsTheFocusInAllFaces) {
    SetFocus(form);
    const COLORREF unfocused = PixelAt(Face(button, 1), 2, 11);
    SetFocus(button);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(PixelAt(Face(button, i), 2, 11) == PixelAt(Face(button, i), 3, 11) &&
                      PixelAt(Face(button, i), 2, 11) == PixelAt(Face(button, i), 2, 12),
                  true)
            << "a dotted line along the focus rectangle, face " << i;
    SetFocus(form);
    EXPECT_EQ(PixelAt(Face(button, 1), 2, 11), unfocused);
}

TEST_F(PushButtonTest, ResizeMakesNewFacesAndRegionAndDetachFreesThem) {
    HBITMAP old = FaceBitmap(button, 0);
    HDC face = Face(button, 0);
    SetWindowPos(button, nullptr, 0, 0, 100, 30, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(GetObjectType(old), 0u) << "the old bitmap is deleted";
    EXPECT_EQ(Face(button, 0), face) << "the face DCs stay";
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

TEST_F(PushButtonTest, ResizeWhoseFacesCannotBeMadeKeepsTheOldFacesAndLeaksNothing) {
    const struct {
        int width, height;
        int freeSlots; // left in the GDI table for the resize; -1: as many as there are
    } cases[] = {{20000, 20000, -1}, {32767, 32767, -1}, {100, 30, 0}, {110, 30, 3}};
    GdiHeadroom table(Headroom);
    RemoveSkin(button);
    const int before = FreeGdiObjects();
    ASSERT_EQ(ApplySkin(button), 1);
    HBITMAP old[4];
    for (int i = 0; i < 4; ++i)
        old[i] = FaceBitmap(button, i);
    for (const auto& c : cases) {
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
    for (const char* key : {"PROCADDR", "HDC0", "BMP0", "OLDSTYLE"})
        EXPECT_EQ(GetPropA(late, key), nullptr) << key;
    EXPECT_EQ(GetWindowLongPtrA(late, GWL_STYLE), style);
    EXPECT_EQ(GetWindowLongPtrA(late, GWLP_WNDPROC), procedure);
    EXPECT_EQ(AttachedWindowCount, count);
    EXPECT_EQ(FreeGdiObjects(), before);

    ASSERT_EQ(ApplySkin(late), 1) << "taken over once its faces can be made";
    RemoveSkin(late);
    EXPECT_EQ(FreeGdiObjects(), before);
}

TEST_F(PushButtonTest, RegionThePlatformRefusesIsDeleted) {
    GdiHeadroom table(Headroom);
    const int before = FreeGdiObjects();
    // Wine refuses the region of a button 2 pixels wide.
    for (int i = 0; i < 2 * Headroom; ++i)
        Resize(button, 2, 20 + i % 2);
    EXPECT_EQ(FreeGdiObjects(), before);
}

TEST_F(PushButtonTest, DetachKeepsTheWindowStateTheProgramChangedWhileAttached) {
    const struct {
        DWORD type;
        void (*change)(HWND);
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

TEST_F(PushButtonTest, HoverFadeTakes86TicksAndReleaseFade66) {
    RECT rect;
    GetWindowRect(button, &rect);
    SetCursorPos(rect.left + 10, rect.top + 10);
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(Prop(button, PropMouseFlag), 1);
    EXPECT_EQ(Prop(button, PropOldState), StateHot);
    EXPECT_EQ(Prop(button, PropAlphaLevel), 0);
    EXPECT_NE(Prop(button, PropTimerId), 0);

    const struct {
        UINT message;
        LONG start;
        int ticks;
    } fades[] = {{0, 0, 86}, {WM_LBUTTONUP, 60, 66}};
    for (const auto& fade : fades) {
        if (fade.message) SendMessageA(button, fade.message, 0, MAKELPARAM(10, 10));
        EXPECT_EQ(Prop(button, PropAlphaLevel), fade.start);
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

TEST_F(PushButtonTest, PressShowsThePressedFaceAtOnceAndLeaveFadesOut) {
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(Prop(button, PropOldState), StatePressed);
    EXPECT_EQ(Prop(button, PropAlphaLevel), 0);
    EXPECT_EQ(Prop(button, PropTimerId), 0);
    EXPECT_EQ(WindowPixel(button, 37, 12), PixelAt(Face(button, 2), 37, 12));

    SendMessageA(button, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(Prop(button, PropOldState), StateNormal);
    EXPECT_EQ(Prop(button, PropAlphaLevel), 0);
    EXPECT_NE(Prop(button, PropTimerId), 0);

    // Other keys change nothing; the space bar presses and releases.
    SendMessageA(button, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(Prop(button, PropOldState), StateNormal);
    SendMessageA(button, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(Prop(button, PropOldState), StatePressed);
    SendMessageA(button, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(Prop(button, PropOldState), StateNormal);
    EXPECT_EQ(Prop(button, PropAlphaLevel), 0);
    EXPECT_NE(Prop(button, PropTimerId), 0);
}

TEST_F(PushButtonTest, MoveOutsideWhileTrackedShowsTheFaceAt255UntilTheNextTick) {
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
    EXPECT_EQ(Prop(button, PropAlphaLevel), 0);
}

TEST_F(PushButtonTest, PaintEndsTheFadeAndShowsTheCurrentFaceInFull) {
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    for (int i = 0; i < 5; ++i)
        Tick(button);
    InvalidateRect(button, nullptr, FALSE);
    UpdateWindow(button);
    EXPECT_EQ(Prop(button, PropTimerId), 0);
    EXPECT_EQ(Prop(button, PropAlphaLevel), 255);
    EXPECT_EQ(WindowPixel(button, 37, 12), PixelAt(Face(button, 1), 37, 12));
}

TEST_F(PushButtonTest, DisabledButtonShowsTheDisabledFaceWhateverItsState) {
    EnableWindow(button, FALSE);
    EXPECT_EQ(Prop(button, PropOldState), StateDisabled);
    SetPropA(button, PropOldState, reinterpret_cast<HANDLE>(StateHot));
    InvalidateRect(button, nullptr, FALSE);
    UpdateWindow(button);
    EXPECT_EQ(Prop(button, PropOldState), StateDisabled);
    EXPECT_EQ(WindowPixel(button, 37, 0), 0xE8C387u);
    SetPropA(button, PropOldState, reinterpret_cast<HANDLE>(StatePressed));
    SetPropA(button, PropAlphaLevel, reinterpret_cast<HANDLE>(255));
    Tick(button);
    EXPECT_EQ(Prop(button, PropOldState), StateDisabled);
    EnableWindow(button, TRUE);
    EXPECT_EQ(Prop(button, PropOldState), StateNormal);

    HWND disabled = CreateChild(form, "Button", BS_PUSHBUTTON | WS_DISABLED, 120, 60, 75, 23, "d");
    ApplySkin(disabled);
    EXPECT_EQ(Prop(disabled, PropOldState), StateDisabled);
}

TEST_F(PushButtonTest, FadeTimerStartsOnceAndStopsOnlyWhenRunning) {
    EXPECT_EQ(StopFadeTimer(button), 0);
    EXPECT_EQ(StartFadeTimer(button), FadeTimerId);
    EXPECT_EQ(StartFadeTimer(button), 0u) << "a running fade keeps its timer";
    EXPECT_NE(StopFadeTimer(button), 0);
    EXPECT_EQ(Prop(button, PropTimerId), 0);
}

TEST_F(PushButtonTest, CyclesBeyondTheGdiHeadroomLeakNothing) {
    constexpr int headroom = Headroom;
    {
        GdiHeadroom table(headroom);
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
        EXPECT_TRUE(GdiHeadroom::CanAllocate(headroom - 20));
        SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        EXPECT_EQ(WindowPixel(button, 37, 0), 0xD58F1Bu);
        EXPECT_EQ(WindowPixel(button, 37, 12), PixelAt(Face(button, 2), 37, 12));
        EXPECT_EQ(PixelAt(Face(button, 2), 1, 1), PixelAt(ButtonFaceAtlas, 1, 43));
    }
}

} // namespace
