#pragma once

#include "raster.h"
#include "rgb.h"

namespace framegen {

// A colour with channels from 0 to 255 that may stray outside that range while errors are diffused.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;

    friend constexpr Colour operator+(Colour a, Colour b) { return {a.red + b.red, a.green + b.green, a.blue + b.blue}; }
    friend constexpr Colour operator-(Colour a, Colour b) { return {a.red - b.red, a.green - b.green, a.blue - b.blue}; }
    friend constexpr Colour operator*(Colour a, double s) { return {a.red * s, a.green * s, a.blue * s}; }
};

constexpr Colour colour_of(Rgb rgb) { return Colour{double(rgb.red), double(rgb.green), double(rgb.blue)}; }

constexpr Colour mix(Colour a, Colour b, double t) { return a + (b - a) * t; }

constexpr double squared_distance(Colour a, Colour b) {
    const Colour d = a - b;
    return d.red * d.red + d.green * d.green + d.blue * d.blue;
}

using ColourImage = Raster<Colour>;

}  // namespace framegen
