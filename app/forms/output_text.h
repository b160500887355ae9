// What a console program wrote, as text for a message box.
#pragma once

#include <string>

namespace forms {

struct OutputText {
    std::wstring text;
    bool cut = false; // some of what the program wrote is not in `text`
};

// `kept`: the first bytes that the program wrote; `cut`: it wrote more than those. The text is
// UTF-16LE when it starts with a byte-order mark or has the NUL bytes of mostly-ASCII text in
// UTF-16LE, otherwise `oemCodePage`, the code page that console programs write in (GetOEMCP()).
// It ends on a whole character: a character that the cut split is left out and counted as cut.
// A NUL shows as a blank, as a console shows it, so that it never ends the text.
OutputText DecodeOutput(const std::string& kept, bool cut, unsigned oemCodePage);

} // namespace forms
