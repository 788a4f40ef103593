#pragma once

#include "shading_ramps.h"
#include "vec3.h"

#include <array>
#include <vector>

namespace framegen {

// A surface's hue and how much of the light it gives back; darker paints keep to the low ramp levels.
struct Paint {
    // Converts implicitly so that a plain hue reads as a fully bright paint.
    constexpr Paint(RampColour hue_value, double albedo_value = 1.0) : hue(hue_value), albedo(albedo_value) {}

    RampColour hue;
    double albedo;
};

struct Triangle {
    std::array<Vec3, 3> corners;
    Paint paint;
};

using Mesh = std::vector<Triangle>;

// What a picture shows: essential parts, which must lie inside the part of the picture that the
// window shows, and peripheral parts such as long rotor blades or legs, which may run past its edges.
struct Scene {
    Mesh essential;
    Mesh peripheral;
};

}  // namespace framegen
