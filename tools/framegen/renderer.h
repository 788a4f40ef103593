#pragma once

#include "camera.h"
#include "mesh.h"
#include "shaded_buffer.h"

namespace framegen {

// One light that moves with the camera, so every view is lit alike.
struct Lighting {
    Vec3 towards_light{-0.35, 0.45, -0.82};  // in view coordinates
    double ambient = 0.22;
};

// Flat shading: one intensity per triangle, from the side that faces the camera.
void render(const Mesh& mesh, const Camera& camera, const Lighting& lighting, ShadedBuffer& buffer);

}  // namespace framegen
