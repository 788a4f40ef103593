/*
 * Builds the two 256-entry palettes: the loop palette of shading ramps plus a colour cube, and the
 * overview palette of a single cube.
 */
#include "palette.h"

#include "shading_ramps.h"

#include <cmath>

namespace framegen {

namespace {

constexpr std::array<std::uint8_t, 6> cube_levels{0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
constexpr std::array<std::uint8_t, 4> overview_blue_levels{0x00, 0x55, 0xAA, 0xFF};

std::uint8_t sevenths_of_255(int level) {
    // Rounds 255 * level / 7 to the nearest integer; level 3 gives 109 (109.29), and level 7 gives
    // 255.
    return static_cast<std::uint8_t>(std::lround(255.0 * level / 7.0));
}

}  // namespace

Palette loop_palette() {
    Palette palette{};
    palette[0] = Rgb{0, 0, 0};
    for (const RampColour colour : all_ramp_colours) {
        const Ramp ramp = ramp_of(colour);
        for (int level = 0; level < ramp.levels; ++level) {
            palette[ramp.first_index + static_cast<std::size_t>(level)] = ramp_entry(colour, level);
        }
    }
    for (std::size_t r = 0; r < 6; ++r) {
        for (std::size_t g = 0; g < 6; ++g) {
            for (std::size_t b = 0; b < 6; ++b) {
                // The cube fills indices 40 + 36r + 6g + b, which is 40 to 255, so its last entry
                // (r = g = b = 5) is white at white_index.
                palette[40 + 36 * r + 6 * g + b] = Rgb{cube_levels[r], cube_levels[g], cube_levels[b]};
            }
        }
    }
    return palette;
}

Palette overview_palette() {
    Palette palette{};
    for (int r = 0; r < 8; ++r) {
        for (int g = 0; g < 8; ++g) {
            for (int b = 0; b < 4; ++b) {
                // The index 32r + 4g + b reaches each of 0 to 255 exactly once (8 * 8 * 4 = 256).
                // Index 255 is r = g = 7 and b = 3, which is white.
                palette[static_cast<std::size_t>(32 * r + 4 * g + b)] =
                    Rgb{sevenths_of_255(r), sevenths_of_255(g), overview_blue_levels[static_cast<std::size_t>(b)]};
            }
        }
    }
    return palette;
}

}  // namespace framegen
