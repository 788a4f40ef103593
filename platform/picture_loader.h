#pragma once

#include "platform/picture.h"
#include "platform/rle8_bitmap.h"

#include <QByteArray>

#include <stdexcept>
#include <string>

namespace platform {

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

    // The picture in the form the screen paints fastest.
    Picture convert_for_screen() const;

private:
    PictureFile(QByteArray bytes, const Rle8Bitmap& bitmap, bool covers_every_pixel);

    QByteArray bytes_;  // the stream below refers into these
    Rle8Bitmap bitmap_;
    bool covers_every_pixel_;
};

}  // namespace platform
