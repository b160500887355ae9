// Helpers for the app tests: the program's real windows, driven with real input and messages.
#pragma once

#include "app/forms/form.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace app_testing {

// Dispatches the thread's messages the way the program's loop does, for at least `ms`.
void PumpForms(DWORD ms = 0);

// Moves the real pointer onto a point of a window's client area and lets the messages run.
void MovePointer(HWND window, POINT client);
// A real left click at a point of a window's client area.
void LeftClick(HWND window, POINT client);
// A real left press at one point and release at another, the pointer moving between them.
void LeftDrag(HWND window, POINT from, POINT to);
// A real key press and release.
void PressKey(WORD key);

// The centre of a child window, in the client coordinates of `window`.
POINT OverControl(HWND window, HWND control);
POINT CentreOf(const RECT& r);

// A window's rectangle in its parent's client coordinates (screen coordinates for top-levels).
RECT PlaceOf(HWND window);
bool IsCentredOnWorkArea(HWND window);
std::wstring TextOf(HWND window);
bool Contains(const std::wstring& text, const std::wstring& fragment);
// A text in a code page: CP_UTF8 for GoogleTest's messages, CP_OEMCP as console tools write.
std::string Encoded(const std::wstring& text, UINT codePage);
std::wstring ClassOf(HWND window);
LOGFONTW LogFontOf(HFONT font);
// How many pixels of a colour lie in a rectangle of the window's client area.
int CountPixels(HWND window, const RECT& client, COLORREF color);
bool QuitPosted(); // a WM_QUIT waits in the queue (it is left there)
// How many kernel handles the process holds, found by asking for each possible value (Wine
// does not count them for GetProcessHandleCount).
int OpenHandleCount();

// Unloads both windows (the about window first: its unload shows the main window) and takes
// the WM_QUIT that the last unload posts out of the queue.
void UnloadAll();

// Tests start from the main window, shown as at start-up, and end with nothing loaded.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    HWND Main() const;
    HWND Control(const char* name) const;
};

struct SeenBox {
    std::wstring title;
    std::wstring text;
    HICON icon = nullptr;
    std::vector<std::wstring> buttons;
    HWND owner = nullptr;
    bool ownerEnabled = true;
    bool skinned = false; // taken over by the skin engine, its OK button drawn from its faces
    RECT place{};         // the box's window rectangle on the screen
    RECT okButton{};      // its OK button's, likewise
    RECT workArea{};      // the work area of its owner's monitor
};

// Watches this thread's message boxes from a timer that every modal loop runs: reads each box
// that appears and closes it with its OK button. `onTick` runs at ticks without a box, `onBox`
// when a box has been read and its closing asked for, while it is still open.
class BoxWatcher {
  public:
    BoxWatcher();
    ~BoxWatcher();
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;
    const std::vector<SeenBox>& Seen() const { return seen_; }
    std::function<void()> onTick;
    std::function<void(HWND box)> onBox;

  private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR timer_;
    HWND lastBox_ = nullptr;
    std::vector<SeenBox> seen_;
};

} // namespace app_testing
