#pragma once

#include "camera.h"
#include "mesh.h"

namespace framegen {

// The overview still: on the left a figure hanging upright from its flyer, on the right a figure
// in forward flight, both in world coordinates with z up.
Scene overview_scene();

Camera overview_camera();

}  // namespace framegen
