#pragma once

namespace platform {

// Sizes in a window description are in twips (1/1440 inch). The pictures have
// a fixed size in pixels, so the layout keeps the usual 96 dots per inch.
constexpr int twips_per_pixel = 15;

constexpr int twips_to_pixels(int twips) {
    return twips / twips_per_pixel;
}

}  // namespace platform
