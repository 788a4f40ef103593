// Writes what the run time's decoder reads from one picture file to standard output:
// width and height as 32-bit little-endian integers, the 256 palette entries as 32-bit
// little-endian 0xFFRRGGBB values, then one palette index per pixel, top row first.
#include "platform/rle8_bitmap.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <vector>

namespace {

void put_u32(std::ostream& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFU));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: decode_frame FILE.bmp\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.eof() && in.fail()) {
        std::cerr << "decode_frame: cannot read " << argv[1] << "\n";
        return 1;
    }
    try {
        const platform::DecodedBitmap bitmap = platform::decode_rle8_bitmap(std::as_bytes(std::span(bytes)));
        put_u32(std::cout, static_cast<std::uint32_t>(bitmap.width));
        put_u32(std::cout, static_cast<std::uint32_t>(bitmap.height));
        for (const std::uint32_t entry : bitmap.palette) {
            put_u32(std::cout, entry);
        }
        std::cout.write(reinterpret_cast<const char*>(bitmap.pixels.data()),
                        static_cast<std::streamsize>(bitmap.pixels.size()));
        return std::cout ? 0 : 1;
    } catch (const platform::BitmapFormatError& error) {
        std::cerr << "decode_frame: " << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
}
