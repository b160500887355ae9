/*
 * Keeps four pre-rendered images of a push button, one per state, and fades from one to another on
 * the window. AttachPushButton makes a memory DC and a bitmap for each face and stores the
 * handles, the original style and the fade state as properties of the window, where later calls
 * find them. RenderButtonFaces fills the faces from the atlas and the caption; BlendButtonFace
 * lays the face chosen by PropOldState over the window at the strength in PropAlphaLevel.
 * Attaching comes first because the other functions read those properties, and DetachPushButton
 * frees and removes them.
 */
#include "skin/button_faces.h"

#include "skin/atlases.h"
#include "skin/colors.h"
#include "skin/drawing.h"
#include "skin/properties.h"

namespace {

constexpr int FaceCount = 4;
constexpr int FaceCellWidth = 7;
constexpr int FaceCellHeight = 21;
constexpr int FaceMargin = 3;

HDC FaceDC(HWND window, int index) {
    return reinterpret_cast<HDC>(GetSkinProp(window, FaceKey("HDC", index).c_str()));
}

void SetRoundedRegion(HWND window, const WindowBounds& bounds) {
    // The region leaves out its right and bottom edges, so one pixel is added to keep the last
    // column and row: a 100 by 30 button passes 101 and 31.
    HRGN region = CreateRoundRectRgn(0, 0, bounds.Width + 1, bounds.Height + 1, 3, 3);
    if (!region) return; // the region of the faces in use stays
    // A region set belongs to the platform; one it refuses is still ours.
    if (!SetWindowRgn(window, region, TRUE)) DeleteObject(region);
}

} // namespace

// Tests the style saved at attach, not the live one. BS_PUSHBUTTON (0) and BS_DEFPUSHBUTTON (1)
// pass, BS_CHECKBOX (2) does not; the live style after the switch to BS_OWNERDRAW (0x0B) has bit 2
// set and would fail.
bool IsDrawnPushButton(HWND window) { return (GetSkinProp(window, PropOldStyle) & 6) == 0; }

void AttachPushButton(HWND window) {
    HDC dc = GetWindowDC(window);
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    for (int i = 0; i < FaceCount; ++i) {
        HDC face = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, bounds.Width, bounds.Height);
        SelectObject(face, bitmap);
        SetSkinProp(window, FaceKey("HDC", i).c_str(), reinterpret_cast<LONG_PTR>(face));
        SetSkinProp(window, FaceKey("BMP", i).c_str(), reinterpret_cast<LONG_PTR>(bitmap));
    }
    RenderButtonFaces(window);
    ReleaseDC(window, dc);

    // Read before BM_SETSTYLE changes it, so that PropOldStyle keeps the style that
    // DetachPushButton puts back.
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    // The procedure is not replaced yet: the button's own procedure takes the switch.
    if ((style & 6) == 0) SendMessageA(window, BM_SETSTYLE, BS_OWNERDRAW, -1);

    SetSkinProp(window, PropOldStyle, style);
    SetSkinProp(window, PropMouseFlag, 0);
    SetSkinProp(window, PropTimerId, 0);
    SetSkinProp(window, PropOldState, IsWindowEnabled(window) ? StateNormal : StateDisabled);
    SetSkinProp(window, PropAlphaLevel, 0);
    SetRoundedRegion(window, bounds);
}

void RenderButtonFaces(HWND window) {
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    const std::string text = ReadWindowText(window);
    const int W = bounds.Width, H = bounds.Height;
    for (int i = 0; i < FaceCount; ++i) {
        HDC face = FaceDC(window, i);
        HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0));
        SelectObject(face, font);
        SetBkMode(face, TRANSPARENT);
        // Face i is the i-th cell down the atlas, so face 2 starts at row 42. Margins of 3 leave a
        // 1 by 15 centre in the 7 by 21 cell. The blit covers the whole face and so also wipes the
        // previous caption and focus box.
        BlitNineGrid(face, 0, 0, W, H, ButtonFaceAtlas, 0, FaceCellHeight * i, FaceCellWidth,
                     FaceCellHeight, FaceMargin, FaceMargin, FaceMargin, FaceMargin);
        SetTextColor(face, i == StateDisabled ? DisabledTextColor : 0);
        DrawTextInRect(face, text, 2, 2, W - 4, H - 4, CaptionFormat);
        if (GetFocus() == window) DrawFocusBox(face, 2, 2, W - 4, H - 4);
    }
}

LONG BlendButtonFace(HWND window, HDC dc) {
    // A disabled window gets the disabled face whatever state the handlers stored last.
    if (!IsWindowEnabled(window)) SetSkinProp(window, PropOldState, StateDisabled);
    if (!IsDrawnPushButton(window)) return 0;

    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    const LONG state = GetSkinLong(window, PropOldState);
    const LONG alpha = GetSkinLong(window, PropAlphaLevel);
    HDC source = FaceDC(window, state);
    HDC target = dc ? dc : GetWindowDC(window);
    // The blend works on what the target already shows: 0 leaves it alone, 255 replaces it, and 60
    // mixes 60/255 of the face with 195/255 of the old picture.
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(alpha), 0};
    AlphaBlend(target, 0, 0, bounds.Width, bounds.Height, source, 0, 0, bounds.Width, bounds.Height,
               blend);
    if (!dc) ReleaseDC(window, target);
    return 0;
}

void ResizeButtonFaces(HWND window) {
    HDC dc = GetWindowDC(window);
    WindowBounds bounds;
    GetWindowBounds(window, bounds);
    for (int i = 0; i < FaceCount; ++i) {
        HBITMAP bitmap = CreateCompatibleBitmap(dc, bounds.Width, bounds.Height);
        // GDI does not delete a bitmap that is still selected, so the new one takes its place
        // first.
        HGDIOBJ old = SelectObject(FaceDC(window, i), bitmap);
        DeleteObject(old);
        SetSkinProp(window, FaceKey("BMP", i).c_str(), reinterpret_cast<LONG_PTR>(bitmap));
    }
    RenderButtonFaces(window);
    ReleaseDC(window, dc);
    SetRoundedRegion(window, bounds);
}

void DetachPushButton(HWND window) {
    for (int i = 0; i < FaceCount; ++i) {
        const std::string faceKey = FaceKey("HDC", i), bitmapKey = FaceKey("BMP", i);
        // The DC goes before its bitmap, which cannot be deleted while selected into it.
        DeleteDC(reinterpret_cast<HDC>(GetSkinProp(window, faceKey.c_str())));
        DeleteObject(reinterpret_cast<HGDIOBJ>(GetSkinProp(window, bitmapKey.c_str())));
        RemoveSkinProp(window, faceKey.c_str());
        RemoveSkinProp(window, bitmapKey.c_str());
    }
    // Needs PropTimerId, so it runs before the properties are removed.
    StopFadeTimer(window);
    SetWindowLongPtrA(window, GWL_STYLE, GetSkinProp(window, PropOldStyle));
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
