#pragma once

#include "camera.h"
#include "mesh.h"

namespace framegen {

// The smallest rectangle, in pixel coordinates, that holds every corner of the mesh as the camera
// sees it. Meant for parts that lie wholly in front of the camera.
struct PixelBounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

PixelBounds projected_bounds(const Mesh& mesh, const Camera& camera);

}  // namespace framegen
