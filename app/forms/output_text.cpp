#include "app/forms/output_text.h"

#include <windows.h>

namespace forms {

namespace {

unsigned char ByteAt(const std::string& bytes, size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

bool StartsWithByteOrderMark(const std::string& bytes) {
    return bytes.size() >= 2 && ByteAt(bytes, 0) == 0xFF && ByteAt(bytes, 1) == 0xFE;
}

// ASCII in UTF-16LE has a NUL high byte in every character; text in the OEM code page has NUL
// bytes, if at all, as often at even places as at odd ones.
bool LooksLikeUtf16(const std::string& bytes) {
    const size_t units = bytes.size() / 2;
    size_t lowNuls = 0, highNuls = 0;
    for (size_t i = 0; i < units; ++i) {
        if (ByteAt(bytes, 2 * i) == 0) ++lowNuls;
        if (ByteAt(bytes, 2 * i + 1) == 0) ++highNuls;
    }
    return units > 0 && highNuls * 2 >= units && lowNuls * 4 <= highNuls;
}

std::wstring DecodedUtf16(const std::string& bytes, size_t from, bool& cut) {
    std::wstring text;
    for (size_t i = from; i + 1 < bytes.size(); i += 2)
        text += static_cast<wchar_t>(ByteAt(bytes, i) | ByteAt(bytes, i + 1) << 8);
    if ((bytes.size() - from) % 2 != 0) cut = true;
    if (!text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF) {
        text.pop_back(); // the first half of a surrogate pair
        cut = true;
    }
    return text;
}

// The length of the UTF-8 sequence that a byte starts; 0 for a continuation byte or none.
size_t Utf8SequenceLength(unsigned char byte) {
    if (byte < 0x80) return 1;
    if (byte >= 0xC0 && byte < 0xE0) return 2;
    if (byte >= 0xE0 && byte < 0xF0) return 3;
    if (byte >= 0xF0 && byte < 0xF8) return 4;
    return 0;
}

// A UTF-8 character's bytes tell its length from its first byte, so only the last one can be
// cut short.
size_t WholeUtf8End(const std::string& bytes) {
    const size_t size = bytes.size();
    for (size_t back = 1; back <= 4 && back <= size; ++back) {
        const size_t length = Utf8SequenceLength(ByteAt(bytes, size - back));
        if (length == 0) continue;
        return length > back ? size - back : size;
    }
    return size; // no character that a cut split: the code page shows the bytes as they are
}

// A double-byte character's second byte can have the value of a first byte, so whole
// characters are found by walking from the start.
size_t WholeCharactersEnd(const std::string& bytes, UINT codePage) {
    if (codePage == CP_UTF8) return WholeUtf8End(bytes);
    size_t end = 0;
    while (end < bytes.size()) {
        const size_t length = IsDBCSLeadByteEx(codePage, ByteAt(bytes, end)) ? 2 : 1;
        if (end + length > bytes.size()) break;
        end += length;
    }
    return end;
}

std::wstring DecodedOem(const std::string& bytes, UINT codePage, bool& cut) {
    const size_t end = WholeCharactersEnd(bytes, codePage);
    if (end < bytes.size()) cut = true;
    if (end == 0) return {};
    const int length = static_cast<int>(end);
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    if (size <= 0) return {};
    std::wstring text(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), length, &text[0], size);
    return text;
}

} // namespace

OutputText DecodeOutput(const std::string& kept, bool cut, unsigned oemCodePage) {
    OutputText decoded;
    decoded.cut = cut;
    if (StartsWithByteOrderMark(kept))
        decoded.text = DecodedUtf16(kept, 2, decoded.cut);
    else if (LooksLikeUtf16(kept))
        decoded.text = DecodedUtf16(kept, 0, decoded.cut);
    else
        decoded.text = DecodedOem(kept, oemCodePage, decoded.cut);
    for (wchar_t& c : decoded.text)
        if (c == L'\0') c = L' ';
    return decoded;
}

} // namespace forms
