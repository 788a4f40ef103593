/*
 * Projects every mesh corner through the camera into screen space and grows a pixel rectangle
 * around them. A mesh with no triangles leaves the rectangle inverted, with left and top at
 * infinity and right and bottom at minus infinity.
 */
#include "projected_bounds.h"

#include <algorithm>
#include <limits>

namespace framegen {

PixelBounds projected_bounds(const Mesh& mesh, const Camera& camera) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    PixelBounds bounds{infinity, infinity, -infinity, -infinity};
    for (const Triangle& triangle : mesh) {
        for (const Vec3& corner : triangle.corners) {
            const ScreenPoint point = to_screen(camera, camera.to_view(corner));
            bounds.left = std::min(bounds.left, point.x);
            bounds.right = std::max(bounds.right, point.x);
            bounds.top = std::min(bounds.top, point.y);
            bounds.bottom = std::max(bounds.bottom, point.y);
        }
    }
    return bounds;
}

}  // namespace framegen
