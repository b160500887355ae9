// Attaching a shown form: once the message loop has run, the screen shows exactly what a full
// repaint of the attached form draws, and the form keeps its style, shown or hidden.
#include "skin/engine_state.h"
#include "skin/skin.h"
#include "tests/support/foreign_families.h"
#include "tests/support/test_windows.h"
#include "tests/support/pump_and_pixels.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <vector>

using testing_support::CreateChild;
using testing_support::CreateTestForm;
using testing_support::PumpMessages;
using testing_support::RegisterForeignFamilies;

namespace {

// The form's window as it is on the screen, children included, row by row.
std::vector<COLORREF> ScreenPixels(HWND form) {
    RECT rect;
    GetWindowRect(form, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // The screen's own context is read, not the form's, so the copy holds what is really
    // displayed, frame and child windows included.
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a context, so it is taken out first.
    SelectObject(copy, old);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // At 32 bits a row needs no padding, so width times height elements hold the image exactly.
    std::vector<COLORREF> pixels(static_cast<size_t>(width) * height);
    GetDIBits(copy, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    DeleteDC(copy);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    // The fourth byte of such a pixel carries no colour and may differ between captures, so it is
    // cleared before comparing.
    for (COLORREF& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

// Counts positions that differ and adds the difference in length: sizes 5 and 3 add 2. The larger
// size comes first in the subtraction because unsigned values would wrap.
size_t Differences(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    size_t count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        count += a[i] != b[i];
    return count + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

void AddHeaderItem(HWND header, const char* text, int width) {
    HDITEMA item = {};
    // The control reads only the fields named in the mask, so text, width and format must all be
    // listed.
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.pszText = const_cast<char*>(text);
    item.cxy = width;
    item.fmt = HDF_LEFT | HDF_STRING;
    // Index 0 inserts at the front, so a second call would place its item before the first.
    SendMessageA(header, HDM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

// A control of every family the skin draws, side by side: rounded buttons among them, so that
// the form's own surface shows at their corners.
HWND FormOfEveryFamily(bool shown) {
    // The foreign classes must exist before controls of those names can be created.
    RegisterForeignFamilies();
    HWND form = CreateTestForm(336, 250, "Redraw");
    // Hidden before the controls are added, so in the hidden case they do not appear on the
    // screen.
    if (!shown) ShowWindow(form, SW_HIDE);
    CreateChild(form, "Button", BS_PUSHBUTTON, 8, 8, 75, 23, "Push");
    CreateChild(form, "Button", BS_DEFPUSHBUTTON, 90, 8, 75, 23, "Default");
    CreateChild(form, "ThunderRT6CheckBox", 0, 8, 40, 100, 20, "Check");
    CreateChild(form, "ThunderRT6OptionButton", 0, 8, 64, 100, 20, "Option");
    CreateChild(form, "ComboBox", CBS_DROPDOWN | WS_VSCROLL, 120, 40, 100, 120);
    CreateChild(form, "ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, 230, 40, 100, 120);
    CreateChild(form, "ThunderRT6DriveListBox", WS_VSCROLL, 120, 70, 100, 120);
    HWND header = CreateChild(form, "SysHeader32", HDS_BUTTONS | HDS_HORZ, 8, 100, 200, 22);
    AddHeaderItem(header, "Name", 120);
    HWND progress = CreateChild(form, "ProgressBar20WndClass", WS_BORDER, 8, 130, 200, 18);
    SendMessageA(progress, PBM_SETPOS, 40, 0);
    CreateChild(form, "DataListWndClass", WS_VSCROLL, 8, 156, 150, 80, "", WS_EX_CLIENTEDGE);
    CreateChild(form, "ApexGridOleDB", WS_BORDER, 170, 156, 80, 80);
    CreateChild(form, "Edit", 0, 260, 156, 70, 22, "Edit", WS_EX_CLIENTEDGE);
    // Lets the pending paint messages run, so that a capture right after this shows finished
    // controls.
    PumpMessages(50);
    return form;
}

class FormRedrawTest : public ::testing::Test {
  protected:
    void SetUp() override { SetCursorPos(1279, 1023); } // no hover anywhere on the form
    // Also runs with a null form, which RemoveSkin answers with 0 and DestroyWindow refuses
    // without harm.
    void TearDown() override {
        RemoveSkin(form);
        DestroyWindow(form);
        EXPECT_EQ(AttachedWindowCount, 0);
    }
    HWND form = nullptr;
};

TEST_F(FormRedrawTest, ShownFormLooksAsAFullRepaintOfItDrawsIt) {
    form = FormOfEveryFamily(true);
    // The look before the skin, needed as proof that attaching changes anything at all.
    const std::vector<COLORREF> native = ScreenPixels(form);
    ASSERT_EQ(ApplySkin(form), 1);
    // The repaint that follows attaching comes through the message loop, so the capture has to
    // wait for it.
    PumpMessages(100);
    const std::vector<COLORREF> attached = ScreenPixels(form);
    // Invalidates the frame, the background and all children and paints at once, giving the
    // reference picture of the attached form.
    RedrawWindow(form, nullptr, nullptr,
                 RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages(100);
    const std::vector<COLORREF> repainted = ScreenPixels(form);
    // Guards the next check: if the skin drew nothing, the attached and repainted pictures would
    // be equal too and the test would pass for no reason.
    EXPECT_GT(Differences(native, repainted), 1000u) << "the skin shows nowhere";
    EXPECT_EQ(Differences(attached, repainted), 0u);
}

TEST_F(FormRedrawTest, FormKeepsItsStyleShownOrHidden) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        form = FormOfEveryFamily(shown);
        const LONG_PTR style = GetWindowLongPtrA(form, GWL_STYLE);
        ASSERT_EQ(ApplySkin(form), 1);
        // The style holds the visible bit as well, so a form hidden or shown by the attach fails
        // here; the next line asks the system the same.
        EXPECT_EQ(GetWindowLongPtrA(form, GWL_STYLE), style);
        EXPECT_EQ(IsWindowVisible(form) != 0, shown);
        // Cleaned up within the loop, because the second round stores a new form in the same
        // member.
        RemoveSkin(form);
        DestroyWindow(form);
    }
    // The last form is already destroyed, so TearDown must not be left with its old handle.
    form = nullptr;
}

} // namespace
