/*
 * Builds a camera frame aimed at a target and projects view coordinates onto pixels.
 */
#include "camera.h"

namespace framegen {

Camera look_at(Vec3 eye, Vec3 target, Vec3 up_hint, double focal_length, double centre_x, double centre_y) {
    const Vec3 forward = normalized(target - eye);
    const Vec3 right = normalized(cross(forward, up_hint));
    // right and forward are unit length and perpendicular, so up needs no normalizing.
    const Vec3 up = cross(right, forward);
    return Camera{eye, right, up, forward, focal_length, centre_x, centre_y};
}

ScreenPoint to_screen(const Camera& camera, Vec3 view) {
    const double inverse_depth = 1.0 / view.z;
    // Pixel y grows downwards, hence the subtraction. A point at x = 1, z = 2 with focal length
    // 1000 lands 500 pixels right of centre.
    return ScreenPoint{camera.centre_x + camera.focal_length * view.x * inverse_depth,
                       camera.centre_y - camera.focal_length * view.y * inverse_depth, inverse_depth};
}

}  // namespace framegen
