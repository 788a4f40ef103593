/*
 * Builds a BMP file in memory. The pixel stream is RLE8-encoded first because both headers need
 * its byte count. The file header, info header, palette and stream are then written in that order
 * through one little-endian writer, whose bytes are taken out at the end.
 */
#include "rle8_bitmap_writer.h"

#include "little_endian_writer.h"
#include "rle8_encoder.h"

namespace framegen {

namespace {

constexpr std::uint32_t file_header_size = 14;
constexpr std::uint32_t info_header_size = 40;
constexpr std::uint32_t palette_size = 256 * 4;
// The offset assumes a colour table of exactly 256 four-byte entries, matching the 256 colours
// declared in the info header, so the palette passed in must hold 256 entries.
constexpr std::uint32_t pixel_data_offset = file_header_size + info_header_size + palette_size;  // 1078

void put_file_header(LittleEndianWriter& out, std::uint32_t image_size) {
    out.put_bytes("BM");
    out.put_u32(pixel_data_offset + image_size);  // file size
    out.put_u16(0);                               // reserved
    out.put_u16(0);                               // reserved
    out.put_u32(pixel_data_offset);
}

void put_info_header(LittleEndianWriter& out, const IndexedImage& image, std::uint32_t image_size) {
    out.put_u32(info_header_size);
    out.put_i32(image.width());
    out.put_i32(image.height());  // positive: the first stored row is the bottom row
    out.put_u16(1);               // planes
    out.put_u16(8);               // bits per pixel
    out.put_u32(1);               // compression: RLE8
    // The stored image size is the compressed stream length, not width times height.
    out.put_u32(image_size);
    out.put_i32(0);               // horizontal resolution, not given
    out.put_i32(0);               // vertical resolution, not given
    out.put_u32(256);             // colours used
    out.put_u32(0);               // colours important: all
}

// Each entry is written blue, green, red, then a zero byte, the order BMP colour tables use.
void put_palette(LittleEndianWriter& out, const Palette& palette) {
    for (const Rgb& colour : palette) {
        out.put_u8(colour.blue);
        out.put_u8(colour.green);
        out.put_u8(colour.red);
        out.put_u8(0);
    }
}

}  // namespace

std::vector<std::uint8_t> write_rle8_bitmap(const IndexedImage& image, const Palette& palette) {
    const std::vector<std::uint8_t> pixel_data = encode_rle8(image);
    const auto image_size = static_cast<std::uint32_t>(pixel_data.size());
    LittleEndianWriter out;
    put_file_header(out, image_size);
    put_info_header(out, image, image_size);
    put_palette(out, palette);
    out.put_bytes(pixel_data);
    return out.take();
}

}  // namespace framegen
