// The application icon's picture: the power symbol on a black disc, drawn procedurally.
#pragma once

#include <cstdint>
#include <vector>

struct Rgba {
    std::uint8_t r, g, b, a;
};

// Rows top to bottom, `size` x `size` pixels, straight (not premultiplied) alpha.
using Picture = std::vector<Rgba>;

// White symbol on the disc with the disc's soft reflection below it, anti-aliased.
Picture DrawReflectedPicture(int size);

// The symbol cut out of a disc that fills the image; every pixel fully opaque or fully clear,
// for images whose only transparency is the 1-bit mask.
Picture DrawCutOutPicture(int size);
