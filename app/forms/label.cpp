/*
 * Measures and draws a text directly on its form's surface and owns the font for it. The
 * constructor and SetUnderline both go through MakeFont, which replaces the font and, for an
 * auto-sized label, recomputes the right and bottom edges. Setters invalidate the label's area on
 * the form, whose WM_PAINT then calls Paint.
 */
#include "app/forms/label.h"

namespace forms {

Label::Label(HWND form, const LabelLayout& layout)
    : form_(form), name_(layout.name), caption_(layout.caption), logFont_(LogFontOf(layout.font)),
      foreColor_(layout.foreColor), align_(layout.align), autoSize_(layout.autoSize),
      wordWrap_(layout.wordWrap) {
    const Place& p = layout.place;
    // Position and size are rounded down separately: left 100 and width 100 twips give 6 and 6
    // pixels, so the right edge is 12, not 200 / 15 = 13.
    bounds_ = {ToPixels(p.left), ToPixels(p.top), ToPixels(p.left) + ToPixels(p.width),
               ToPixels(p.top) + ToPixels(p.height)};
    MakeFont();
}

Label::~Label() {
    if (font_) DeleteObject(font_);
}

UINT Label::TextFormat() const {
    UINT format = DT_NOPREFIX | (align_ == Align::Center ? DT_CENTER : DT_LEFT);
    if (wordWrap_) format |= DT_WORDBREAK;
    return format;
}

void Label::MakeFont() {
    HFONT old = font_;
    font_ = CreateFontIndirectW(&logFont_);
    if (old) DeleteObject(old);
    if (!autoSize_) return;
    HDC dc = GetDC(form_);
    HGDIOBJ previous = SelectObject(dc, font_);
    RECT size{0, 0, bounds_.right - bounds_.left, 0};
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &size,
              TextFormat() | DT_CALCRECT);
    // Some fonts put the underline below their text cell; the label holds it all the same,
    // so that it is repainted with the label.
    OUTLINETEXTMETRICW metrics{};
    if (GetOutlineTextMetricsW(dc, sizeof metrics, &metrics)) {
        const TEXTMETRICW &text = metrics.otmTextMetrics;
        const int lines = (size.bottom - size.top) / (text.tmHeight > 0 ? text.tmHeight : 1);
        // With one line, height 18, ascent 15, underscore position -3 and thickness 1, the
        // underline ends at 15 + 3 + 1 = 19, so the label grows from 18 to 19.
        const int underlineBottom = (lines - 1) * text.tmHeight + text.tmAscent -
                                    metrics.otmsUnderscorePosition + metrics.otmsUnderscoreSize;
        if (underlineBottom > size.bottom - size.top) size.bottom = size.top + underlineBottom;
    }
    SelectObject(dc, previous);
    ReleaseDC(form_, dc);
    bounds_.right = bounds_.left + (size.right - size.left);
    bounds_.bottom = bounds_.top + (size.bottom - size.top);
}

void Label::Invalidate() const { InvalidateRect(form_, &bounds_, TRUE); }

void Label::SetUnderline(bool underline) {
    if (Underline() == underline) return;
    // Invalidated before and after, because MakeFont may change the bounds and both the old and
    // the new area need repainting.
    Invalidate();
    logFont_.lfUnderline = underline ? TRUE : FALSE;
    MakeFont();
    Invalidate();
}

void Label::SetForeColor(COLORREF color) {
    if (foreColor_ == color) return;
    foreColor_ = color;
    Invalidate();
}

void Label::Paint(HDC dc) const {
    HGDIOBJ previous = SelectObject(dc, font_);
    SetTextColor(dc, foreColor_);
    SetBkMode(dc, TRANSPARENT);
    RECT box = bounds_;
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &box, TextFormat());
    SelectObject(dc, previous);
}

} // namespace forms
