/*
 * Maps a hue and a light intensity to a palette index. The shading entries follow black at entry 0
 * as consecutive ramps, one per hue in the order of all_ramp_colours, each running from dark to
 * bright. ramp_of finds where a ramp starts by summing the lengths of the ramps before it,
 * ramp_entry gives the colour of one level, and shade picks the level for an intensity.
 */
#include "shading_ramps.h"

#include <algorithm>
#include <cmath>

namespace framegen {

namespace {

constexpr std::array<std::uint8_t, 6> ramp_levels{0x1A, 0x4D, 0x80, 0xB3, 0xE6, 0xF3};

// Mixed hues have one level fewer: the palette has room for 40 shading entries only.
int level_count(RampColour colour) {
    switch (colour) {
        case RampColour::yellow:
        case RampColour::cyan:
        case RampColour::magenta:
            return 5;
        default:
            return 6;
    }
}

struct Channels {
    bool red;
    bool green;
    bool blue;
};

Channels channels_of(RampColour colour) {
    switch (colour) {
        case RampColour::red: return {true, false, false};
        case RampColour::green: return {false, true, false};
        case RampColour::blue: return {false, false, true};
        case RampColour::yellow: return {true, true, false};
        case RampColour::cyan: return {false, true, true};
        case RampColour::magenta: return {true, false, true};
        case RampColour::grey: return {true, true, true};
    }
    return {false, false, false};
}

}  // namespace

Ramp ramp_of(RampColour colour) {
    std::size_t first = 1;  // entry 0 is black
    // For example, for cyan the ramps for red, green and blue add 6 entries each and yellow adds
    // 5, so cyan starts at 1 + 23 = 24.
    for (const RampColour earlier : all_ramp_colours) {
        if (earlier == colour) {
            break;
        }
        first += static_cast<std::size_t>(level_count(earlier));
    }
    return Ramp{first, level_count(colour)};
}

Rgb ramp_entry(RampColour colour, int level) {
    // The level indexes ramp_levels directly, so it must lie from 0 to 5. Five-level hues use only
    // the first five values.
    const std::uint8_t value = ramp_levels[static_cast<std::size_t>(level)];
    const Channels lit = channels_of(colour);
    return Rgb{lit.red ? value : std::uint8_t{0}, lit.green ? value : std::uint8_t{0},
               lit.blue ? value : std::uint8_t{0}};
}

std::uint8_t shade(RampColour colour, double intensity) {
    const Ramp ramp = ramp_of(colour);
    const double clamped = std::clamp(intensity, 0.0, 1.0);
    // Splits [0, 1] into equal bands. Intensity 1 would give a level equal to the level count, so
    // it is held to the top level. For example, 0.61 on a six-level ramp gives level 3.
    const int level = std::min(ramp.levels - 1, static_cast<int>(clamped * ramp.levels));
    return static_cast<std::uint8_t>(ramp.first_index + static_cast<std::size_t>(level));
}

}  // namespace framegen
