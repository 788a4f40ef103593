#pragma once

#include "vec3.h"

namespace framegen {

// Where a part sits: an origin and a right-handed orthonormal basis for its local coordinates.
struct Pose {
    Vec3 origin;
    Vec3 x_axis{1, 0, 0};
    Vec3 y_axis{0, 1, 0};
    Vec3 z_axis{0, 0, 1};

    Vec3 apply(Vec3 local) const { return origin + x_axis * local.x + y_axis * local.y + z_axis * local.z; }

    // Maps a direction given in local coordinates, without the translation.
    Vec3 turn(Vec3 local) const { return x_axis * local.x + y_axis * local.y + z_axis * local.z; }
};

// A pose whose local z runs along the given direction; local x is chosen square to it, towards hint.
Pose pose_along(Vec3 origin, Vec3 direction, Vec3 hint);

// A pose whose local z runs along up and whose local y runs along front, made square to up.
Pose pose_facing(Vec3 origin, Vec3 front, Vec3 up);

}  // namespace framegen
