/*
 * Writes a BMP file in memory: a 14-byte file header, a 40-byte info header, a grey palette, then
 * the caller's stream unchanged. put16 and put32 store values least significant byte first, as BMP
 * headers require.
 */
#include "bitmap_bytes.h"

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> bitmap_file(int width, int height, const std::vector<std::uint8_t>& stream, std::uint32_t colours) {
    std::vector<std::uint8_t> file{'B', 'M'};
    // With the default four colours the pixel data starts at 14 + 40 + 16 = 70, and the size field
    // holds 70 plus the stream's length.
    const std::uint32_t offset = 14 + 40 + 4 * colours;
    put32(file, offset + static_cast<std::uint32_t>(stream.size()));
    put32(file, 0);
    put32(file, offset);
    put32(file, 40);
    put32(file, static_cast<std::uint32_t>(width));
    put32(file, static_cast<std::uint32_t>(height));
    put16(file, 1);
    put16(file, 8);
    // 8 bits per pixel with compression 1, the RLE8 method.
    put32(file, 1);
    put32(file, static_cast<std::uint32_t>(stream.size()));
    put32(file, 0);
    put32(file, 0);
    put32(file, colours);
    put32(file, 0);
    for (std::uint32_t i = 0; i < colours; ++i) {
        // Four colours give levels 0x00, 0x40, 0x80 and 0xC0; the byte cast wraps from i = 4 on.
        const auto level = static_cast<std::uint8_t>(i * 0x40);
        file.insert(file.end(), {level, level, level, 0});
    }
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

