/*
 * Checks decode_rle8_bitmap against whole files built by the bitmap_file helper: the header's size
 * and palette, the pixel indices each kind of RLE8 step produces, and the BitmapFormatError it
 * throws when a run overflows a row or the stream never ends the bitmap.
 */
#include "platform/rle8_bitmap.h"

#include "bitmap_bytes.h"
#include "case_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using platform::BitmapFormatError;
using platform::decode_rle8_bitmap;

namespace {

// Returns only the decoded indices, so each case below states just the stream and the pixels.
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

// A nonzero first byte repeats the next index that many times. A zero first byte escapes: 0 ends
// the line, 1 ends the bitmap, 2 moves by the next two bytes, and 3 or more starts an absolute run
// padded to even length. The expected pixels are listed top row first.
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

// In delta_skips_pixels, 0,2,1,1 moves from the bottom-left to x 1 of the second stored row, which
// is the top row. Then 1,3 writes one index 3 there, giving 0,3,0 above 0,0,0.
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
    // A run of three in a row two pixels wide is an error, not clipped or wrapped.
    EXPECT_THROW(decode_pixels(2, 1, {3, 1, 0, 1}), BitmapFormatError);
}

TEST(Rle8Bitmap, RejectsAStreamWithoutEndOfBitmap) {
    // The two pixels fill the only row, yet without the 0,1 escape the stream is still rejected.
    EXPECT_THROW(decode_pixels(2, 1, {2, 1}), BitmapFormatError);
}

}  // namespace
