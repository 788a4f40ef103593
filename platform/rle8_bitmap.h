#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform {

// A Windows bitmap of 8 bits per pixel, run-length encoded (RLE8), decoded
// to palette indices.
struct DecodedBitmap {
    int width = 0;
    int height = 0;
    std::array<std::uint32_t, 256> palette{};  // 0xFFRRGGBB; entries past "colours used" are black
    std::vector<std::uint8_t> pixels;         // width * height indices, top row first
};

class BitmapFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole bitmap file. Anything that is not a well-formed RLE8 bitmap,
// or that would read or write outside a buffer, throws BitmapFormatError.
DecodedBitmap decode_rle8_bitmap(std::span<const std::byte> file);

}  // namespace platform
