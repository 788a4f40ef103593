/*
 * Checks the conversion of RLE8 bitmap pictures to their screen form: each pixel of the RGB32
 * image must equal the palette entry that decode_rle8_bitmap gives for that pixel's index. It
 * covers every picture the standard description carries, a small generated file whose runs end
 * early, and the refusal of a wrong size or a missing file by PictureFile::check.
 */
#include "bitmap_bytes.h"

#include "platform/picture_data.h"
#include "platform/picture_loader.h"
#include "viewer/window_description.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

using platform::PictureFile;

// The screen form must show every pixel as its palette entry, exactly as the
// index decoder reads it.
void expect_screen_matches_indices(const std::string& source, const std::vector<std::uint8_t>& file_bytes, int width, int height) {
    // The decoder is the reference: pixels holds one index per pixel in row order, looked up in
    // palette.
    const auto decoded = platform::decode_rle8_bitmap(std::as_bytes(std::span(file_bytes)));
    const platform::Picture picture = PictureFile::check(source, width, height).convert_for_screen();
    const QImage& screen = picture.data()->screen_image;
    ASSERT_EQ(screen.size(), QSize(width, height));
    ASSERT_EQ(screen.format(), QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // The format is asserted as RGB32 above, so each scan line can be read as 32-bit words.
        const auto* row = reinterpret_cast<const std::uint32_t*>(screen.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * width + x);
            ASSERT_EQ(row[x], decoded.palette[decoded.pixels[at]]) << source << " at " << x << "," << y;
        }
    }
}

std::vector<std::uint8_t> read_resource(const std::string& source) {
    QFile file(QString::fromStdString(source));
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

TEST(PictureFile, ScreenFormOfEveryCarriedPictureIsItsIndicesThroughItsPalette) {
    for (const std::string& source : standard_description().images.picture_sources) {
        // Every carried picture is checked at 1000 by 500.
        expect_screen_matches_indices(source, read_resource(source), 1000, 500);
    }
}

TEST(PictureFile, PixelsNoRunReachesShowPaletteEntryZero) {
    // An early end of line and an early end of bitmap leave pixels uncovered.
    const auto bytes = bitmap_file(3, 2, {1, 2, 0, 0, 0, 1}, 4);
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();
    // The file is closed first so the check reads it by name; QTemporaryFile removes it only when
    // the object is destroyed.
    expect_screen_matches_indices(file.fileName().toStdString(), bytes, 3, 2);
}

TEST(PictureFile, WrongSizeIsRefusedWhenChecked) {
    // 1000 by 460 differs from the picture's real size, and a file that does not exist is refused
    // the same way.
    EXPECT_THROW(PictureFile::check(":/frames/1.bmp", 1000, 460), platform::PictureLoadError);
    EXPECT_THROW(PictureFile::check(":/frames/none.bmp", 1000, 500), platform::PictureLoadError);
}

}  // namespace
