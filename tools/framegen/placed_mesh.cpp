/*
 * Moves every corner of every triangle by pose.apply, keeping each triangle's paint and the mesh's
 * order.
 */
#include "placed_mesh.h"

namespace framegen {

Mesh placed(const Mesh& mesh, const Pose& pose) {
    Mesh result;
    result.reserve(mesh.size());
    for (const Triangle& triangle : mesh) {
        result.push_back(Triangle{
            {pose.apply(triangle.corners[0]), pose.apply(triangle.corners[1]), pose.apply(triangle.corners[2])},
            triangle.paint});
    }
    return result;
}

}  // namespace framegen
