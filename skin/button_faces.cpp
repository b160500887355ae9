#include "skin/button_faces.h"

#include "skin/atlases.h"
#include "skin/colors.h"
#include "skin/drawing.h"
#include "skin/properties.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int FaceCount = 4;
constexpr int FaceCellWidth = 7;
constexpr int FaceCellHeight = 21;
constexpr int FaceMargin = 3;

HDC FaceDC(HWND window, int index) {
    return reinterpret_cast<HDC>(GetSkinProp(window, FaceKey("HDC", index).c_str()));
}

// One object per face, made by `make`, or none at all: those made before a failure are freed.
template <typename Handle, typename Make, typename Free>
bool CreateForEveryFace(Handle (&objects)[FaceCount], Make make, Free free) {
    for (int i = 0; i < FaceCount; ++i) {
        objects[i] = make();
        if (objects[i]) continue;
        while (i-- > 0)
            free(objects[i]);
        return false;
    }
    return true;
}

// A bitmap of the window's size, 1 x 1 at the least: for a size of 0 the platform hands out
// its one shared 1 x 1 bitmap, which no face may draw into.
HBITMAP CreateFaceBitmap(HDC dc, const WindowBounds& bounds) {
    return CreateCompatibleBitmap(dc, std::max<LONG>(bounds.Width, 1),
                                  std::max<LONG>(bounds.Height, 1));
}

bool CreateFaceBitmaps(HDC dc, const WindowBounds& bounds, HBITMAP (&bitmaps)[FaceCount]) {
    return CreateForEveryFace(
        bitmaps, [&] { return CreateFaceBitmap(dc, bounds); },
        [](HBITMAP bitmap) { DeleteObject(bitmap); });
}

// A face image: a memory DC compatible with the window DC, owning a bitmap of the window's size.
HDC CreateFaceImage(HDC dc, const WindowBounds& bounds) {
    HDC face = CreateCompatibleDC(dc);
    if (!face) return nullptr;
    HBITMAP bitmap = CreateFaceBitmap(dc, bounds);
    if (!bitmap) {
        DeleteDC(face);
        return nullptr;
    }
    SelectObject(face, bitmap);
    return face;
}

// The size of the face bitmaps: the window's, or the size before a resize whose faces could
// not be made whole.
SIZE FaceSize(HDC face) {
    BITMAP bitmap = {};
    GetObjectA(GetCurrentObject(face, OBJ_BITMAP), sizeof bitmap, &bitmap);
    return {bitmap.bmWidth, bitmap.bmHeight};
}

HRGN CreateRoundedRegion(const WindowBounds& bounds) {
    return CreateRoundRectRgn(0, 0, bounds.Width + 1, bounds.Height + 1, 3, 3);
}

void SetRoundedRegion(HWND window, HRGN region) {
    // A region set belongs to the platform; one it refuses is still ours.
    if (!SetWindowRgn(window, region, TRUE)) DeleteObject(region);
}

// Draws the four faces at W x H. False as soon as a face cannot be drawn whole (a work surface
// of its drawing could not be made); the faces after it are left untouched.
bool RenderFaces(HWND window, const HDC (&faces)[FaceCount], int W, int H) {
    const std::string text = ReadWindowText(window);
    const bool empty = W <= 0 || H <= 0; // nothing to draw, so nothing can fail
    for (int i = 0; i < FaceCount; ++i) {
        HDC face = faces[i];
        HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0));
        SelectObject(face, font);
        SetBkMode(face, TRANSPARENT);
        const LONG framed =
            BlitNineGrid(face, 0, 0, W, H, ButtonFaceAtlas, 0, FaceCellHeight * i, FaceCellWidth,
                         FaceCellHeight, FaceMargin, FaceMargin, FaceMargin, FaceMargin);
        if (!framed && !empty) return false;
        SetTextColor(face, i == StateDisabled ? DisabledTextColor : 0);
        DrawTextInRect(face, text, 2, 2, W - 4, H - 4, CaptionFormat);
        if (GetFocus() == window && !DrawFocusBox(face, 2, 2, W - 4, H - 4)) return false;
    }
    return true;
}

// Selects `bitmaps` into the faces and hands back, in their place, the ones the faces held.
void SwapFaceBitmaps(const HDC (&faces)[FaceCount], HGDIOBJ (&bitmaps)[FaceCount]) {
    for (int i = 0; i < FaceCount; ++i)
        bitmaps[i] = SelectObject(faces[i], bitmaps[i]);
}

void ReadFaceDCs(HWND window, HDC (&faces)[FaceCount]) {
    for (int i = 0; i < FaceCount; ++i)
        faces[i] = FaceDC(window, i);
}

} // namespace

// Tests the style saved at attach, not the live one. BS_PUSHBUTTON (0) and BS_DEFPUSHBUTTON (1)
// pass, BS_CHECKBOX (2) does not; the live style after the switch to BS_OWNERDRAW (0x0B) has bit 2
// set and would fail.
bool IsDrawnPushButton(HWND window) { return (GetSkinProp(window, PropOldStyle) & 6) == 0; }

