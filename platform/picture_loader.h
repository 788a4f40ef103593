#pragma once

#include "platform/picture.h"

#include <stdexcept>
#include <string>

namespace platform {

class PictureLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the RLE8 bitmap named by `source` (a resource carried in the program,
// such as ":/frames/0.bmp") and converts it once into the form the screen
// paints. A picture that is missing, malformed or not width x height pixels
// throws PictureLoadError.
Picture load_picture(const std::string& source, int width, int height);

}  // namespace platform
