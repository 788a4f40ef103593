/*
 * Draws a mesh with flat shading. Each triangle is moved into view coordinates, given one
 * intensity from its face normal and the light, and clipped against a near plane. Each remaining
 * piece is then projected and rasterised into the shared buffer, where the depth test settles
 * overlaps.
 */
#include "renderer.h"

#include "near_clip.h"
#include "rasterise.h"

#include <algorithm>

namespace framegen {

namespace {

constexpr double near_plane = 0.05;

double flat_intensity(const std::array<Vec3, 3>& view_corners, const Lighting& lighting) {
    const auto& [a, b, c] = view_corners;
    const Vec3 n = cross(b - a, c - a);
    // A degenerate triangle has no normal, so it gets ambient light only instead of a zero vector
    // being normalised.
    if (dot(n, n) == 0.0) {
        return lighting.ambient;
    }
    // Cut-open shells show their insides, so each triangle is lit on the side the eye sees.
    const Vec3 facing = dot(n, a) > 0 ? -n : n;
    const double diffuse = std::max(0.0, dot(normalized(facing), normalized(lighting.towards_light)));
    // Ambient sets the floor and diffuse fills the rest up to 1. For example, ambient 0.22 and
    // diffuse 0.5 give 0.22 + 0.78 × 0.5 = 0.61.
    return lighting.ambient + (1 - lighting.ambient) * diffuse;
}

}  // namespace

void render(const Mesh& mesh, const Camera& camera, const Lighting& lighting, ShadedBuffer& buffer) {
    for (const Triangle& triangle : mesh) {
        const ViewTriangle view{camera.to_view(triangle.corners[0]), camera.to_view(triangle.corners[1]),
                                camera.to_view(triangle.corners[2])};
        // Shading is worked out once on the unclipped triangle, so every clipped piece shares the
        // same fragment.
        const Fragment fragment{triangle.paint.hue, triangle.paint.albedo * flat_intensity(view, lighting)};
        for (const ViewTriangle& piece : clip_to_near_plane(view, near_plane)) {
            rasterise(buffer, {to_screen(camera, piece[0]), to_screen(camera, piece[1]), to_screen(camera, piece[2])},
                      fragment);
        }
    }
}

}  // namespace framegen
