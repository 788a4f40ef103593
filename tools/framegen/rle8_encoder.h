#pragma once

#include "indexed_image.h"

#include <cstdint>
#include <span>
#include <vector>

namespace framegen {

// Codes one row as encoded and absolute runs, as few bytes as possible, without its end code.
void append_rle8_row(std::span<const std::uint8_t> row, std::vector<std::uint8_t>& out);

// The whole RLE8 stream: rows bottom-up, each closed by end-of-line, the last by end-of-bitmap.
std::vector<std::uint8_t> encode_rle8(const IndexedImage& image);

}  // namespace framegen
