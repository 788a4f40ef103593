#pragma once

#include "rgb.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace framegen {

// The hues a flat-shaded surface can take in the loop palette; each is a ramp of brightness levels.
enum class RampColour { red, green, blue, yellow, cyan, magenta, grey };

inline constexpr std::array<RampColour, 7> all_ramp_colours{
    RampColour::red,  RampColour::green,   RampColour::blue, RampColour::yellow,
    RampColour::cyan, RampColour::magenta, RampColour::grey};

struct Ramp {
    std::size_t first_index = 0;  // palette entry of the darkest level
    int levels = 0;
};

Ramp ramp_of(RampColour colour);

// The colour of a ramp's level, darkest first.
Rgb ramp_entry(RampColour colour, int level);

// Palette entry for a surface of the given hue lit with an intensity in [0, 1].
std::uint8_t shade(RampColour colour, double intensity);

}  // namespace framegen
