#pragma once

#include "vec3.h"

#include <array>
#include <vector>

namespace framegen {

using ViewTriangle = std::array<Vec3, 3>;

// Cuts a triangle in view coordinates to the part at least `near` in front of the eye.
// Long rotor blades reach behind the camera in some views; without this they would fold over.
std::vector<ViewTriangle> clip_to_near_plane(const ViewTriangle& triangle, double near);

}  // namespace framegen
