// A storm of the messages the engine handles, with random but valid parameters, interleaved
// with resizes, focus and enable changes, paints and destruction, on a form of every family.
// The same seeded storm runs on unskinned windows first: Wine's controls keep a few GDI objects
// of their own after such a storm, and the skinned run may keep no more than they do.
#include "skin/engine_state.h"
#include "skin/properties.h"
#include "skin/skin.h"
#include "tests/support/engine_properties.h"
#include "tests/support/foreign_families.h"
#include "tests/support/gdi_headroom.h"
#include "tests/support/test_windows.h"
#include "tests/support/pump_and_pixels.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

using testing_support::CreateChild;
using testing_support::CreateTestForm;
using testing_support::EngineKeysOf;
using testing_support::GdiHeadroom;
using testing_support::PumpMessages;
using testing_support::RegisterForeignFamilies;

namespace {

constexpr unsigned StormSeed = 20261227;
constexpr int StormMessages = 30000;
constexpr int Headroom = 3000;

// Where a storm is, for the report of a crash: replaying the seed repeats it exactly.
int CurrentStep = -1;

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception) {
    std::fprintf(stderr, "storm crashed (code 0x%08lX) at message %d of seed %u\n",
                 exception->ExceptionRecord->ExceptionCode, CurrentStep, StormSeed);
    std::fflush(stderr);
    return EXCEPTION_CONTINUE_SEARCH;
}