bool AttachPushButton(HWND window) {
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    HDC faces[FaceCount];
    HDC dc = GetWindowDC(window);
    const bool made = CreateForEveryFace(
        faces, [&] { return CreateFaceImage(dc, bounds); }, FreeMemoryDC);
    ReleaseDC(window, dc);
    if (!made) return false;
    // The button changes only once every object it needs is had and its faces are drawn whole.
    HRGN region = CreateRoundedRegion(bounds);
    if (!region || !RenderFaces(window, faces, bounds.Width, bounds.Height)) {
        DeleteObject(region);
        for (HDC face : faces)
            FreeMemoryDC(face);
        return false;
    }
    for (int i = 0; i < FaceCount; ++i) {
        const HGDIOBJ bitmap = GetCurrentObject(faces[i], OBJ_BITMAP);
        SetSkinProp(window, FaceKey("HDC", i).c_str(), reinterpret_cast<LONG_PTR>(faces[i]));
        SetSkinProp(window, FaceKey("BMP", i).c_str(), reinterpret_cast<LONG_PTR>(bitmap));
    }

    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    // The procedure is not replaced yet: the button's own procedure takes the switch.
    if ((style & 6) == 0) SendMessageA(window, BM_SETSTYLE, BS_OWNERDRAW, -1);

    SetSkinProp(window, PropOldStyle, style);
    SetSkinProp(window, PropMouseFlag, 0);
    SetSkinProp(window, PropTimerId, 0);
    SetSkinProp(window, PropOldState, IsWindowEnabled(window) ? StateNormal : StateDisabled);
    SetSkinProp(window, PropAlphaLevel, 0);
    SetRoundedRegion(window, region);
    return true;
}

bool RenderButtonFaces(HWND window) {
    HDC faces[FaceCount];
    ReadFaceDCs(window, faces);
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    // As far as the bitmaps reach: faces kept from a resize that could not make them larger
    // stay whole at their own size.
    const SIZE held = FaceSize(faces[0]);
    return RenderFaces(window, faces, std::min(bounds.Width, held.cx),
                       std::min(bounds.Height, held.cy));
}

LONG BlendButtonFace(HWND window, HDC dc) {
    if (!IsWindowEnabled(window)) SetSkinProp(window, PropOldState, StateDisabled);
    if (!IsDrawnPushButton(window)) return 0;

    const LONG state = GetSkinLong(window, PropOldState);
    const LONG alpha = GetSkinLong(window, PropAlphaLevel);
    HDC source = FaceDC(window, state);
    const SIZE size = FaceSize(source);
    HDC target = dc ? dc : GetWindowDC(window);
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(alpha), 0};
    AlphaBlend(target, 0, 0, size.cx, size.cy, source, 0, 0, size.cx, size.cy, blend);
    if (!dc) ReleaseDC(window, target);
    return 0;
}

void ResizeButtonFaces(HWND window) {
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    HBITMAP bitmaps[FaceCount];
    HDC dc = GetWindowDC(window);
    const bool made = CreateFaceBitmaps(dc, bounds, bitmaps);
    ReleaseDC(window, dc);
    if (!made) return; // the old faces and their region stay in use until a resize succeeds
    // Likewise when the region cannot be made or the new faces cannot be drawn whole: the old
    // bitmaps are freed only once the new ones hold whole faces.
    HRGN region = CreateRoundedRegion(bounds);
    HDC faces[FaceCount];
    ReadFaceDCs(window, faces);
    HGDIOBJ unused[FaceCount];
    std::copy(std::begin(bitmaps), std::end(bitmaps), unused);
    bool drawn = false;
    if (region) {
        SwapFaceBitmaps(faces, unused);
        drawn = RenderFaces(window, faces, bounds.Width, bounds.Height);
        if (!drawn) SwapFaceBitmaps(faces, unused);
    }
    for (HGDIOBJ bitmap : unused)
        DeleteObject(bitmap);
    if (!drawn) {
        DeleteObject(region);
        return;
    }
    for (int i = 0; i < FaceCount; ++i)
        SetSkinProp(window, FaceKey("BMP", i).c_str(), reinterpret_cast<LONG_PTR>(bitmaps[i]));
    SetRoundedRegion(window, region);
}

void DetachPushButton(HWND window) {
    for (int i = 0; i < FaceCount; ++i) {
        const std::string faceKey = FaceKey("HDC", i), bitmapKey = FaceKey("BMP", i);
        DeleteDC(reinterpret_cast<HDC>(GetSkinProp(window, faceKey.c_str())));
        DeleteObject(reinterpret_cast<HGDIOBJ>(GetSkinProp(window, bitmapKey.c_str())));
        RemoveSkinProp(window, faceKey.c_str());
        RemoveSkinProp(window, bitmapKey.c_str());
    }
    StopFadeTimer(window);
    // Only the button type that attach switched goes back: enabled, visible and every other
    // bit stay as the program has left them meanwhile.
    if (IsDrawnPushButton(window)) {
        const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
        SetWindowLongPtrA(window, GWL_STYLE,
                          (style & ~BS_TYPEMASK) |
                              (GetSkinProp(window, PropOldStyle) & BS_TYPEMASK));
    }
    for (const char* key : {PropOldStyle, PropMouseFlag, PropTimerId, PropOldState, PropAlphaLevel})
        RemoveSkinProp(window, key);
    SetWindowRgn(window, nullptr, TRUE);
}

UINT_PTR StartFadeTimer(HWND window) {
    // The running timer simply carries on with the state and alpha the caller has just stored.
    if (GetSkinProp(window, PropTimerId) != 0) return 0; // a running fade keeps its timer
    const UINT_PTR id = SetTimer(window, FadeTimerId, FadeTimerPeriod, nullptr);
    SetSkinProp(window, PropTimerId, static_cast<LONG_PTR>(id));
    return id;
}

BOOL StopFadeTimer(HWND window) {
    const UINT_PTR id = static_cast<UINT_PTR>(GetSkinProp(window, PropTimerId));
    if (id == 0) return 0;
    const BOOL result = KillTimer(window, id);
    // Without this reset StartFadeTimer would take the fade as still running and never start
    // another.
    SetSkinProp(window, PropTimerId, 0);
    return result;
}
