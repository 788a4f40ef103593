/*
 * Builds orthonormal poses from one exact direction and one rough second direction.
 */
#include "pose.h"

namespace framegen {

Pose pose_along(Vec3 origin, Vec3 direction, Vec3 hint) {
    const Vec3 z = normalized(direction);
    // Removes the hint's part along z before normalising, so the hint must not be parallel to
    // direction.
    const Vec3 x = normalized(hint - z * dot(hint, z));
    // cross(z, x) completes a right-handed basis in which x × y = z.
    return Pose{origin, x, cross(z, x), z};
}

Pose pose_facing(Vec3 origin, Vec3 front, Vec3 up) {
    const Vec3 z = normalized(up);
    const Vec3 y = normalized(front - z * dot(front, z));
    // cross(y, z) gives the x axis for which x × y = z, keeping the basis right-handed.
    return Pose{origin, cross(y, z), y, z};
}

}  // namespace framegen
