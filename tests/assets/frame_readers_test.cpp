// The run time's decoder and Qt's BMP reader must see the same pictures in the committed files.
#include "platform/rle8_bitmap.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace {

// The committed frames are 0.bmp to 24.bmp, in the directory the build passes as ZAZAV_FRAMES_DIR.
std::string frame_path(int index) { return std::string(ZAZAV_FRAMES_DIR) + "/" + std::to_string(index) + ".bmp"; }

// A file that cannot be opened reads as empty, and the test stops on that before decoding.
std::vector<char> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CommittedFrame : public testing::TestWithParam<int> {};

TEST_P(CommittedFrame, RunTimeDecoderAndQtAgreeOnEveryPixelAndColour) {
    const std::string path = frame_path(GetParam());
    const std::vector<char> bytes = read_file(path);
    ASSERT_FALSE(bytes.empty()) << path;
    const platform::DecodedBitmap ours = platform::decode_rle8_bitmap(std::as_bytes(std::span(bytes)));

    QImage theirs;
    ASSERT_TRUE(theirs.load(QString::fromStdString(path), "BMP")) << path;
    // Only an indexed image has pixel indices and a colour table to compare against the decoder's.
    ASSERT_EQ(theirs.format(), QImage::Format_Indexed8);
    ASSERT_EQ(ours.width, theirs.width());
    ASSERT_EQ(ours.height, theirs.height());

    const QList<QRgb> colours = theirs.colorTable();
    ASSERT_EQ(colours.size(), 256);
    // QRgb entries are 0xAARRGGBB, the same layout as the decoder's 0xFFRRGGBB palette, so entries
    // compare as plain integers.
    for (qsizetype i = 0; i < colours.size(); ++i) {
        EXPECT_EQ(ours.palette[static_cast<std::size_t>(i)], colours[i]) << "palette entry " << i;
    }
    for (int y = 0; y < ours.height; ++y) {
        for (int x = 0; x < ours.width; ++x) {
            // The decoder's pixels are row-major, top row first: in a 1000-wide frame, pixel (3,
            // 2) is at 2 × 1000 + 3 = 2003.
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(ours.width) +
                                   static_cast<std::size_t>(x);
            ASSERT_EQ(ours.pixels[at], theirs.pixelIndex(x, y)) << "pixel " << x << "," << y;
        }
    }
}

// The end of Range is exclusive, so this covers frames 0 to 24.
INSTANTIATE_TEST_SUITE_P(Frames0To24, CommittedFrame, testing::Range(0, 25));

}  // namespace
