#include "platform/rle8_bitmap.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using platform::BitmapFormatError;
using platform::decode_rle8_bitmap;

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// A complete file around an RLE8 stream, with a palette of `colours` grey levels.
std::vector<std::uint8_t> bitmap_file(int width, int height, const std::vector<std::uint8_t>& stream, std::uint32_t colours = 4) {
    std::vector<std::uint8_t> file{'B', 'M'};
    const std::uint32_t offset = 14 + 40 + 4 * colours;
    put32(file, offset + static_cast<std::uint32_t>(stream.size()));
    put32(file, 0);
    put32(file, offset);
    put32(file, 40);
    put32(file, static_cast<std::uint32_t>(width));
    put32(file, static_cast<std::uint32_t>(height));
    put16(file, 1);
    put16(file, 8);
    put32(file, 1);
    put32(file, static_cast<std::uint32_t>(stream.size()));
    put32(file, 0);
    put32(file, 0);
    put32(file, colours);
    put32(file, 0);
    for (std::uint32_t i = 0; i < colours; ++i) {
        const auto level = static_cast<std::uint8_t>(i * 0x40);
        file.insert(file.end(), {level, level, level, 0});
    }
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

std::vector<std::uint8_t> decode_pixels(int width, int height, const std::vector<std::uint8_t>& stream) {
    const auto file = bitmap_file(width, height, stream);
    return decode_rle8_bitmap(std::as_bytes(std::span(file))).pixels;
}

TEST(Rle8Bitmap, ReadsHeaderAndPalette) {
    const auto file = bitmap_file(2, 1, {2, 3, 0, 1});
    const auto bitmap = decode_rle8_bitmap(std::as_bytes(std::span(file)));
    EXPECT_EQ(bitmap.width, 2);
    EXPECT_EQ(bitmap.height, 1);
    EXPECT_EQ(bitmap.palette[1], 0xFF404040u);
    EXPECT_EQ(bitmap.palette[3], 0xFFC0C0C0u);
    EXPECT_EQ(bitmap.palette[4], 0xFF000000u) << "entries past the colours used read as black";
}

struct StreamCase {
    const char* name;
    int width;
    int height;
    std::vector<std::uint8_t> stream;
    std::vector<std::uint8_t> top_down_pixels;
};

class Rle8Stream : public testing::TestWithParam<StreamCase> {};

TEST_P(Rle8Stream, DecodesToTheseIndices) {
    const StreamCase& c = GetParam();
    EXPECT_EQ(decode_pixels(c.width, c.height, c.stream), c.top_down_pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, Rle8Stream,
    testing::Values(
        StreamCase{"encoded_runs", 4, 1, {3, 2, 1, 1, 0, 1}, {2, 2, 2, 1}},
        StreamCase{"odd_absolute_run_is_padded", 4, 1, {0, 3, 1, 2, 3, 0, 1, 0, 0, 1}, {1, 2, 3, 0}},
        StreamCase{"even_absolute_run", 4, 1, {0, 4, 3, 2, 1, 0, 0, 1}, {3, 2, 1, 0}},
        StreamCase{"rows_are_stored_bottom_up", 2, 2, {2, 1, 0, 0, 2, 3, 0, 1}, {3, 3, 1, 1}},
        StreamCase{"early_end_of_line_leaves_index_zero", 3, 2, {1, 2, 0, 0, 3, 1, 0, 1}, {1, 1, 1, 2, 0, 0}},
        StreamCase{"delta_skips_pixels", 3, 2, {0, 2, 1, 1, 1, 3, 0, 1}, {0, 3, 0, 0, 0, 0}},
        StreamCase{"end_of_bitmap_early_leaves_the_rest_zero", 2, 2, {2, 1, 0, 1}, {0, 0, 1, 1}}),
    case_name<StreamCase>);

TEST(Rle8Bitmap, RejectsARunPastTheRowEnd) {
    EXPECT_THROW(decode_pixels(2, 1, {3, 1, 0, 1}), BitmapFormatError);
}

TEST(Rle8Bitmap, RejectsAStreamWithoutEndOfBitmap) {
    EXPECT_THROW(decode_pixels(2, 1, {2, 1}), BitmapFormatError);
}

}  // namespace
