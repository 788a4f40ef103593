// Malformed RLE8 bitmaps straight into the decoder: each is refused with
// BitmapFormatError, and (under AddressSanitizer) nothing reads or writes
// outside a buffer on the way.
#include "bitmap_file.h"
#include "case_name.h"
#include "platform/rle8_bitmap.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using platform::BitmapFormatError;
using platform::decode_rle8_bitmap;
using namespace rle8;

// The malformed cases are sized against these: a 9th pixel is one past a row, and row 4 is one
// past the top.
constexpr int width = 8;
constexpr int height = 4;

// Stored bottom row first: a row of runs, a row with an odd absolute run, a row
// mixing both, a row ending at the end-of-bitmap code.
std::vector<std::uint8_t> well_formed_stream() {
    // Row 0 is eight 1s. Row 1 is 1,2,3 and then five 2s, with the odd absolute run padded by
    // absolute(). Row 2 is four 3s and then 0,1,2,3. Row 3 skips two pixels by delta and fills the
    // other six with 0, so every row is exactly 8 wide.
    return join({encoded(8, 1), end_of_line(),                                      //
                 absolute({1, 2, 3}), encoded(5, 2), end_of_line(),                  //
                 encoded(4, 3), absolute({0, 1, 2, 3}), end_of_line(),              //
                 delta(2, 0), encoded(6, 0), end_of_bitmap()});
}

// Every other field keeps its default, so the header, the four-entry palette and the offsets all
// follow from the stream.
BitmapFile well_formed() {
    BitmapFile file;
    file.width = width;
    file.height = height;
    file.stream = well_formed_stream();
    return file;
}

// Copies the file into an exact-size block, so that a read one byte past its end is caught rather
// than landing in spare capacity the vector may have.
platform::DecodedBitmap decode(const BitmapFile& file) {
    const ExactBytes bytes(file.bytes());
    return decode_rle8_bitmap(bytes.span());
}

