/*
 * Renders picture 0 at three times the output resolution along each axis, averages each 3x3 block
 * of samples with the sky behind it, and dithers the result to the overview palette. Unlike the
 * loop pictures, each fragment's colour here is a fixed full colour for its hue scaled by its
 * intensity, not a ramp index.
 */
#include "overview_picture.h"

#include "floyd_steinberg.h"
#include "overview_scene.h"
#include "palette.h"
#include "picture_size.h"
#include "renderer.h"
#include "sky.h"

namespace framegen {

namespace {

// Samples per pixel along each axis; edges are smoothed before the colours are dithered.
constexpr int supersampling = 3;

// Each hue gets a fixed base colour; a value outside the listed enumerators falls through to a
// default Colour.
Colour full_colour(RampColour hue) {
    switch (hue) {
        case RampColour::red: return Colour{150, 62, 40};  // leather
        case RampColour::green: return Colour{40, 190, 60};
        case RampColour::blue: return Colour{40, 60, 200};
        case RampColour::yellow: return Colour{230, 185, 70};  // brass
        case RampColour::cyan: return Colour{30, 205, 215};
        case RampColour::magenta: return Colour{200, 50, 200};
        case RampColour::grey: return Colour{205, 205, 210};
    }
    return Colour{};
}

// Averages each pixel's samples, taking the sky where no surface was hit.
ColourImage composite(const ShadedBuffer& samples, ColourImage sky) {
    // With supersampling 3, each of the 9 samples weighs 1/9. A pixel where 3 samples miss becomes
    // 6/9 surface colour plus 3/9 sky, which softens the edges.
    constexpr double weight = 1.0 / (supersampling * supersampling);
    for (int y = 0; y < sky.height(); ++y) {
        for (int x = 0; x < sky.width(); ++x) {
            Colour sum{};
            for (int sy = 0; sy < supersampling; ++sy) {
                for (int sx = 0; sx < supersampling; ++sx) {
                    // Sample (sx, sy) of output pixel (x, y) lies at (3x + sx, 3y + sy) in the
                    // buffer.
                    const auto fragment = samples.at(x * supersampling + sx, y * supersampling + sy);
                    sum = sum + (fragment ? full_colour(fragment->hue) * fragment->intensity : sky.at(x, y));
                }
            }
            // The sky image is overwritten in place and then returned as the finished picture.
            sky.at(x, y) = sum * weight;
        }
    }
    return sky;
}

}  // namespace

IndexedImage render_overview_picture() {
    const Scene scene = overview_scene();
    // The camera is scaled by the same factor as the sample buffer, so the framing matches the
    // output picture.
    const Camera camera = overview_camera().scaled(supersampling);
    const Lighting lighting;
    ShadedBuffer samples(picture_width * supersampling, picture_height * supersampling);
    render(scene.essential, camera, lighting, samples);
    render(scene.peripheral, camera, lighting, samples);
    // The sky is rendered at output size, not supersampled, because composite reads one sky pixel
    // per output pixel.
    return floyd_steinberg(composite(samples, render_sky(picture_width, picture_height)), overview_palette());
}

}  // namespace framegen
