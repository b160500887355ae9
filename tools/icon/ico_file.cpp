/*
 * Builds a whole .ico file in memory and writes it in one go. Each image is first encoded as a
 * DIB, because the directory at the front needs the sizes and offsets of the data that follows it.
 * Numbers go through Put16 and Put32, which fix the byte order whatever the host's is.
 */
#include "ico_file.h"

#include <cstdint>
#include <fstream>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, and bits above the sixteenth are dropped: 0x1234 becomes 34 12.
void Put16(Bytes& out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Rounds a row up to a multiple of four bytes: 48 pixels at 1 bit give (48 + 31) / 32 * 4 = 8.
int RowBytes(int width, int bits) { return (width * bits + 31) / 32 * 4; }

// The weights add up to 1000 and the 500 rounds to nearest, so white gives exactly 255.
std::uint8_t Grey(const Rgba& c) {
    return static_cast<std::uint8_t>((c.r * 299 + c.g * 587 + c.b * 114 + 500) / 1000);
}

// BITMAPINFOHEADER, palette, colour bits, AND mask; rows bottom-up, the height counting both.
Bytes EncodeDib(const IconImage& image) {
    const int size = image.size, bits = image.bitsPerPixel;
    const int colourRow = RowBytes(size, bits), maskRow = RowBytes(size, 1);
    const int paletteEntries = bits == 8 ? 256 : 0;
    Bytes out;
    Put32(out, 40);
    Put32(out, size);
    Put32(out, size * 2);
    Put16(out, 1);
    Put16(out, bits);
    Put32(out, 0); // BI_RGB
    // Counts the mask as well: 48 pixels at 8 bits give (48 + 8) * 48 = 2688.
    Put32(out, (colourRow + maskRow) * size);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, paletteEntries);
    Put32(out, 0);
    // Entry i is the grey of level i, which lets the 8-bit branch store a grey value directly as
    // its palette index.
    for (int i = 0; i < paletteEntries; ++i)
        Put32(out, i * 0x010101u);

    for (int y = size - 1; y >= 0; --y) {
        Bytes row;
        for (int x = 0; x < size; ++x) {
            // The picture must hold size * size pixels; nothing here checks it.
            const Rgba& c = image.picture[y * size + x];
            // Cleared pixels are black so that drawing without alpha leaves the background.
            Rgba shown = c.a == 0 ? Rgba{0, 0, 0, 0} : c;
            if (bits == 8) {
                row.push_back(Grey(shown));
            } else {
                row.push_back(shown.b);
                row.push_back(shown.g);
                row.push_back(shown.r);
                if (bits == 32) row.push_back(shown.a);
            }
        }
        row.resize(colourRow, 0);
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = size - 1; y >= 0; --y) {
        Bytes row(maskRow, 0);
        // Only alpha 0 sets a mask bit, so partly transparent pixels count as opaque. The leftmost
        // pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < size; ++x)
            if (image.picture[y * size + x].a == 0) row[x / 8] |= 0x80 >> (x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

bool WriteIconFile(const std::string& path, const std::vector<IconImage>& images) {
    std::vector<Bytes> dibs;
    for (const IconImage& image : images)
        dibs.push_back(EncodeDib(image));

    Bytes out;
    Put16(out, 0);
    Put16(out, 1); // icon
    Put16(out, static_cast<unsigned>(images.size()));
    // Image data starts right after the header and directory, at byte 70 for four images. A first
    // DIB of 3752 bytes puts the second at 3822.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        out.push_back(images[i].size >= 256 ? 0 : images[i].size); // 0 stands for 256
        out.push_back(images[i].size >= 256 ? 0 : images[i].size);
        out.push_back(0); // colour count: 0 from 8 bits up
        out.push_back(0);
        Put16(out, 1);
        Put16(out, images[i].bitsPerPixel);
        Put32(out, static_cast<std::uint32_t>(dibs[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(dibs[i].size());
    }
    // Must follow the directory's order, or the offsets would point at the wrong images.
    for (const Bytes& dib : dibs)
        out.insert(out.end(), dib.begin(), dib.end());

    // Replaces an existing file. If it cannot be opened, the write does nothing and the result is
    // false.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}
