/*
 * Builds the worn flyer in its own coordinates out of tubes, rods and beams. First comes the
 * cylinder along x with its rings, then each end's housing, mast, hub and pair of blades.
 * flyer_strut_mount uses the same cylinder radius, so struts drawn elsewhere meet the cylinder's
 * surface.
 */
#include "flyer_model.h"

#include "shapes.h"

namespace framegen {

namespace {

constexpr double cylinder_radius = 0.075;
constexpr double housing_offset = 0.46;  // from the middle to each housing's axis
constexpr double mast_top = 0.25;
constexpr double blade_length = 0.85;
constexpr Paint brass{RampColour::yellow};
constexpr Paint blade_grey{RampColour::grey, 0.7};

const Vec3 long_axis{1, 0, 0};
const Vec3 up{0, 0, 1};

void add_engine_cylinder(Mesh& mesh) {
    // The third field, 2 * housing_offset = 0.92, ties the cylinder's extent to the housing axes
    // at x = -0.46 and 0.46.
    add_tube(mesh, pose_along(Vec3{}, long_axis, up), TubeShape{0, cylinder_radius, 2 * housing_offset, 0, 2 * pi, 24},
             RampColour::cyan);
    for (const double x : {-0.16, -0.1, 0.1, 0.16}) {
        add_tube(mesh, pose_along(Vec3{x, 0, 0}, long_axis, up), TubeShape{0, 0.1, 0.022, 0, 2 * pi, 24},
                 RampColour::cyan);
    }
}

// Both rotors set their blades parallel, so the inner blades pass each other.
void add_rotor_end(Mesh& mesh, double side, double blade_angle) {
    const Vec3 axis{side * housing_offset, 0, 0};
    add_tube(mesh, pose_along(axis, up, long_axis), TubeShape{0, 0.095, 0.17, 0, 2 * pi, 24}, RampColour::green);
    // The mast runs from z = 0.085 up to mast_top = 0.25, and the hub sits at its top.
    add_rod(mesh, axis + Vec3{0, 0, 0.085}, axis + Vec3{0, 0, mast_top}, 0.018, brass);
    const Vec3 hub = axis + Vec3{0, 0, mast_top};
    add_tube(mesh, pose_along(hub, up, long_axis), TubeShape{0, 0.035, 0.04, 0, 2 * pi, 16}, RampColour::grey);
    const Vec3 along = rotated(long_axis, up, blade_angle);
    for (const double blade : {-1.0, 1.0}) {
        // Each blade's chord starts square to both the blade and up, then twists 12 degrees about
        // the blade. The two blades of a rotor twist in opposite senses because blade is -1 or 1.
        const Vec3 chord = rotated(cross(up, along), along, blade * degrees(12));
        // The blades start 0.03 from the hub centre and reach 0.85 outwards.
        add_beam(mesh, hub + along * (blade * 0.03), hub + along * (blade * blade_length),
                 BeamShape{0.055, 0.01, chord}, blade_grey);
    }
}

}  // namespace

Mesh flyer_model() {
    Mesh flyer;
    add_engine_cylinder(flyer);
    add_rotor_end(flyer, -1, degrees(62));
    add_rotor_end(flyer, 1, degrees(62));
    return flyer;
}

// The mounts sit 0.2 to either side of the middle, on the cylinder's bottom at z = -0.075; side is
// expected to be -1 or 1.
Vec3 flyer_strut_mount(double side) { return Vec3{side * 0.2, 0, -cylinder_radius}; }

}  // namespace framegen
