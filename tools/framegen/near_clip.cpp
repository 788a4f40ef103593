/*
 * Clips a view-space triangle against the plane z = near by walking its three edges, then fans the
 * surviving polygon back into triangles.
 */
#include "near_clip.h"

namespace framegen {

std::vector<ViewTriangle> clip_to_near_plane(const ViewTriangle& triangle, double near) {
    std::vector<Vec3> polygon;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 a = triangle[i];
        const Vec3 b = triangle[(i + 1) % 3];
        // A point exactly on the plane counts as inside.
        const bool a_inside = a.z >= near;
        const bool b_inside = b.z >= near;
        if (a_inside) {
            polygon.push_back(a);
        }
        if (a_inside != b_inside) {
            // The factor t = (near - a.z) / (b.z - a.z) puts the new point on z = near. It is only
            // computed when the edge crosses the plane, so b.z differs from a.z.
            polygon.push_back(lerp(a, b, (near - a.z) / (b.z - a.z)));
        }
    }
    std::vector<ViewTriangle> pieces;
    // The polygon has 0, 3 or 4 vertices, which gives 0, 1 or 2 triangles fanned from polygon[0].
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        pieces.push_back(ViewTriangle{polygon[0], polygon[i - 1], polygon[i]});
    }
    return pieces;
}

}  // namespace framegen