// The cases below each break one thing in this file, so their refusals only mean something while
// this base decodes.
TEST(MalformedRle8, TheWellFormedBaseDecodes) {
    const auto bitmap = decode(well_formed());
    // The order is reversed from storage, so the top row, written last, comes first. Its two
    // pixels skipped by the delta are expected as index 0.
    const std::vector<std::uint8_t> top_down{0, 0, 0, 0, 0, 0, 0, 0,  //
                                             3, 3, 3, 3, 0, 1, 2, 3,  //
                                             1, 2, 3, 2, 2, 2, 2, 2,  //
                                             1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(bitmap.width, width);
    EXPECT_EQ(bitmap.height, height);
    EXPECT_EQ(bitmap.pixels, top_down);
}

struct MalformedCase {
    std::string name;
    std::function<void(BitmapFile&)> break_it;
};

// gtest prints a failing parameter through this, so a failure shows the case's name instead of the
// object's raw bytes.
void PrintTo(const MalformedCase& malformed, std::ostream* out) {
    *out << malformed.name;
}

void stream(BitmapFile& file, std::vector<std::uint8_t> codes) {
    file.stream = std::move(codes);
}

// count must not exceed codes.size(), or the size_t subtraction wraps.
std::vector<std::uint8_t> without_last(std::vector<std::uint8_t> codes, std::size_t count) {
    codes.resize(codes.size() - count);
    return codes;
}

// Each stream is read against the 8 by 4 picture. encoded(9) and a nine-index absolute run overrun
// a row by one, and encoded(255) overruns it by 247. delta(0, 4) reaches row 4 from row 0.
// without_last(…, 2) removes exactly the closing end_of_bitmap, while dropping 1 byte leaves its
// lone 0.
const std::vector<MalformedCase> stream_cases = {
    {"encoded_run_past_row_end", [](BitmapFile& f) { stream(f, join({encoded(9, 1), end_of_bitmap()})); }},
    {"absolute_run_past_row_end", [](BitmapFile& f) { stream(f, join({absolute({1, 2, 3, 4, 5, 6, 7, 0, 1}), end_of_bitmap()})); }},
    {"second_run_past_row_end", [](BitmapFile& f) { stream(f, join({encoded(8, 1), encoded(1, 1), end_of_bitmap()})); }},
    {"longest_run_in_a_narrow_row", [](BitmapFile& f) { stream(f, join({encoded(255, 1), end_of_bitmap()})); }},
    {"pixels_past_last_row",
     [](BitmapFile& f) {
         // Four ends of line climb from row 0 to row 4, one past the top, where the one-pixel run
         // would land.
         stream(f, join({end_of_line(), end_of_line(), end_of_line(), end_of_line(), encoded(1, 1), end_of_bitmap()}));
     }},
    {"end_of_line_past_last_row",
     [](BitmapFile& f) {
         // Goes one end of line further than the case above, with no pixel written.
         stream(f, join({end_of_line(), end_of_line(), end_of_line(), end_of_line(), end_of_line(), end_of_bitmap()}));
     }},
    {"delta_right_outside", [](BitmapFile& f) { stream(f, join({delta(9, 0), end_of_bitmap()})); }},
    {"delta_right_far_outside", [](BitmapFile& f) { stream(f, join({delta(255, 0), end_of_bitmap()})); }},
    {"delta_down_outside", [](BitmapFile& f) { stream(f, join({delta(0, 4), end_of_bitmap()})); }},
    {"delta_down_far_outside", [](BitmapFile& f) { stream(f, join({delta(0, 255), encoded(1, 1), end_of_bitmap()})); }},
    {"delta_to_row_end_then_pixel", [](BitmapFile& f) { stream(f, join({delta(8, 0), encoded(1, 1), end_of_bitmap()})); }},
    {"delta_from_last_row", [](BitmapFile& f) { stream(f, join({delta(0, 3), delta(0, 1), end_of_bitmap()})); }},
    {"delta_cut_short", [](BitmapFile& f) { stream(f, {0, 2, 1}); }},
    {"absolute_run_cut_short", [](BitmapFile& f) { stream(f, {0, 5, 1, 2}); }},
    {"absolute_run_without_its_padding", [](BitmapFile& f) { stream(f, {0, 3, 1, 2, 3}); }},
    {"no_end_of_bitmap", [](BitmapFile& f) { stream(f, without_last(well_formed_stream(), 2)); }},
    {"stream_ends_inside_a_code", [](BitmapFile& f) { stream(f, without_last(well_formed_stream(), 1)); }},
    {"empty_stream", [](BitmapFile& f) { stream(f, {}); }},
};

// The pixel-offset cases measure the still well-formed file, so the offset is exactly its length
// or one more. The offset 14 + 40 + 4 points one entry into the palette. The palette cases write
// fewer entries than colours_used asks for (0 meaning 256) and clear the stream so the file ends
// there. image_size minus 2 drops the end_of_bitmap.
const std::vector<MalformedCase> header_cases = {
    {"no_signature", [](BitmapFile& f) { f.signature = "MB"; }},
    {"image_size_past_end_of_file", [](BitmapFile& f) { f.image_size = static_cast<std::uint32_t>(f.stream.size() + 1); }},
    {"image_size_past_end_of_file_by_far", [](BitmapFile& f) { f.image_size = std::numeric_limits<std::uint32_t>::max(); }},
    {"image_size_cutting_off_the_end", [](BitmapFile& f) { f.image_size = static_cast<std::uint32_t>(f.stream.size() - 2); }},
    {"pixel_offset_past_end_of_file", [](BitmapFile& f) { f.pixel_offset = static_cast<std::uint32_t>(f.bytes().size() + 1); }},
    {"pixel_offset_at_end_of_file", [](BitmapFile& f) { f.pixel_offset = static_cast<std::uint32_t>(f.bytes().size()); }},
    {"pixel_offset_huge", [](BitmapFile& f) { f.pixel_offset = std::numeric_limits<std::uint32_t>::max(); }},
    {"pixel_offset_inside_palette", [](BitmapFile& f) { f.pixel_offset = 14 + 40 + 4; }},
    {"pixel_offset_inside_header", [](BitmapFile& f) { f.pixel_offset = 20; }},
    {"pixel_offset_zero", [](BitmapFile& f) { f.pixel_offset = 0; }},
    {"info_header_too_small", [](BitmapFile& f) { f.header_size = 12; }},
    {"info_header_past_end_of_file", [](BitmapFile& f) { f.header_size = 0xFFFFFFF0u; }},
    {"palette_cut_short", [](BitmapFile& f) { f.colours_used = 4; f.palette_entries_written = 2; f.stream.clear(); }},
    {"palette_of_all_256_cut_short", [](BitmapFile& f) { f.colours_used = 0; f.palette_entries_written = 3; f.stream.clear(); }},
    {"palette_over_256_colours", [](BitmapFile& f) { f.colours_used = 257; }},
    {"palette_of_huge_count", [](BitmapFile& f) { f.colours_used = std::numeric_limits<std::uint32_t>::max(); f.palette_entries_written = 4; }},
    {"no_colour_plane", [](BitmapFile& f) { f.planes = 0; }},
    {"two_colour_planes", [](BitmapFile& f) { f.planes = 2; }},
    {"depth_4", [](BitmapFile& f) { f.bits_per_pixel = 4; }},
    {"depth_24", [](BitmapFile& f) { f.bits_per_pixel = 24; }},
    {"uncompressed", [](BitmapFile& f) { f.compression = 0; }},
    {"rle4_compression", [](BitmapFile& f) { f.compression = 2; }},
    {"bitfields_compression", [](BitmapFile& f) { f.compression = 3; }},
};

// 65536 × 65536 is 2^32, which wraps to 0 in 32 bits. 8193 × 8192 is 67,117,056, one row of 8192
// past 8192 × 8192.
const std::vector<MalformedCase> size_cases = {
    {"width_zero", [](BitmapFile& f) { f.width = 0; }},
    {"height_zero", [](BitmapFile& f) { f.height = 0; }},
    {"width_negative", [](BitmapFile& f) { f.width = -width; }},
    {"height_negative_top_down", [](BitmapFile& f) { f.height = -height; }},
    {"width_most_negative", [](BitmapFile& f) { f.width = std::numeric_limits<std::int32_t>::min(); }},
    {"height_most_negative", [](BitmapFile& f) { f.height = std::numeric_limits<std::int32_t>::min(); }},
    {"width_largest", [](BitmapFile& f) { f.width = std::numeric_limits<std::int32_t>::max(); }},
    {"height_largest", [](BitmapFile& f) { f.height = std::numeric_limits<std::int32_t>::max(); }},
    {"both_largest", [](BitmapFile& f) { f.width = f.height = std::numeric_limits<std::int32_t>::max(); }},
    {"product_overflows_32_bits", [](BitmapFile& f) { f.width = 65536; f.height = 65536; }},
    {"product_just_over_64_megapixels", [](BitmapFile& f) { f.width = 8193; f.height = 8192; }},
};

class MalformedRle8 : public testing::TestWithParam<MalformedCase> {};

// Starts from the file the base test shows decoding, so the refusal comes from the single change
// break_it makes.
TEST_P(MalformedRle8, IsRefused) {
    BitmapFile file = well_formed();
    GetParam().break_it(file);
    EXPECT_THROW(decode(file), BitmapFormatError);
}

// The three lists share the one test, and the instantiation prefix tells which list a failing case
// comes from.
INSTANTIATE_TEST_SUITE_P(Streams, MalformedRle8, testing::ValuesIn(stream_cases), case_name<MalformedCase>);
INSTANTIATE_TEST_SUITE_P(Headers, MalformedRle8, testing::ValuesIn(header_cases), case_name<MalformedCase>);
INSTANTIATE_TEST_SUITE_P(Sizes, MalformedRle8, testing::ValuesIn(size_cases), case_name<MalformedCase>);

// Every prefix of a well-formed file is cut short somewhere.
TEST(MalformedRle8, EveryTruncationIsRefused) {
    // Sizes run from 0 to one byte short of the whole. The empty file and every cut inside the
    // header, palette and stream are each tried in a block of exactly that size.
    const auto whole = well_formed().bytes();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const ExactBytes prefix(std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
        EXPECT_THROW(decode_rle8_bitmap(prefix.span()), BitmapFormatError) << "cut to " << size << " bytes";
    }
}

}  // namespace
