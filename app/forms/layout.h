// A window's stored layout: what a form is built from each time it is loaded.
// Places are in twips and font sizes in points, as the layouts are written.
#pragma once

#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

namespace forms {

constexpr int TwipsPerPixel = 15; // at 96 dots per inch

// Left, top, width and height in twips.
struct Place {
    int left, top, width, height;
};

struct Font {
    const wchar_t* face;
    double points;
    int weight;
    bool underline;
    BYTE charset;
};

enum class Align { Left, Center };

// A label has no window: its form draws it and hit-tests the mouse against it.
struct LabelLayout {
    const char* name;
    std::wstring caption;
    Place place;
    Font font;
    COLORREF foreColor;
    Align align;
    bool autoSize; // grows or shrinks to its caption, keeping its left and top edges
    bool wordWrap; // wraps at its width (only for labels of fixed size)
};

struct ButtonLayout {
    const char* name;
    const wchar_t* caption;
    Place place; // relative to the frame
};

// A group frame with its caption in its own colour, holding push buttons in tab order.
struct FrameLayout {
    const char* name;
    const wchar_t* caption;
    Place place;
    COLORREF foreColor;
    std::vector<ButtonLayout> buttons;
};

enum class Border { Sizable, FixedSingle };

struct FormLayout {
    std::wstring caption;
    int clientWidth, clientHeight; // twips
    Border border;
    bool minButton;
    bool maxButton;
    const Font* font; // none: the system's user-interface font
    std::vector<LabelLayout> labels;
    std::vector<FrameLayout> frames;
};

inline int ToPixels(int twips) { return twips / TwipsPerPixel; }

inline LOGFONTW LogFontOf(const Font& font) {
    LOGFONTW lf{};
    // A character height in pixels at 96 dpi; a negative height asks for the em size.
    lf.lfHeight = -static_cast<LONG>(std::lround(font.points * 96.0 / 72.0));
    lf.lfWeight = font.weight;
    lf.lfUnderline = font.underline ? TRUE : FALSE;
    lf.lfCharSet = font.charset;
    lstrcpynW(lf.lfFaceName, font.face, LF_FACESIZE);
    return lf;
}

} // namespace forms
