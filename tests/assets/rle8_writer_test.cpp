// Our RLE8 writer, read back by Qt's own BMP reader on rows chosen to hit every run boundary.
#include "palette.h"
#include "rle8_bitmap_writer.h"
#include "rle8_encoder.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace framegen {
namespace {

struct RowCase {
    std::string name;
    std::function<std::uint8_t(int x)> pixel;
};

std::uint8_t pseudo_random(int x) {
    return static_cast<std::uint8_t>((static_cast<std::uint32_t>(x) * 2654435761U) >> 24);
}

// Runs of lengths 1, 2, 3, ... 40 in turn: every short run next to every other.
std::uint8_t growing_runs(int x) {
    int length = 1;
    int colour = 0;
    while (x >= length) {
        x -= length;
        ++length;
        ++colour;
    }
    return static_cast<std::uint8_t>(colour);
}

const std::vector<RowCase> row_cases{
    {"one_colour", [](int) { return std::uint8_t{7}; }},
    {"alternating", [](int x) { return static_cast<std::uint8_t>(x % 2); }},
    {"ramp", [](int x) { return static_cast<std::uint8_t>(x); }},
    {"run_of_256_then_noise", [](int x) { return x < 256 ? std::uint8_t{3} : pseudo_random(x); }},
    {"noise_then_run_of_255", [](int x) { return x >= 745 ? std::uint8_t{9} : pseudo_random(x); }},
    {"pairs", [](int x) { return static_cast<std::uint8_t>((x / 2) % 3); }},
    {"growing_runs", growing_runs},
    {"noise", pseudo_random},
    {"single_odd_pixel_at_each_end", [](int x) { return x == 0 || x == 999 ? std::uint8_t{1} : std::uint8_t{0}; }},
};

class WriterRoundTrip : public testing::TestWithParam<RowCase> {};

IndexedImage image_of(const RowCase& row_case, int width, int height) {
    IndexedImage image(width, height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Shift each row a little so that rows differ and bottom-up order matters.
            image.at(x, y) = row_case.pixel((x + 3 * y) % width);
        }
    }
    return image;
}

void expect_qt_reads_back(const IndexedImage& image) {
    const std::vector<std::uint8_t> file = write_rle8_bitmap(image, loop_palette());
    QImage read;
    ASSERT_TRUE(read.loadFromData(file.data(), static_cast<int>(file.size()), "BMP"));
    ASSERT_EQ(read.width(), image.width());
    ASSERT_EQ(read.height(), image.height());
    ASSERT_EQ(read.format(), QImage::Format_Indexed8);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(read.pixelIndex(x, y), image.at(x, y)) << "at " << x << "," << y;
        }
    }
}

TEST_P(WriterRoundTrip, QtReadsBackEveryPixelOfAFullWidthPicture) {
    expect_qt_reads_back(image_of(GetParam(), 1000, 4));
}

TEST_P(WriterRoundTrip, QtReadsBackEveryPixelOfAnOddSizedPicture) {
    expect_qt_reads_back(image_of(GetParam(), 7, 5));
}

INSTANTIATE_TEST_SUITE_P(Rows, WriterRoundTrip, testing::ValuesIn(row_cases),
                         [](const testing::TestParamInfo<RowCase>& row) { return row.param.name; });

struct SizeCase {
    std::string name;
    std::function<std::uint8_t(int x)> pixel;
    std::size_t bytes;  // the shortest coding of the 1000-pixel row
};

class RowCoding : public testing::TestWithParam<SizeCase> {};

TEST_P(RowCoding, TakesTheFewestBytes) {
    std::vector<std::uint8_t> row(1000);
    for (int x = 0; x < 1000; ++x) {
        row[static_cast<std::size_t>(x)] = GetParam().pixel(x);
    }
    std::vector<std::uint8_t> coded;
    append_rle8_row(row, coded);
    EXPECT_EQ(coded.size(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowCoding,
    testing::Values(
        // Four encoded runs: 255 + 255 + 255 + 235.
        SizeCase{"one_colour", [](int) { return std::uint8_t{7}; }, 8},
        // Four absolute runs, each with its two-byte header, of even lengths so that none needs padding.
        SizeCase{"alternating", [](int x) { return static_cast<std::uint8_t>(x % 2); }, 4 * 2 + 1000},
        // Two encoded runs of 500 pixels each, 2 runs apiece.
        SizeCase{"two_halves", [](int x) { return x < 500 ? std::uint8_t{1} : std::uint8_t{2}; }, 8},
        // Pairs cost 2 bytes each as encoded runs, exactly what they cost inside an absolute run.
        SizeCase{"pairs", [](int x) { return static_cast<std::uint8_t>((x / 2) % 3); }, 1000}),
    [](const testing::TestParamInfo<SizeCase>& row) { return row.param.name; });

}  // namespace
}  // namespace framegen