// One kind of control of the form; every kind is on the form, several of some.
struct Kind {
    const char* className;
    DWORD style;
    DWORD exStyle;
    int width, height;
};
const Kind Kinds[] = {
    {"Button", BS_PUSHBUTTON | WS_TABSTOP, 0, 75, 23},
    {"Button", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 90, 30},
    {"Button", BS_PUSHBUTTON, 0, 40, 40},
    {"Button", BS_AUTOCHECKBOX, 0, 90, 20}, // a push-button-family window not drawn
    {"ThunderRT6CheckBox", WS_TABSTOP, 0, 100, 20},
    {"ThunderRT6CheckBox", 0, 0, 100, 24},
    // Disabled auto radio buttons outside a dialog make Wine's group walk loop forever.
    {"ThunderRT6OptionButton", WS_TABSTOP | WS_GROUP, 0, 100, 20},
    {"ThunderRT6OptionButton", 0, 0, 100, 20},
    {"ComboBox", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 0, 120, 150},
    {"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, 0, 120, 150},
    {"ComboBox", CBS_SIMPLE, 0, 100, 80},
    {"ThunderRT6DriveListBox", WS_VSCROLL, 0, 120, 150},
    {"SysHeader32", HDS_BUTTONS | HDS_HORZ, 0, 200, 22},
    {"ProgressBar20WndClass", WS_BORDER, 0, 150, 18},
    {"ProgressBar20WndClass", 0, 0, 100, 12},
    {"DataListWndClass", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE, 120, 80},
    {"ListBox", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0, 100, 80},
    {"ApexGridOleDB", WS_BORDER | LBS_NOINTEGRALHEIGHT, 0, 120, 80},
    {"Edit", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 120, 22},
    {"Static", 0, 0, 80, 20},
};
constexpr int KindCount = sizeof Kinds / sizeof Kinds[0];

HWND CreateKind(HWND parent, int kind, int x, int y) {
    const Kind& k = Kinds[kind];
    return CreateChild(parent, k.className, k.style, x, y, k.width, k.height, "Item 1", k.exStyle);
}

// Font and items: lists may already ask their owner for colours here.
void FillKind(HWND window, int kind) {
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    const std::string name = Kinds[kind].className;
    if (name == "ComboBox" || name == "ThunderRT6DriveListBox") {
        for (const char* text : {"One", "Two", "Three"})
            SendMessageA(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        SendMessageA(window, CB_SETCURSEL, 1, 0);
    } else if (name == "SysHeader32") {
        for (int i = 0; i < 3; ++i) {
            HDITEMA item = {};
            item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
            item.pszText = const_cast<char*>("Column");
            item.cxy = 60;
            item.fmt = HDF_LEFT | HDF_STRING;
            SendMessageA(window, HDM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
        }
    } else if (name == "ProgressBar20WndClass") {
        SendMessageA(window, PBM_SETPOS, 30, 0);
    } else if (name.find("List") != std::string::npos || name == "ApexGridOleDB") {
        for (const char* text : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"})
            SendMessageA(window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
}

// What a window is before the engine ever sees it, to check that it comes back whole.
struct Original {
    HWND window;
    LONG_PTR procedure;
    LONG_PTR style;
};

BOOL CALLBACK CollectOriginal(HWND window, LPARAM out) {
    reinterpret_cast<std::vector<Original>*>(out)->push_back(
        {window, GetWindowLongPtrA(window, GWLP_WNDPROC), GetWindowLongPtrA(window, GWL_STYLE)});
    return TRUE;
}

void AddOriginals(HWND window, std::vector<Original>& originals) {
    CollectOriginal(window, reinterpret_cast<LPARAM>(&originals));
    EnumChildWindows(window, CollectOriginal, reinterpret_cast<LPARAM>(&originals));
}

BOOL CALLBACK CountProcAddr(HWND window, LPARAM count) {
    if (GetPropA(window, PropProcAddr)) ++*reinterpret_cast<LONG*>(count);
    return TRUE;
}
BOOL CALLBACK CountProcAddrWithDescendants(HWND window, LPARAM count) {
    CountProcAddr(window, count);
    EnumChildWindows(window, CountProcAddr, count);
    return TRUE;
}
// Every window of this thread that is attached now, drop-down lists among them.
LONG WindowsCarryingProcAddr() {
    LONG count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountProcAddrWithDescendants,
                      reinterpret_cast<LPARAM>(&count));
    return count;
}

bool HasRegion(HWND window) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const bool has = GetWindowRgn(window, region) != ERROR;
    DeleteObject(region);
    return has;
}

class Storm {
  public:
    explicit Storm(bool skinned) : skinned_(skinned), random_(StormSeed) {}

    // Builds the form, runs the storm and gives everything back; returns the GDI objects
    // that the whole round kept (the headroom lost).
    int Run() {
        GdiHeadroom fill(Headroom);
        form_ = CreateTestForm(760, 520, "Storm");
        // A nested container of no family and a nested form, each with controls of its own.
        HWND frame = CreateChild(form_, "Static", 0, 520, 300, 230, 200);
        HWND inner = CreateChild(form_, "Form", WS_CLIPCHILDREN, 520, 10, 230, 280);
        targets_ = {form_, frame, inner};
        kinds_ = {-1, -1, -1};
        const struct {
            HWND parent;
            int kind, x, y;
        } nested[] = {{frame, 0, 10, 10},
                      {frame, 4, 10, 50},
                      {inner, 1, 10, 10},
                      {inner, 6, 10, 50},
                      {inner, 9, 10, 80}};
        for (const auto& n : nested)
            AddTarget(CreateKind(n.parent, n.kind, n.x, n.y), n.kind);
        firstSlot_ = targets_.size();
        for (int i = 0; i < 2 * KindCount; ++i)
            AddTarget(CreateKind(form_, i % KindCount, 10 + (i % 4) * 125, 10 + (i / 4) * 48),
                      i % KindCount);
        AddOriginals(form_, originals_);
        for (size_t i = 0; i < targets_.size(); ++i)
            if (kinds_[i] >= 0) FillKind(targets_[i], kinds_[i]);
        PumpMessages(20);
        if (skinned_) {
            EXPECT_EQ(ApplySkin(form_), 1);
        }

        for (CurrentStep = 0; CurrentStep < StormMessages; ++CurrentStep) {
            Step();
            RollUpDroppedLists();
        }
        CurrentStep = -1;

        // Everything enabled and released again, so that every window should be as created.
        ReleaseCapture();
        for (const Original& original : originals_)
            if (IsWindow(original.window)) EnableWindow(original.window, TRUE);
        PumpMessages(20);
        if (skinned_) {
            EXPECT_EQ(RemoveSkin(form_), 1) << Where();
            CheckGivenBackWhole();
            EXPECT_EQ(AttachedWindowCount, WindowsCarryingProcAddr()) << Where();
        }
        DestroyWindow(form_);
        PumpMessages(20);
        EXPECT_EQ(AttachedWindowCount, 0) << Where();
        EXPECT_FALSE(SkinInitialised) << Where();
        return Headroom - GdiHeadroom::Free(Headroom + 1000);
    }

    static std::string Where() {
        return "storm of seed " + std::to_string(StormSeed) + ", " + std::to_string(StormMessages) +
               " messages";
    }

  private:
    void AddTarget(HWND window, int kind) {
        targets_.push_back(window);
        kinds_.push_back(kind);
    }
    bool IsComboLike(size_t target) const {
        if (kinds_[target] < 0) return false;
        const std::string name = Kinds[kinds_[target]].className;
        return name == "ComboBox" || name == "ThunderRT6DriveListBox";
    }

    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    HWND AnyTarget() { return targets_[Below(static_cast<int>(targets_.size()))]; }
    HWND TargetOrNone() { return Below(8) == 0 ? nullptr : AnyTarget(); }
    // Any 32-bit value: positions left of or above the window and beyond 32767 alike.
    LPARAM AnyPosition() {
        if (Below(2)) return static_cast<LPARAM>(random_());
        return MAKELPARAM(Below(300) - 40, Below(200) - 40); // mostly over the control
    }
    WPARAM AnyMouseKeys() {
        static const WPARAM keys[] = {0, MK_LBUTTON, MK_LBUTTON | MK_SHIFT, MK_CONTROL, MK_RBUTTON};
        return keys[Below(5)];
    }
    // Keys that start no system command or menu (F10, Alt, the menu key) and no context menu.
    WPARAM AnyKey() {
        static const WPARAM keys[] = {VK_SPACE, VK_SPACE, VK_SPACE, VK_RETURN, VK_ESCAPE,
                                      VK_TAB,   VK_LEFT,  VK_RIGHT, VK_UP,     VK_DOWN,
                                      VK_HOME,  VK_END,   VK_PRIOR, VK_NEXT,   VK_DELETE,
                                      VK_F4,    VK_SHIFT, 'A',      'Z',       '7'};
        return keys[Below(sizeof keys / sizeof keys[0])];
    }

    void Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (IsWindow(window)) SendMessageA(window, message, wParam, lParam);
    }

    void Step() {
        HWND target = AnyTarget();
        switch (Below(26)) {
        case 0:
        case 1:
        case 2:
        case 3: Send(target, WM_MOUSEMOVE, AnyMouseKeys(), AnyPosition()); break;
        case 4: Send(target, WM_LBUTTONDOWN, MK_LBUTTON, AnyPosition()); break;
        case 5: Send(target, WM_LBUTTONUP, 0, AnyPosition()); break;
        case 6: Send(target, WM_LBUTTONDBLCLK, MK_LBUTTON, AnyPosition()); break;
        case 7: Send(target, WM_MOUSELEAVE, 0, 0); break;
        case 8: Send(target, WM_KEYDOWN, AnyKey(), 1); break;
        case 9: Send(target, WM_KEYUP, AnyKey(), 0xC0000001); break;
        case 10: {
            static const WPARAM ids[] = {1, 1, 2, 7, 0x7FFF, 0xFFFF};
            Send(target, WM_TIMER, ids[Below(6)], 0);
            break;
        }
        case 11: {
            HWND other = TargetOrNone();
            Send(target, Below(2) ? WM_SETFOCUS : WM_KILLFOCUS, reinterpret_cast<WPARAM>(other), 0);
            break;
        }
        case 12: Send(target, WM_ENABLE, Below(2), 0); break;
        case 13: {
            HWND other = TargetOrNone();
            Send(target, WM_ACTIVATE, MAKEWPARAM(Below(3), Below(2)),
                 reinterpret_cast<LPARAM>(other));
            break;
        }
        case 14: Send(target, WM_PAINT, 0, 0); break;
        case 15: Send(target, WM_NCPAINT, 1, 0); break;
        case 16: {
            WINDOWPOS position = {target,
                                  nullptr,
                                  Below(400) - 50,
                                  Below(300) - 50,
                                  Below(300),
                                  Below(200),
                                  static_cast<UINT>(Below(0x400))};
            Send(target, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
            break;
        }
        case 17: Send(target, WM_SIZE, Below(3), MAKELPARAM(Below(2000), Below(2000))); break;
        case 18: {
            HWND named = TargetOrNone();
            Send(target, WM_ENTERIDLE, Below(2) ? MSGF_DIALOGBOX : MSGF_MENU,
                 reinterpret_cast<LPARAM>(named));
            break;
        }
        case 19: {
            HWND named = TargetOrNone();
            if (!IsWindow(target)) break;
            HDC dc = GetDC(target);
            Send(target, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(named));
            ReleaseDC(target, dc);
            break;
        }
        case 20: Resize(target); break;
        case 21: EnableWindow(target, Below(3) != 0); break;
        case 22: SetFocus(target); break;
        case 23:
            InvalidateRect(target, nullptr, Below(2));
            UpdateWindow(target);
            break;
        case 24: PumpMessages(); break; // the fade timers' own ticks, posted leaves
        case 25:
            if (Below(20) == 0) Replace();
            break;
        }
    }

    // Sizes from 0 up, now and then far beyond the form; the position stays on the form.
    void Resize(HWND target) {
        if (target == form_) return;
        const int width = Below(8) == 0 ? Below(1500) : Below(160);
        const int height = Below(8) == 0 ? Below(1000) : Below(60);
        SetWindowPos(target, nullptr, Below(500), Below(480), width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // A control of the form destroyed (it detaches itself) and one of the same kind made anew.
    void Replace() {
        const size_t slot = firstSlot_ + Below(static_cast<int>(targets_.size() - firstSlot_));
        DestroyWindow(targets_[slot]);
        HWND window = CreateKind(form_, kinds_[slot], Below(400), Below(450));
        targets_[slot] = window;
        AddOriginals(window, originals_);
        FillKind(window, kinds_[slot]);
        if (skinned_) ApplySkin(window);
    }

    // A dropped list that meets a synthetic drag can start a modal loop waiting for a real
    // button release: lists go back up after every message.
    void RollUpDroppedLists() {
        for (size_t i = 0; i < targets_.size(); ++i)
            if (IsComboLike(i) && SendMessageA(targets_[i], CB_GETDROPPEDSTATE, 0, 0))
                SendMessageA(targets_[i], CB_SHOWDROPDOWN, FALSE, 0);
    }

    void CheckGivenBackWhole() {
        for (const Original& original : originals_) {
            if (!IsWindow(original.window)) continue;
            char name[64] = {};
            GetClassNameA(original.window, name, sizeof name);
            SCOPED_TRACE(std::string(name) + " " + Where());
            EXPECT_EQ(GetWindowLongPtrA(original.window, GWLP_WNDPROC), original.procedure);
            EXPECT_TRUE(EngineKeysOf(original.window).empty());
            if (std::string(name) == "Button") {
                EXPECT_EQ(GetWindowLongPtrA(original.window, GWL_STYLE), original.style);
                EXPECT_FALSE(HasRegion(original.window));
            }
        }
    }

    const bool skinned_;
    std::mt19937 random_;
    HWND form_ = nullptr;
    std::vector<HWND> targets_;
    size_t firstSlot_ = 0;
    std::vector<int> kinds_;
    std::vector<Original> originals_;
};

TEST(MessageStorm, LeavesEveryWindowWholeAndNoMoreGdiObjectsThanTheControlsOwnStorm) {
    RegisterForeignFamilies();
    SetUnhandledExceptionFilter(ReportCrash);
    SetCursorPos(1279, 1023); // no real pointer over the storm
    // The first storm also fills the platform's own caches, which then stay.
    const int firstKept = Storm(false).Run();
    const int nativeKept = Storm(false).Run();
    const int skinnedKept = Storm(true).Run();
    std::printf("GDI objects kept after the storm: unskinned %d, then %d; skinned %d\n", firstKept,
                nativeKept, skinnedKept);
    EXPECT_LE(skinnedKept, nativeKept) << Storm::Where();
}

} // namespace
