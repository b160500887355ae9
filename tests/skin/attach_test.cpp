#include "skin/atlases.h"
#include "skin/attach.h"
#include "skin/engine_state.h"
#include "skin/skin.h"
#include "tests/support/engine_properties.h"
#include "tests/support/gdi_headroom.h"
#include "tests/support/pump_and_pixels.h"
#include "tests/support/test_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using testing_support::CreateChild;
using testing_support::CreateTestForm;
using testing_support::EngineKeys;
using testing_support::EngineKeysOf;
using testing_support::GdiHeadroom;
using testing_support::PixelAt;

namespace {

// Sees keys with a non-zero value only, since GetPropA returns null both for a missing property
// and for a stored 0. A key such as "MOUSEFLAG" at its initial 0 would not be listed here.
std::vector<std::string> KeysOf(HWND window) {
    std::vector<std::string> keys;
    for (const char* key : EngineKeys)
        if (GetPropA(window, key)) keys.push_back(key);
    return keys;
}

// Goes through EngineKeysOf, which the family test relies on to report keys whose value is still
// 0.
bool HasKey(HWND window, const char* key) {
    for (const std::string& name : EngineKeysOf(window))
        if (name == key) return true;
    return false;
}

class AttachTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Detached before it is destroyed, while the handle still names a window. A test that has
        // cleaned up by itself leaves form null.
        if (form) {
            RemoveSkin(form);
            DestroyWindow(form);
        }
        // A leftover count would keep the engine set up and spoil later tests that expect it
        // released.
        ASSERT_EQ(AttachedWindowCount, 0);
    }
    HWND form = nullptr;
};

// The values that attach gives the keys of fixed start; for the keys a family has at all.
const struct {
    const char* key;
    LONG value;
} InitialValues[] = {{"MOUSEFLAG", 0},  {"TIMERID", 0},  {"OLDSTATE", 0},
                     {"ALPHALEVEL", 0}, {"HDINDEX", -1}, {"HMINDEX", -1}};

struct FamilyKeysCase {
    const char* className;
    const char* baseClass;
    DWORD style;
    std::vector<std::string> keys; // every key the family gets at attach
};

TEST_F(AttachTest, EachFamilyGetsItsPropertySetAndLosesItAtDetach) {
    testing_support::RegisterForeignClass("ThunderRT6CheckBox", "Button", BS_AUTOCHECKBOX);
    testing_support::RegisterForeignClass("ThunderOptionButton", "Button", BS_AUTORADIOBUTTON);
    testing_support::RegisterForeignClass("ProgressBar20WndClass", "msctls_progress32");
    testing_support::RegisterForeignClass("ApexGridOleDB", "ListBox");
    const std::vector<std::string> buttonKeys = {
        "HDC0", "BMP0",     "HDC1",      "BMP1",    "HDC2",     "BMP2",       "HDC3",
        "BMP3", "OLDSTYLE", "MOUSEFLAG", "TIMERID", "OLDSTATE", "ALPHALEVEL", "PROCADDR"};
    const FamilyKeysCase cases[] = {
        {"Button", nullptr, BS_PUSHBUTTON, buttonKeys},
        {"BUTTON", nullptr, BS_CHECKBOX, buttonKeys}, // any button type, any case
        {"ThunderRT6CheckBox", nullptr, 0, {"MOUSEFLAG", "OLDSTATE", "PROCADDR"}},
        {"ThunderOptionButton", nullptr, 0, {"MOUSEFLAG", "OLDSTATE", "PROCADDR"}},
        {"ComboBox", nullptr, CBS_DROPDOWNLIST, {"MOUSEFLAG", "OLDSTATE", "PROCADDR"}},
        {"SysHeader32", nullptr, 0, {"MOUSEFLAG", "HDINDEX", "HMINDEX", "PROCADDR"}},
        {"ProgressBar20WndClass", nullptr, 0, {"PROCADDR"}},
        {"ApexGridOleDB", nullptr, 0, {"PROCADDR"}}, // the grid pattern is not tested at attach
        {"Static", nullptr, 0, {"PROCADDR"}},
    };
    form = CreateTestForm(300, 200);
    ASSERT_EQ(ApplySkin(form), 1); // the engine stays set up while the form is attached
    for (const FamilyKeysCase& c : cases) {
        HWND control = CreateChild(form, c.className, c.style, 10, 10, 120, 24, "x");
        ASSERT_NE(control, nullptr) << c.className;
        const LONG_PTR procedure = GetWindowLongPtrA(control, GWLP_WNDPROC);
        ASSERT_EQ(AttachSkin(control), 1) << c.className;
        std::vector<std::string> names = EngineKeysOf(control);
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = c.keys;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << c.className;
        for (const auto& initial : InitialValues)
            if (HasKey(control, initial.key))
                EXPECT_EQ(
                    static_cast<LONG>(reinterpret_cast<LONG_PTR>(GetPropA(control, initial.key))),
                    initial.value)
                    << c.className << " " << initial.key;
        EXPECT_EQ(reinterpret_cast<LONG_PTR>(GetPropA(control, "PROCADDR")), procedure)
            << c.className;
        EXPECT_EQ(DetachSkin(control), 1) << c.className;
        EXPECT_TRUE(EngineKeysOf(control).empty()) << c.className;
        EXPECT_EQ(GetWindowLongPtrA(control, GWLP_WNDPROC), procedure) << c.className;
        DestroyWindow(control);
    }
    form = (DestroyWindow(form), nullptr);
    EXPECT_EQ(AttachedWindowCount, 0);
}

