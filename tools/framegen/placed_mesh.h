#pragma once

#include "mesh.h"
#include "pose.h"

namespace framegen {

// The mesh moved from its model coordinates into the world by pose.
Mesh placed(const Mesh& mesh, const Pose& pose);

}  // namespace framegen
