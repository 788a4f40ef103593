/*
 * Reads a picture's bytes from a resource or file, checks them as an RLE8 bitmap of the expected
 * size by decoding every run into a counting sink, and keeps the bytes and parsed bitmap in a
 * PictureFile. Converting later decodes the same runs again into a ScreenSink that writes palette
 * colours straight into a QImage laid over ScreenMemory, so the pixels are written once, into
 * memory the picture then holds.
 */
#include "platform/picture_loader.h"

#include "platform/picture_data.h"
#include "platform/screen_memory.h"

#include <QFile>
#include <QResource>

#include <algorithm>

namespace platform {

namespace {

// A resource stored uncompressed is read in place; anything else is copied.
QByteArray read_all(const std::string& source) {
    const QString name = QString::fromStdString(source);
    const QResource resource(name);
    // fromRawData wraps the resource's bytes without copying them; a compressed resource has no
    // usable raw bytes, so it goes through QFile, which reads it expanded.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data() != nullptr) {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size()));
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PictureLoadError("cannot be read: " + file.errorString().toStdString());
    }
    return file.readAll();
}

// Walks the runs without storing them, counting the pixels they cover.
class CheckingSink : public Rle8Sink {
public:
    void fill(int, int, int count, std::uint8_t) override { covered += count; }
    void copy(int, int, std::span<const std::byte> indices) override { covered += static_cast<std::int64_t>(indices.size()); }

    std::int64_t covered = 0;
};

// Looks each index up in the palette once, straight into 32-bit screen pixels.
class ScreenSink : public Rle8Sink {
public:
    ScreenSink(QImage& image, const std::array<std::uint32_t, 256>& palette) : image_(image), palette_(palette) {}

    void fill(int row, int column, int count, std::uint8_t index) override {
        std::fill_n(at(row, column), count, palette_[index]);
    }
    void copy(int row, int column, std::span<const std::byte> indices) override {
        std::transform(indices.begin(), indices.end(), at(row, column),
                       [this](std::byte index) { return palette_[static_cast<std::uint8_t>(index)]; });
    }

private:
    std::uint32_t* at(int row, int column) { return reinterpret_cast<std::uint32_t*>(image_.scanLine(row)) + column; }

    QImage& image_;
    const std::array<std::uint32_t, 256>& palette_;
};

}  // namespace

PictureFile::PictureFile(QByteArray bytes, const Rle8Bitmap& bitmap, bool covers_every_pixel)
    : bytes_(std::move(bytes)), bitmap_(bitmap), covers_every_pixel_(covers_every_pixel) {}

PictureFile PictureFile::check(const std::string& source, int width, int height) {
    QByteArray bytes = read_all(source);
    // Tested before parsing so an empty file gets a message of its own.
    if (bytes.isEmpty()) {
        throw PictureLoadError("is empty");
    }
    try {
        const Rle8Bitmap bitmap = read_rle8_bitmap(std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
        if (bitmap.width != width || bitmap.height != height) {
            throw PictureLoadError("is " + std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height) + " pixels, not " +
                                   std::to_string(width) + " x " + std::to_string(height));
        }
        // Decoding into a sink that stores nothing finds malformed runs now, on the checking pass,
        // and counts how many pixels the runs reach.
        CheckingSink runs;
        decode_rle8_stream(bitmap, runs);
        // The stream refers into the bytes' shared block, which moving them keeps.
        return PictureFile(std::move(bytes), bitmap, runs.covered == static_cast<std::int64_t>(width) * height);
    } catch (const BitmapFormatError& error) {
        // Format errors are wrapped again so that callers catch a single error type.
        throw PictureLoadError(std::string("is not a usable RLE8 bitmap: ") + error.what());
    }
}

Picture PictureFile::convert_for_screen() const {
    // Memory with one slot of this picture's size, used by this picture alone.
    return convert_for_screen(std::make_shared<const ScreenMemory>(1, bitmap_.width, bitmap_.height), 0);
}

Picture PictureFile::convert_for_screen(std::shared_ptr<const ScreenMemory> memory, std::size_t index) const {
    QImage image(reinterpret_cast<uchar*>(memory->picture(index)), bitmap_.width, bitmap_.height, memory->bytes_per_line(),
                 QImage::Format_RGB32);
    // Runs that leave pixels unset would show whatever the memory held, so the image is first
    // filled with palette entry 0; when the runs cover all width × height pixels the fill is
    // skipped.
    if (!covers_every_pixel_) {
        image.fill(bitmap_.palette[0]);
    }
    ScreenSink sink(image, bitmap_.palette);
    decode_rle8_stream(bitmap_, sink);
    return Picture(std::make_shared<const PictureData>(PictureData{std::move(memory), std::move(image)}));
}

}  // namespace platform
