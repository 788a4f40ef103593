#pragma once

#include "rgb.h"

#include <array>
#include <cstdint>

namespace framegen {

using Palette = std::array<Rgb, 256>;

// Shared by the 24 loop pictures: black, seven shading ramps, then a 6x6x6 cube.
Palette loop_palette();

// The overview still's palette: an 8x8x4 cube suited to error diffusion.
Palette overview_palette();

// Index of the white entry; both palettes keep white in the last entry.
inline constexpr std::uint8_t white_index = 255;

}  // namespace framegen
