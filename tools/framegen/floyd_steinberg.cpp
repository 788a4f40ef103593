/*
 * Dithers a full-colour picture to a palette in a single pass, row by row from the top and left to
 * right within each row. The picture is taken by value and changed as the pass goes, so error
 * pushed onto later pixels alters which palette entry they get.
 */
#include "floyd_steinberg.h"

#include <limits>

namespace framegen {

namespace {

// Linear search for the smallest squared distance; on a tie the lower index wins. The cast to
// uint8_t fits because Palette has exactly 256 entries.
std::uint8_t nearest_entry(const Palette& palette, Colour colour) {
    std::size_t best = 0;
    double best_distance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const double distance = squared_distance(colour, colour_of(palette[i]));
        if (distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

void spread(ColourImage& picture, int x, int y, Colour error, double weight) {
    // There is no test for y < 0 because error only flows to the current row or the rows below.
    // Any share aimed past the left, right or bottom edge is dropped and lost.
    if (x >= 0 && x < picture.width() && y < picture.height()) {
        picture.at(x, y) = picture.at(x, y) + error * weight;
    }
}

}  // namespace

IndexedImage floyd_steinberg(ColourImage picture, const Palette& palette) {
    IndexedImage result(picture.width(), picture.height(), 0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint8_t index = nearest_entry(palette, picture.at(x, y));
            result.at(x, y) = index;
            const Colour error = picture.at(x, y) - colour_of(palette[index]);
            spread(picture, x + 1, y, error, 7.0 / 16);
            spread(picture, x - 1, y + 1, error, 3.0 / 16);
            spread(picture, x, y + 1, error, 5.0 / 16);
            spread(picture, x + 1, y + 1, error, 1.0 / 16);
        }
    }
    return result;
}

}  // namespace framegen
