/*
 * Produces repeatable 2D noise. An integer hash gives each lattice point a value in [0, 1],
 * value_noise blends the four lattice points around a position with eased weights, and
 * fractal_noise sums octaves at doubling frequency and halving weight.
 */
#include "value_noise.h"

#include <cmath>

namespace framegen {

namespace {

// A well-mixed 32-bit integer hash (the "lowbias32" mixer).
std::uint32_t mix_bits(std::uint32_t v) {
    v ^= v >> 16;
    v *= 0x7FEB352DU;
    v ^= v >> 15;
    v *= 0x846CA68BU;
    v ^= v >> 16;
    return v;
}

double lattice_value(int x, int y, std::uint32_t seed) {
    const std::uint32_t h =
        mix_bits(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^ mix_bits(static_cast<std::uint32_t>(y) + seed));
    // Dividing by 2^32 - 1 maps the full hash range onto [0, 1] inclusive.
    return h / 4294967295.0;
}

double smooth(double t) { return t * t * (3 - 2 * t); }

double value_noise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    // The eased fraction has zero slope at lattice lines, so neighbouring cells join without
    // creases.
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = lattice_value(ix, iy, seed) * (1 - tx) + lattice_value(ix + 1, iy, seed) * tx;
    const double bottom = lattice_value(ix, iy + 1, seed) * (1 - tx) + lattice_value(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

}  // namespace

double fractal_noise(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0;
    double weight = 0.5;
    double total_weight = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave gets its own seed offset, so the finer layers are not scaled copies of the
        // coarse pattern.
        sum += weight * value_noise(x, y, seed + static_cast<std::uint32_t>(octave) * 1013U);
        total_weight += weight;
        x *= 2;
        y *= 2;
        weight /= 2;
    }
    // Dividing by the summed weights keeps the result in [0, 1]. For 5 octaves the weights total
    // 0.96875.
    return sum / total_weight;
}

}  // namespace framegen
