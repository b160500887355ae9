// Icon images as uncompressed DIBs (colour bits, then the transparency mask) in an .ico file.
#pragma once

#include "picture.h"

#include <string>
#include <vector>

struct IconImage {
    int size;
    int bitsPerPixel; // 8 (grey palette of 256 entries), 24 or 32 (with alpha)
    Picture picture;
};

// Writes the images in the given order; false when the file cannot be written.
bool WriteIconFile(const std::string& path, const std::vector<IconImage>& images);
