#include "platform/picture_loader.h"

#include "platform/picture_data.h"
#include "platform/rle8_bitmap.h"

#include <QByteArray>
#include <QFile>

namespace platform {

namespace {

QByteArray read_all(const std::string& source) {
    QFile file(QString::fromStdString(source));
    if (!file.open(QIODevice::ReadOnly)) {
        throw PictureLoadError("cannot be read: " + file.errorString().toStdString());
    }
    return file.readAll();
}

// Looks each index up in the palette once, straight into 32-bit screen pixels.
QImage to_screen_image(const DecodedBitmap& bitmap) {
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    const std::uint8_t* index = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width; ++x) {
            row[x] = bitmap.palette[*index++];
        }
    }
    return image;
}

}  // namespace

Picture load_picture(const std::string& source, int width, int height) {
    const QByteArray bytes = read_all(source);
    if (bytes.isEmpty()) {
        throw PictureLoadError("is empty");
    }
    DecodedBitmap bitmap;
    try {
        bitmap = decode_rle8_bitmap(std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    } catch (const BitmapFormatError& error) {
        throw PictureLoadError(std::string("is not a usable RLE8 bitmap: ") + error.what());
    }
    if (bitmap.width != width || bitmap.height != height) {
        throw PictureLoadError("is " + std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height) + " pixels, not " +
                               std::to_string(width) + " x " + std::to_string(height));
    }
    return Picture(std::make_shared<const PictureData>(PictureData{to_screen_image(bitmap)}));
}

}  // namespace platform
