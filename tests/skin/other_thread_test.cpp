#include "skin/attach.h"
#include "skin/engine_state.h"
#include "skin/skin.h"
#include "tests/support/test_windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

using testing_support::CreateChild;
using testing_support::CreateTestForm;

namespace {

// A form with a push button and a combo box, owned by a second thread of this program that
// runs its own message loop until the object is destroyed.
class OtherThreadForm {
  public:
    OtherThreadForm() {
        thread_ = std::thread([this] { Run(); });
        WaitForSingleObject(done_, INFINITE);
    }
    ~OtherThreadForm() {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        thread_.join();
        CloseHandle(done_);
    }
    OtherThreadForm(const OtherThreadForm&) = delete;
    OtherThreadForm& operator=(const OtherThreadForm&) = delete;

    // Runs `work` on the owning thread, between two of its messages, and waits for it.
    void RunOnOwner(std::function<void()> work) {
        PostThreadMessageA(threadId_, RunMessage, 0, reinterpret_cast<LPARAM>(&work));
        WaitForSingleObject(done_, INFINITE);
    }

    HWND form = nullptr;
    std::vector<HWND> windows; // the form, its children and the combo box's drop-down list

  private:
    static constexpr UINT RunMessage = WM_APP + 7;

    void Run() {
        threadId_ = GetCurrentThreadId();
        form = CreateTestForm(200, 120, "Other thread");
        HWND button = CreateChild(form, "Button", BS_PUSHBUTTON, 10, 10, 75, 23, "b");
        HWND combo = CreateChild(form, "ComboBox", CBS_DROPDOWNLIST, 10, 50, 120, 100);
        COMBOBOXINFO info = {};
        info.cbSize = sizeof info;
        GetComboBoxInfo(combo, &info);
        windows = {form, button, combo, info.hwndList};
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE); // the thread's queue exists now
        SetEvent(done_);
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            if (!msg.hwnd && msg.message == RunMessage) {
                (*reinterpret_cast<std::function<void()>*>(msg.lParam))();
                SetEvent(done_);
                continue;
            }
            DispatchMessageA(&msg);
        }
        DestroyWindow(form);
    }

    HANDLE done_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    DWORD threadId_ = 0;
    std::thread thread_;
};

BOOL CALLBACK CollectName(HWND, LPSTR key, HANDLE, ULONG_PTR out) {
    if (HIWORD(reinterpret_cast<ULONG_PTR>(key)) != 0)
        reinterpret_cast<std::vector<std::string>*>(out)->push_back(key);
    return TRUE;
}

// What attach would change: procedure, style, region and properties.
struct WindowLook {
    LONG_PTR procedure;
    LONG_PTR style;
    int regionKind;
    std::vector<std::string> properties;
    bool operator==(const WindowLook& other) const {
        return procedure == other.procedure && style == other.style &&
               regionKind == other.regionKind && properties == other.properties;
    }
};

std::vector<WindowLook> LooksOf(const std::vector<HWND>& windows) {
    std::vector<WindowLook> looks;
    for (HWND window : windows) {
        WindowLook look = {
            GetWindowLongPtrA(window, GWLP_WNDPROC), GetWindowLongPtrA(window, GWL_STYLE), 0, {}};
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        look.regionKind = GetWindowRgn(window, region);
        DeleteObject(region);
        EnumPropsExA(window, CollectName, reinterpret_cast<LPARAM>(&look.properties));
        looks.push_back(look);
    }
    return looks;
}

TEST(OtherThreadTest, WindowsOfAnotherThreadAreNeitherTakenOverNorGivenBack) {
    OtherThreadForm other;
    const std::vector<WindowLook> untouched = LooksOf(other.windows);
    // Refused as the first call, they leave the engine as it was: not set up.
    for (HWND window : other.windows) {
        EXPECT_EQ(ApplySkin(window), 0);
        EXPECT_FALSE(SkinInitialised);
        EXPECT_EQ(AttachedWindowCount, 0);
    }
    HWND ours = CreateTestForm(100, 100);
    ASSERT_EQ(ApplySkin(ours), 1);
    const LONG count = AttachedWindowCount;

    for (HWND window : other.windows) {
        EXPECT_EQ(ApplySkin(window), 0);
        EXPECT_EQ(AttachSkin(window), 0);
        // The three auto-attach paths, named from a window of this thread.
        for (UINT message : {WM_ACTIVATE, WM_ENTERIDLE, WM_CTLCOLORLISTBOX})
            SendMessageA(ours, message, 0, reinterpret_cast<LPARAM>(window));
    }
    EXPECT_EQ(AttachedWindowCount, count);
    EXPECT_TRUE(LooksOf(other.windows) == untouched);

    // Taken over by their own thread, they are given back only by it.
    other.RunOnOwner([&] { ApplySkin(other.form); });
    const std::vector<WindowLook> attached = LooksOf(other.windows);
    const LONG attachedCount = AttachedWindowCount;
    ASSERT_NE(GetPropA(other.form, "PROCADDR"), nullptr);
    for (HWND window : other.windows) {
        EXPECT_EQ(RemoveSkin(window), 0);
        EXPECT_EQ(DetachSkin(window), 0);
    }
    EXPECT_EQ(AttachedWindowCount, attachedCount);
    EXPECT_TRUE(LooksOf(other.windows) == attached);
    other.RunOnOwner([&] { RemoveSkin(other.form); });
    EXPECT_TRUE(LooksOf(other.windows) == untouched);

    RemoveSkin(ours);
    DestroyWindow(ours);
    EXPECT_EQ(AttachedWindowCount, 0);
}

} // namespace
