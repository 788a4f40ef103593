#pragma once

#include "indexed_image.h"
#include "palette.h"

#include <cstdint>
#include <vector>

namespace framegen {

// A complete BMP file: 8 bits per pixel, RLE8-compressed, rows stored bottom-up.
std::vector<std::uint8_t> write_rle8_bitmap(const IndexedImage& image, const Palette& palette);

}  // namespace framegen
