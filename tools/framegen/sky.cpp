/*
 * Paints a sky image pixel by pixel. Each row gets a vertical blend from the zenith colour at the
 * top to the horizon colour at the bottom. Fractal noise then mixes white into that base wherever
 * clouds form.
 */
#include "sky.h"

#include "value_noise.h"

#include <algorithm>

namespace framegen {

namespace {

constexpr Colour zenith{118, 172, 232};
constexpr Colour horizon{196, 224, 250};
constexpr Colour cloud_white{255, 255, 255};
constexpr double cloud_strength = 0.55;  // clouds stay faint: never fully white
constexpr std::uint32_t cloud_seed = 1104;

double smoothstep(double edge0, double edge1, double x) {
    // Gives 0 below edge0 and 1 above edge1, with an eased curve in between.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double cloud_cover(double x, double y) {
    // Stretched sideways, as clouds seen from level flight are.
    const double noise = fractal_noise(x / 260.0, y / 90.0, 5, cloud_seed);
    // Noise below 0.5 is clear sky. Noise of 0.61, halfway through the band, gives a smoothstep of
    // 0.5 and a cover of 0.275.
    return smoothstep(0.5, 0.72, noise) * cloud_strength;
}

}  // namespace

ColourImage render_sky(int width, int height) {
    ColourImage sky(width, height, Colour{});
    for (int y = 0; y < height; ++y) {
        // y / (height - 1) is 0 on the top row and 1 on the bottom one.
        const Colour base = mix(zenith, horizon, static_cast<double>(y) / (height - 1));
        for (int x = 0; x < width; ++x) {
            sky.at(x, y) = mix(base, cloud_white, cloud_cover(x, y));
        }
    }
    return sky;
}

}  // namespace framegen
