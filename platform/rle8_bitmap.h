#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform {

class BitmapFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A Windows bitmap of 8 bits per pixel, run-length encoded (RLE8), as its
// headers describe it. The stream refers into the file's bytes.
struct Rle8Bitmap {
    int width = 0;
    int height = 0;
    std::array<std::uint32_t, 256> palette{};  // 0xFFRRGGBB; entries past "colours used" are black
    std::span<const std::byte> stream;
};

// Receives the pixels of an RLE8 stream run by run, rows counted from the top.
// Every run lies inside the picture by the time it arrives.
class Rle8Sink {
public:
    virtual ~Rle8Sink() = default;
    virtual void fill(int row, int column, int count, std::uint8_t index) = 0;
    virtual void copy(int row, int column, std::span<const std::byte> indices) = 0;
};

// Reads the headers and palette of a whole bitmap file. Anything that is not
// an 8-bit RLE8 bitmap whose parts lie inside the file throws BitmapFormatError.
Rle8Bitmap read_rle8_bitmap(std::span<const std::byte> file);

// Walks the stream, handing each run to the sink. A run outside the picture,
// or a stream that ends without its end-of-bitmap code, throws
// BitmapFormatError; pixels no run reaches are left to the sink.
void decode_rle8_stream(const Rle8Bitmap& bitmap, Rle8Sink& sink);

// A bitmap decoded to palette indices.
struct DecodedBitmap {
    int width = 0;
    int height = 0;
    std::array<std::uint32_t, 256> palette{};
    std::vector<std::uint8_t> pixels;  // width * height indices, top row first; 0 where no run reached
};

DecodedBitmap decode_rle8_bitmap(std::span<const std::byte> file);

}  // namespace platform