TEST_F(AttachTest, HeaderStartsWithNoPressedAndNoHotItem) {
    form = CreateTestForm(200, 100);
    HWND header = CreateChild(form, "SysHeader32", 0, 0, 0, 200, 20);
    ApplySkin(form);
    // Item indexes start at 0, so "none" has to be -1; a 0 would mean the first item.
    EXPECT_EQ(static_cast<LONG>(reinterpret_cast<LONG_PTR>(GetPropA(header, "HDINDEX"))), -1);
    EXPECT_EQ(static_cast<LONG>(reinterpret_cast<LONG_PTR>(GetPropA(header, "HMINDEX"))), -1);
    EXPECT_TRUE(HasKey(header, "MOUSEFLAG"));
}

TEST_F(AttachTest, FormWithFrameAndThreeButtonsCountsFiveAndGivesFiveBack) {
    form = CreateTestForm(290, 153);
    // The buttons are children of the frame and not of the form, so attaching has to reach below
    // the first level.
    HWND frame = CreateChild(form, "Static", 0, 8, 8, 273, 113);
    HWND buttons[3] = {CreateChild(frame, "Button", BS_PUSHBUTTON, 8, 24, 153, 32, "a"),
                       CreateChild(frame, "Button", BS_PUSHBUTTON, 8, 64, 153, 32, "b"),
                       CreateChild(frame, "Button", BS_PUSHBUTTON, 176, 24, 81, 72, "c")};
    HWND other = CreateTestForm(50, 50);
    // Attached first, so that removing the form later does not bring the count to zero and release
    // the atlases.
    ASSERT_EQ(ApplySkin(other), 1);
    const LONG before = AttachedWindowCount;
    HDC atlas = ButtonFaceAtlas;

    ASSERT_EQ(ApplySkin(form), 1);
    // One form, one frame and three buttons.
    EXPECT_EQ(AttachedWindowCount, before + 5);
    EXPECT_EQ(ButtonFaceAtlas, atlas) << "a second ApplySkin builds nothing";
    for (HWND w : {form, frame, buttons[0], buttons[1], buttons[2]})
        EXPECT_EQ(GetWindowLongPtrA(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(SkinWindowProc));

    ASSERT_EQ(RemoveSkin(form), 1);
    EXPECT_EQ(AttachedWindowCount, before);
    EXPECT_TRUE(SkinInitialised) << "another window stays attached";
    // A live memory context proves that the atlas was not merely left in the variable after being
    // deleted.
    EXPECT_EQ(GetObjectType(ButtonFaceAtlas), static_cast<DWORD>(OBJ_MEMDC));
    for (HWND w : {form, frame, buttons[0], buttons[1], buttons[2]}) {
        // Saved procedures are non-zero, so a "PROCADDR" left behind would show up here.
        EXPECT_TRUE(KeysOf(w).empty());
        EXPECT_NE(GetWindowLongPtrA(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(SkinWindowProc));
    }
    // TearDown knows only the form, so this window is released here, before the count is checked.
    RemoveSkin(other);
    DestroyWindow(other);
}

TEST_F(AttachTest, NestedFormAttachesItsOwnAndIsCountedOnce) {
    form = CreateTestForm(200, 200);
    HWND inner = CreateChild(form, "Form", 0, 0, 0, 100, 100);
    HWND button = CreateChild(inner, "Button", BS_PUSHBUTTON, 0, 0, 50, 20, "x");
    ASSERT_EQ(ApplySkin(form), 1);
    // Form, inner form and button make 3; a higher count would mean that windows inside the inner
    // form were taken twice.
    EXPECT_EQ(AttachedWindowCount, 3);
    EXPECT_NE(GetPropA(button, "PROCADDR"), nullptr);
}

TEST_F(AttachTest, SecondAttachAndDetachOfStrangersChangeNothing) {
    form = CreateTestForm(100, 100);
    HWND stranger = CreateChild(form, "Static", 0, 0, 0, 10, 10);
    ASSERT_EQ(ApplySkin(form), 1);
    const LONG count = AttachedWindowCount;
    const LONG_PTR procedure = GetWindowLongPtrA(form, GWLP_WNDPROC);
    // Zero means nothing was newly attached. Taking the form over twice would save the engine's
    // own procedure as the old one, and detaching could not get back to the real one.
    EXPECT_EQ(ApplySkin(form), 0);
    EXPECT_EQ(AttachedWindowCount, count);
    EXPECT_EQ(GetWindowLongPtrA(form, GWLP_WNDPROC), procedure);

    // Turns the attached child into a stranger: the count goes from 2 to 1, and the removals that
    // follow must leave it there.
    ASSERT_EQ(DetachSkin(stranger), 1);
    EXPECT_EQ(RemoveSkin(stranger), 0);
    EXPECT_EQ(RemoveSkin(nullptr), 0);
    EXPECT_EQ(AttachedWindowCount, count - 1);
    EXPECT_TRUE(SkinInitialised);
}

TEST_F(AttachTest, HandlesThatNameNoWindowAreNeitherTakenOverNorCounted) {
    HWND stale = CreateTestForm(50, 50);
    DestroyWindow(stale);
    HWND madeUp = reinterpret_cast<HWND>(static_cast<LONG_PTR>(0x7FFE0002));
    for (HWND handle : {stale, madeUp}) {
        // Fatal, because a handle that happened to name a real window would make the checks below
        // meaningless.
        ASSERT_FALSE(IsWindow(handle));
        EXPECT_EQ(ApplySkin(handle), 0);
        EXPECT_EQ(AttachSkin(handle), 0);
        EXPECT_EQ(RemoveSkin(handle), 0);
        EXPECT_EQ(DetachSkin(handle), 0);
        EXPECT_EQ(AttachedWindowCount, 0);
    }
    // The last real detach still releases the engine.
    form = CreateTestForm(50, 50);
    ASSERT_EQ(ApplySkin(form), 1);
    EXPECT_EQ(AttachedWindowCount, 1);
    // Kept in a local, so the old handle can still be queried after the engine has let go of it.
    HDC atlas = ButtonFaceAtlas;
    ASSERT_EQ(RemoveSkin(form), 1);
    EXPECT_FALSE(SkinInitialised);
    // GetObjectType returns 0 for a handle that names no GDI object, so the atlas was deleted.
    EXPECT_EQ(GetObjectType(atlas), 0u);
}

TEST_F(AttachTest, ApplySkinThatTakesNothingOverLeavesTheEngineAsItFoundIt) {
    GdiHeadroom table(300);
    form = CreateTestForm(200, 100);
    HWND button = CreateChild(form, "Button", BS_PUSHBUTTON, 10, 10, 75, 23, "b");
    HWND huge = CreateChild(form, "Button", BS_PUSHBUTTON, 10, 40, 32767, 32767, "h");
    HWND other = CreateTestForm(50, 50);
    HWND stale = CreateTestForm(50, 50);
    DestroyWindow(stale);
    // Once taken over and given back, so that what the platform makes on first use is there.
    ASSERT_EQ(ApplySkin(form), 1);
    RemoveSkin(form);

    const struct {
        const char* name;
        HWND window;
        int freeSlots; // left in the GDI table for the call; -1: as many as there are
    } refusals[] = {{"null handle", nullptr, -1},
                    {"handle of no window", stale, -1},
                    {"button too large for face images", huge, -1},
                    {"button at a full GDI table", button, 0},
                    {"window attached already", other, -1}};
    for (bool setUp : {false, true}) {
        if (setUp) {
            ASSERT_EQ(ApplySkin(other), 1);
        }
        const LONG count = AttachedWindowCount;
        const HDC atlas = ButtonFaceAtlas;
        const int before = GdiHeadroom::Free(600);
        for (const auto& refusal : refusals) {
            if (refusal.window == other && !setUp) continue; // it would be taken over
            SCOPED_TRACE(std::string(refusal.name) + (setUp ? ", engine set up" : ""));
            HasUser32TrackMouseEvent = false;
            {
                std::optional<GdiHeadroom> full;
                if (refusal.freeSlots >= 0) full.emplace(refusal.freeSlots);
                EXPECT_EQ(ApplySkin(refusal.window), 0);
            }
            EXPECT_EQ(SkinInitialised, setUp);
            EXPECT_EQ(AttachedWindowCount, count);
            // A fresh set-up probes; its result outlives the release, as after a last detach.
            EXPECT_EQ(HasUser32TrackMouseEvent, !setUp);
            if (setUp) {
                EXPECT_EQ(ButtonFaceAtlas, atlas);
                EXPECT_EQ(GetObjectType(atlas), static_cast<DWORD>(OBJ_MEMDC));
            }
            EXPECT_EQ(GdiHeadroom::Free(600), before) << "nothing of the call is left";
        }
    }
    RemoveSkin(other);
    DestroyWindow(other);
    EXPECT_FALSE(SkinInitialised);
    // The next call that takes a window over sets the engine up afresh.
    ASSERT_EQ(ApplySkin(form), 1);
    EXPECT_TRUE(SkinInitialised);
    EXPECT_EQ(GetObjectType(HeaderItemAtlas), static_cast<DWORD>(OBJ_MEMDC));
}

TEST_F(AttachTest, LastDetachFreesAtlasesAndFacesAndTheNextBuildHasTheSamePixels) {
    form = CreateTestForm(200, 100);
    HWND button = CreateChild(form, "Button", BS_PUSHBUTTON, 10, 10, 75, 23, "OK");
    ASSERT_EQ(ApplySkin(form), 1);
    // The handles and the bitmaps selected into them are noted while the engine is up; after the
    // release they serve to show that the objects are gone.
    HDC atlases[] = {ButtonFaceAtlas, ComboButtonAtlas, CheckGlyphAtlas, OptionCircleAtlas,
                     HeaderItemAtlas};
    HGDIOBJ atlasBitmaps[5];
    for (int i = 0; i < 5; ++i)
        atlasBitmaps[i] = GetCurrentObject(atlases[i], OBJ_BITMAP);
    std::vector<COLORREF> firstPixels;
    // Reads an area 7 wide and 84 high, 588 pixels, in the same order as the second pass below.
    for (int y = 0; y < 84; ++y)
        for (int x = 0; x < 7; ++x)
            firstPixels.push_back(PixelAt(ButtonFaceAtlas, x, y));
    HGDIOBJ faces[8];
    for (int i = 0; i < 4; ++i) {
        // Contexts go to slots 0 to 3 and bitmaps to 4 to 7: for i = 2, "HDC2" lands in slot 2 and
        // "BMP2" in slot 6.
        faces[i] = GetPropA(button, ("HDC" + std::to_string(i)).c_str());
        faces[4 + i] = GetPropA(button, ("BMP" + std::to_string(i)).c_str());
        ASSERT_NE(GetObjectType(faces[i]), 0u);
        ASSERT_EQ(GetObjectType(faces[4 + i]), static_cast<DWORD>(OBJ_BITMAP));
    }

    ASSERT_EQ(RemoveSkin(form), 1);
    EXPECT_FALSE(SkinInitialised);
    EXPECT_EQ(AttachedWindowCount, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(GetObjectType(atlases[i]), 0u) << "atlas " << i;
        // Checked apart from the context, because deleting a memory context does not delete the
        // bitmap selected into it.
        EXPECT_EQ(GetObjectType(atlasBitmaps[i]), 0u) << "atlas bitmap " << i;
    }
    for (HGDIOBJ face : faces)
        EXPECT_EQ(GetObjectType(face), 0u);

    // Comes after the checks for deleted objects, since new objects could reuse the old handle
    // values.
    ASSERT_EQ(ApplySkin(form), 1);
    EXPECT_TRUE(SkinInitialised);
    std::vector<COLORREF> secondPixels;
    for (int y = 0; y < 84; ++y)
        for (int x = 0; x < 7; ++x)
            secondPixels.push_back(PixelAt(ButtonFaceAtlas, x, y));
    EXPECT_EQ(firstPixels, secondPixels);
}

TEST_F(AttachTest, DetachPutsBackTheProcedureSavedAtAttach) {
    form = CreateTestForm(100, 100);
    // Taken before the attach, as it is the value the detach must bring back.
    const LONG_PTR original = GetWindowLongPtrA(form, GWLP_WNDPROC);
    ApplySkin(form);
    // Someone subclasses after the engine; detach still restores the procedure of attach.
    SetWindowLongPtrA(form, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
    ASSERT_EQ(RemoveSkin(form), 1);
    EXPECT_EQ(GetWindowLongPtrA(form, GWLP_WNDPROC), original);
    // A message that still reaches the engine's procedure finds no "PROCADDR".
    EXPECT_EQ(SkinWindowProc(form, WM_USER + 5, 0, 0), DefWindowProcA(form, WM_USER + 5, 0, 0));
    // Without a window there is no saved procedure to call, and the result has to be 0.
    EXPECT_EQ(SkinWindowProc(nullptr, WM_USER + 5, 0, 0), 0);
}

TEST(MouseLeaveProbe, FindsExportsOfLoadedAndUnloadedModules) {
    EXPECT_TRUE(IsFunctionExported("TrackMouseEvent", "User32"));
    EXPECT_FALSE(IsFunctionExported("NoSuchExport", "User32"));
    EXPECT_FALSE(IsFunctionExported("TrackMouseEvent", "no_such_module_here"));
    // A module loaded for the question is released again; one found loaded is kept.
    ASSERT_EQ(GetModuleHandleA("shell32"), nullptr) << "the probe has to load it itself";
    EXPECT_TRUE(IsFunctionExported("SHGetFolderPathW", "shell32"));
    EXPECT_EQ(GetModuleHandleA("shell32"), nullptr);
    HMODULE held = LoadLibraryA("shell32");
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(IsFunctionExported("SHGetFolderPathW", "shell32"));
    // The probe's own load and release must balance, leaving the reference taken above in place.
    EXPECT_EQ(GetModuleHandleA("shell32"), held);
    FreeLibrary(held);
}

} // namespace
