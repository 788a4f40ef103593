#pragma once

#include "mesh.h"

namespace framegen {

// The flyer as worn: a horizontal cyan engine cylinder along x with a green housing at each end and,
// above each housing, a two-blade rotor on a short brass mast. Rotor planes are level with z = 0.
Mesh flyer_model();

// Where the flyer's harness struts meet the cylinder's underside, on the given side (-1 or 1).
Vec3 flyer_strut_mount(double side);

}  // namespace framegen
