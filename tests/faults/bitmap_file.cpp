/*
 * Builds Windows bitmap files byte by byte for the fault tests, along with the RLE8 codes that
 * fill their pixel streams. BitmapFile::bytes writes the 14-byte file header, the 40-byte info
 * header, the palette and then the stream, putting each multi-byte field through LittleEndian. Any
 * optional field left unset is computed from the others, so a test that sets one gets exactly that
 * value. Each rle8 helper returns one code as a small byte vector, and join concatenates them in
 * order. ExactBytes copies a finished file into a block of exactly its size.
 */
#include "bitmap_file.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t file_header_size = 14;

// Appends each value low byte first. u16 keeps only the low 16 bits of its argument, and u32
// writes the low half before the high, so 0x00030201 becomes 01 02 03 00.
class LittleEndian {
public:
    void u16(std::uint32_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value) {
        u16(value & 0xFFFFu);
        u16(value >> 16);
    }
    std::vector<std::uint8_t> bytes;
};

}  // namespace

std::vector<std::uint8_t> BitmapFile::bytes() const {
    // A colours_used of 0 stands for a full palette of 256. When palette_entries_written is set,
    // it overrides how many entries are actually written, which lets a test cut the palette short.
    const std::uint32_t entries = palette_entries_written.value_or(colours_used == 0 ? 256 : colours_used);
    // With the defaults (a 40-byte header and four colours) the stream starts at 14 + 40 + 16 =
    // 70. A header_size under 40 still writes all forty bytes below, so the offset then lands
    // inside them.
    const std::uint32_t offset = file_header_size + header_size + 4 * entries;
    const auto stream_size = static_cast<std::uint32_t>(stream.size());
    LittleEndian out;
    out.bytes.assign(signature.begin(), signature.end());
    out.u32(file_size.value_or(offset + stream_size));
    out.u32(0);  // two reserved words
    out.u32(pixel_offset.value_or(offset));
    out.u32(header_size);
    out.u32(static_cast<std::uint32_t>(width));
    out.u32(static_cast<std::uint32_t>(height));
    out.u16(planes);
    out.u16(bits_per_pixel);
    out.u32(compression);
    out.u32(image_size.value_or(stream_size));
    out.u32(0);  // horizontal resolution
    out.u32(0);  // vertical resolution
    out.u32(colours_used);
    out.u32(0);  // colours important
    if (header_size > 40) {  // a larger header's further fields, bounded so that a lying size stays cheap
        out.bytes.resize(out.bytes.size() + std::min<std::uint32_t>(header_size - 40, 4096));
    }
    for (std::uint32_t i = 0; i < entries; ++i) {
        out.u32(i * 0x00030201u);  // blue, green, red, 0
    }
    out.bytes.insert(out.bytes.end(), stream.begin(), stream.end());
    return out.bytes;
}

namespace rle8 {

std::vector<std::uint8_t> encoded(std::uint8_t count, std::uint8_t index) {
    return {count, index};
}

// With fewer than three indices the header reads as one of the escapes below (0,0 end of line, 0,1
// end of bitmap, 0,2 delta). Above 255 indices, the count's cast keeps only the low byte.
std::vector<std::uint8_t> absolute(const std::vector<std::uint8_t>& indices) {
    // Grown from an empty vector: GCC 12 misreads an insert after a two-byte
    // initialiser as a write past its end and warns in optimised builds.
    std::vector<std::uint8_t> codes;
    codes.reserve(indices.size() + 3);
    codes.push_back(0);
    codes.push_back(static_cast<std::uint8_t>(indices.size()));
    codes.insert(codes.end(), indices.begin(), indices.end());
    // Pads an odd run so the next code starts on an even offset: three indices give 0,3,a,b,c,0.
    if (indices.size() % 2 != 0) {
        codes.push_back(0);
    }
    return codes;
}

std::vector<std::uint8_t> delta(std::uint8_t right, std::uint8_t down) {
    return {0, 2, right, down};
}

std::vector<std::uint8_t> end_of_line() {
    return {0, 0};
}

std::vector<std::uint8_t> end_of_bitmap() {
    return {0, 1};
}

std::vector<std::uint8_t> join(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

std::vector<std::uint8_t> striped(int width, int height) {
    std::vector<std::uint8_t> codes;
    for (int row = 0; row < height; ++row) {
        for (int left = width; left > 0; left -= 255) {
            // A row wider than 255 is split, so width 600 gives runs of 255, 255 and 90. The
            // colour row % 4 stays within the default four-entry palette.
            const auto run = encoded(static_cast<std::uint8_t>(std::min(left, 255)), static_cast<std::uint8_t>(row % 4));
            codes.insert(codes.end(), run.begin(), run.end());
        }
        // The last row ends the bitmap instead of the line, so no row past the height is opened.
        const auto end = row + 1 < height ? end_of_line() : end_of_bitmap();
        codes.insert(codes.end(), end.begin(), end.end());
    }
    return codes;
}

}  // namespace rle8

ExactBytes::ExactBytes(const std::vector<std::uint8_t>& bytes)
    : size_(bytes.size()), block_(std::make_unique<std::byte[]>(std::max<std::size_t>(size_, 1))) {
    if (size_ > 0) {
        std::memcpy(block_.get(), bytes.data(), size_);
    }
}
