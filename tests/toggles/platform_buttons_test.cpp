/*
 * Compares skinned platform buttons with unskinned twins of the same style, size and text. Three
 * buttons exist when the form is skinned and three are made afterwards; the test sends both
 * members of a pair the same messages in the same order and records the glyph square after each
 * one. Equal recordings mean that attaching a button changed nothing in that square.
 */
#include "tests/toggles/toggle_fixture.h"

#include <functional>

using namespace toggle_tests;
using testing_support::CreateChild;
using testing_support::PixelAt;
using testing_support::PumpMessages;

namespace {

// The pixels of the window's glyph square.
std::vector<COLORREF> Square(HWND window) {
    std::vector<COLORREF> pixels;
    HDC dc = GetWindowDC(window);
    const int top = GlyphTop(window);
    for (int y = top; y < top + MenuCheckHeight(); ++y)
        for (int x = 0; x < MenuCheckWidth(); ++x)
            pixels.push_back(PixelAt(dc, x, y));
    ReleaseDC(window, dc);
    return pixels;
}

// Check boxes and radio buttons of the platform's own class are push-button family members
// that keep their own painting: every message leaves them as an unskinned twin looks.
TEST_F(ToggleTest, PlatformCheckBoxesAndRadioButtonsGetNoGlyph) {
    HWND push = CreateChild(form, "Button", BS_PUSHBUTTON, 8, 200, 80, 24, "Push");
    const DWORD styles[] = {BS_AUTOCHECKBOX, BS_AUTO3STATE, BS_RADIOBUTTON};
    HWND attached[3];
    for (int i = 0; i < 3; ++i)
        attached[i] = CreateChild(form, "Button", styles[i], 8, 8 + 40 * i, 120, 20, "Plain");
    Skin();
    // Made after Skin, so the twins are not attached.
    HWND twins[3];
    for (int i = 0; i < 3; ++i)
        twins[i] = CreateChild(form, "Button", styles[i], 160, 8 + 40 * i, 120, 20, "Plain");
    PumpMessages();

    const struct {
        const char* what;
        std::function<void(HWND)> send;
    } steps[] = {
        {"move", [](HWND w) { SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3)); }},
        {"press", [](HWND w) { SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3)); }},
        {"held move", [](HWND w) { SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(4, 3)); }},
        {"release", [](HWND w) { SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(3, 3)); }},
        {"space down", [](HWND w) { SendMessageA(w, WM_KEYDOWN, VK_SPACE, 0x00390001); }},
        {"space up",
         [](HWND w) { SendMessageA(w, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0390001)); }},
        {"focus", [](HWND w) { SendMessageA(w, WM_SETFOCUS, 0, 0); }},
        {"focus lost", [](HWND w) { SendMessageA(w, WM_KILLFOCUS, 0, 0); }},
        {"paint",
         [](HWND w) {
             RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
         }},
        {"leave", [](HWND w) { SendMessageA(w, WM_MOUSELEAVE, 0, 0); }},
    };
    // The same steps on each window and on its unskinned twin, each from the same start.
    auto run = [&](HWND window) {
        // Both runs begin with the focus on the push button and no mouse capture, since an earlier
        // run may have left either one on another window.
        SetFocus(push);
        ReleaseCapture();
        std::vector<std::vector<COLORREF>> squares;
        for (const auto& step : steps) {
            // Wiped before every step, so a square holds what this one message drew and not what
            // was left from the last.
            PaintOver(window, Backdrop);
            step.send(window);
            squares.push_back(Square(window));
        }
        PaintOver(window, Backdrop);
        // A button-up on the skinned push button makes the engine repaint the form's toggles,
        // which must pass these buttons by.
        SendMessageA(push, WM_LBUTTONUP, 0, MAKELPARAM(3, 3)); // the sweep
        squares.push_back(Square(window));
        return squares;
    };
    for (int i = 0; i < 3; ++i) {
        const auto skinned = run(attached[i]), plain = run(twins[i]);
        // The ten steps fill entries 0 to 9 and the push button's release fills entry 10, which
        // has no step to name it.
        for (std::size_t s = 0; s < skinned.size(); ++s)
            EXPECT_EQ(skinned[s], plain[s]) << "style " << styles[i] << ", "
                                            << (s < std::size(steps) ? steps[s].what : "sweep");
    }
}

} // namespace
