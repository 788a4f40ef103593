#pragma once

#include "mesh.h"
#include "pose.h"

#include <array>
#include <cstddef>

namespace framegen {

// The bend of one arm or leg: where its middle joint (elbow, knee) and its end joint (wrist, ankle) are.
struct LimbPose {
    Vec3 middle;
    Vec3 end;
};

// How a figure holds itself, in its own coordinates: x to the figure's right, y to its front, z up,
// feet near z = 0. Index 0 is the left side, 1 the right.
struct FigurePose {
    std::array<LimbPose, 2> arms;
    std::array<LimbPose, 2> legs;
    Vec3 toes;  // the direction the feet point
};

// A grey, faceless, jointed figure. Head and body are essential; arms and legs peripheral.
Scene figure_model(const FigurePose& pose);

// Where the figure's shoulders are, for fastening things to them.
Vec3 shoulder(std::size_t side);

// Where the top of the head is.
Vec3 crown_of_head();

// A strap across the chest, for a figure that hangs from its harness.
Mesh chest_strap();

}  // namespace framegen
