#pragma once

#include "platform/screen_memory.h"

#include <QImage>

#include <memory>

namespace platform {

// The pixels of a picture in the form the screen paints fastest, converted
// once when the picture is loaded.
struct PictureData {
    std::shared_ptr<const ScreenMemory> memory;  // the image is drawn from here, so it outlives the image
    QImage screen_image;
};

}  // namespace platform
