#pragma once

#include <cstdint>
#include <vector>

// A complete RLE8 bitmap file around an RLE8 stream, with a palette of
// `colours` grey levels (entry i is i x 0x40 in each channel).
std::vector<std::uint8_t> bitmap_file(int width, int height, const std::vector<std::uint8_t>& stream, std::uint32_t colours = 4);
