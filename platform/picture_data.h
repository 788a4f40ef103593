#pragma once

#include <QImage>

namespace platform {

// The pixels of a picture in the form the screen paints fastest, converted
// once when the picture is loaded.
struct PictureData {
    QImage screen_image;
};

}  // namespace platform
