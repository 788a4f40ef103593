#pragma once

#include "vec3.h"

namespace framegen {

// A pinhole camera. View coordinates: x to the right, y up, z the distance in front of the eye.
struct Camera {
    Vec3 eye;
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    double focal_length = 1000;  // in pixels
    double centre_x = 0;         // where the line of sight meets the picture, in pixels
    double centre_y = 0;

    Vec3 to_view(Vec3 world) const {
        const Vec3 d = world - eye;
        return Vec3{dot(d, right), dot(d, up), dot(d, forward)};
    }

    // The same camera for a picture scaled by factor, as used for supersampling.
    Camera scaled(double factor) const {
        Camera copy = *this;
        copy.focal_length *= factor;
        copy.centre_x *= factor;
        copy.centre_y *= factor;
        return copy;
    }
};

// A camera at eye looking at target, with the picture's up direction as close to up_hint as possible.
Camera look_at(Vec3 eye, Vec3 target, Vec3 up_hint, double focal_length, double centre_x, double centre_y);

// A point on the picture: pixel coordinates with y growing downwards, and 1/z for depth tests.
struct ScreenPoint {
    double x = 0;
    double y = 0;
    double inverse_depth = 0;
};

// The viewport stage: perspective division and mapping onto pixels. Needs view.z > 0.
ScreenPoint to_screen(const Camera& camera, Vec3 view);

}  // namespace framegen
