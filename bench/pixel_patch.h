#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// A small rectangle of 0xRRGGBB pixels, row by row, and where in a window it
// must show for the probe to call the window painted.
struct PixelPatch {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Reads a binary PPM (P6, maximum value 255) to show at (left, top). Throws
// std::runtime_error on anything else.
PixelPatch read_ppm(const std::string& path, int left, int top);

}  // namespace bench
