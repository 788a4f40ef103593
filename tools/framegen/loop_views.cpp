#include "loop_views.h"

#include "picture_size.h"

#include <cmath>

namespace framegen {

namespace {

constexpr double axis_tilt = degrees(24);
constexpr double step = degrees(360.0 / loop_picture_count);
constexpr double camera_distance = 20;
constexpr double focal_length = 2050;
constexpr double centre_x = picture_width / 2.0;
constexpr double centre_y = 230;
// The orbit centre, in model coordinates: a little above the long axis, between casing and hubs.
const Vec3 orbit_centre{0, 0, 0.44};
// World directions: the camera orbits the world's x axis, from the first side over the top.
const Vec3 first_side{0, -1, 0};
const Vec3 top{0, 0, 1};

// Turn angle of a picture; 0 looks straight at the first side, half-way between pictures 3 and 4.
double view_angle(int picture) { return (picture - 3.5) * step; }

}  // namespace

Pose engine_placement() {
    // Seen from the first side the model's +x end is on the left, so the long axis points down-left
    // there and rises to the right.
    const Vec3 long_axis = -(Vec3{std::cos(axis_tilt), 0, std::sin(axis_tilt)});
    const Pose placed{Vec3{}, long_axis, first_side, cross(long_axis, first_side)};
    return Pose{-placed.turn(orbit_centre), placed.x_axis, placed.y_axis, placed.z_axis};
}

Camera loop_camera(int picture) {
    const double angle = view_angle(picture);
    const Vec3 eye_direction = first_side * std::cos(angle) + top * std::sin(angle);
    const Vec3 up = first_side * -std::sin(angle) + top * std::cos(angle);
    return look_at(eye_direction * camera_distance, Vec3{}, up, focal_length, centre_x, centre_y);
}

}  // namespace framegen
