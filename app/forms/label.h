// A label without a window of its own: its form paints it and hit-tests the mouse against it.
#pragma once

#include "app/forms/layout.h"

#include <windows.h>

#include <string>

namespace forms {

class Label {
  public:
    Label(HWND form, const LabelLayout& layout);
    ~Label();
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

    const char* Name() const { return name_; }
    const std::wstring& Caption() const { return caption_; }
    RECT Bounds() const { return bounds_; } // in the form's client pixels
    HFONT Font() const { return font_; }
    COLORREF ForeColor() const { return foreColor_; }
    bool Underline() const { return logFont_.lfUnderline != 0; }

    void SetUnderline(bool underline);
    void SetForeColor(COLORREF color);

    bool Contains(POINT point) const { return PtInRect(&bounds_, point) != 0; }
    void Paint(HDC dc) const;

  private:
    UINT TextFormat() const;
    void MakeFont(); // builds the font from logFont_ and sizes the label to it
    void Invalidate() const;

    HWND form_;
    const char* name_;
    std::wstring caption_;
    LOGFONTW logFont_{};
    HFONT font_ = nullptr;
    COLORREF foreColor_;
    Align align_;
    bool autoSize_;
    bool wordWrap_;
    RECT bounds_{};
};

} // namespace forms
