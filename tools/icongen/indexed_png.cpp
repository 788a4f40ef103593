#include "indexed_png.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace icongen {

namespace {

std::vector<png_byte> rgba_colour_map(const std::vector<QRgb>& palette) {
    std::vector<png_byte> map;
    map.reserve(palette.size() * 4);
    for (const QRgb colour : palette) {
        for (const int channel : {qRed(colour), qGreen(colour), qBlue(colour), qAlpha(colour)}) {
            map.push_back(static_cast<png_byte>(channel));
        }
    }
    return map;
}

}  // namespace

// libpng's simplified interface picks the bit depth from the number of colour-map
// entries and writes PLTE and tRNS from the map, with no time stamp, so the output
// depends on the pixels alone.
void write_indexed_png(const std::filesystem::path& file, const IndexedImage& image) {
    png_image description;
    std::memset(&description, 0, sizeof description);
    description.version = PNG_IMAGE_VERSION;
    description.width = static_cast<png_uint_32>(image.width);
    description.height = static_cast<png_uint_32>(image.height);
    description.format = PNG_FORMAT_RGBA_COLORMAP;
    description.colormap_entries = static_cast<png_uint_32>(image.palette.size());

    const std::vector<png_byte> colour_map = rgba_colour_map(image.palette);
    const bool written = png_image_write_to_file(&description, file.c_str(), 0, image.indexes.data(),
                                                 image.width, colour_map.data()) != 0;
    if (!written) {
        const std::string reason = description.message;
        png_image_free(&description);
        throw std::runtime_error("cannot write " + file.string() + ": " + reason);
    }
}

}  // namespace icongen
