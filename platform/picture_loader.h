#pragma once

#include "platform/picture.h"
#include "platform/rle8_bitmap.h"

#include <QByteArray>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

class ScreenMemory;

class PictureLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture's file, read and checked from end to end, but not yet converted.
// Checking is cheap; converting fills a screen-sized block of memory, which
// is what makes it worth doing off the event loop's thread.
class PictureFile {
public:
    // Reads the RLE8 bitmap named by `source` (a resource carried in the
    // program, such as ":/frames/0.bmp") and checks every header field and run.
    // A picture that is missing, malformed or not width x height pixels throws
    // PictureLoadError.
    static PictureFile check(const std::string& source, int width, int height);

    // The picture in the form the screen paints fastest, in memory of its own.
    Picture convert_for_screen() const;
    // The same, written into slot `index` of memory made for pictures of this
    // size; the picture keeps the memory.
    Picture convert_for_screen(std::shared_ptr<const ScreenMemory> memory, std::size_t index) const;

private:
    PictureFile(QByteArray bytes, const Rle8Bitmap& bitmap, bool covers_every_pixel);

    QByteArray bytes_;  // the stream below refers into these
    Rle8Bitmap bitmap_;
    bool covers_every_pixel_;
};

}  // namespace platform
