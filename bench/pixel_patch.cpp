/*
 * Parses a P6 header by stream extraction, then reads exactly width × height RGB triples, packing
 * each as 0xRRGGBB.
 */
#include "pixel_patch.h"

#include <fstream>
#include <stdexcept>

namespace bench {

PixelPatch read_ppm(const std::string& path, int left, int top) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int max_value = 0;
    PixelPatch patch;
    patch.left = left;
    patch.top = top;
    // Extraction skips the whitespace between fields; a '#' comment line in the header makes the
    // number reads fail, so such a file is refused.
    file >> magic >> patch.width >> patch.height >> max_value;
    file.get();  // the one whitespace byte before the pixels
    if (!file || magic != "P6" || max_value != 255 || patch.width <= 0 || patch.height <= 0) {
        throw std::runtime_error(path + " is not a binary PPM with 8-bit channels");
    }
    // Sized in size_t so that width × height cannot overflow int; bytes after the last pixel are
    // ignored.
    patch.pixels.resize(static_cast<std::size_t>(patch.width) * static_cast<std::size_t>(patch.height));
    for (std::uint32_t& pixel : patch.pixels) {
        unsigned char rgb[3];
        if (!file.read(reinterpret_cast<char*>(rgb), sizeof rgb)) {
            throw std::runtime_error(path + " ends before its last pixel");
        }
        pixel = static_cast<std::uint32_t>(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
    }
    return patch;
}

}  // namespace bench
