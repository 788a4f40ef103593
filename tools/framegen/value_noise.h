#pragma once

#include <cstdint>

namespace framegen {

// Smooth pseudo-random noise from a fixed integer hash, so every run draws the same clouds.
// Sums `octaves` layers of value noise, each twice as fine and half as strong; result in [0, 1].
double fractal_noise(double x, double y, int octaves, std::uint32_t seed);

}  // namespace framegen
