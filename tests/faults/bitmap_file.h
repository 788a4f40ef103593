#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A Windows bitmap file put together field by field, so that a test can make
// any field lie. Fields left unset are worked out from the others as a
// well-formed file has them.
struct BitmapFile {
    std::string signature = "BM";
    std::optional<std::uint32_t> file_size;
    std::optional<std::uint32_t> pixel_offset;
    std::uint32_t header_size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bits_per_pixel = 8;
    std::uint32_t compression = 1;  // RLE8
    std::optional<std::uint32_t> image_size;
    std::uint32_t colours_used = 4;
    std::optional<std::uint32_t> palette_entries_written;
    std::vector<std::uint8_t> stream;

    std::vector<std::uint8_t> bytes() const;
};

// The codes of an RLE8 stream.
namespace rle8 {
std::vector<std::uint8_t> encoded(std::uint8_t count, std::uint8_t index);
std::vector<std::uint8_t> absolute(const std::vector<std::uint8_t>& indices);  // padded to a whole word
std::vector<std::uint8_t> delta(std::uint8_t right, std::uint8_t down);
std::vector<std::uint8_t> end_of_line();
std::vector<std::uint8_t> end_of_bitmap();
std::vector<std::uint8_t> join(std::initializer_list<std::vector<std::uint8_t>> parts);
// Every row coded in full by encoded runs, each row in its own colour.
std::vector<std::uint8_t> striped(int width, int height);
}  // namespace rle8

// The bytes in a heap block of exactly their size, so that AddressSanitizer
// sees any read past the end.
class ExactBytes {
public:
    explicit ExactBytes(const std::vector<std::uint8_t>& bytes);
    std::span<const std::byte> span() const { return {block_.get(), size_}; }

private:
    std::size_t size_;
    std::unique_ptr<std::byte[]> block_;
};
