#pragma once

#include "camera.h"
#include "pose.h"

namespace framegen {

// Where the engine model stands in the world. The camera orbits the world's x axis, which is always
// horizontal in the picture; the engine's long axis lies tilted off it, so the axis seems to rise,
// lie level and fall as the view turns.
Pose engine_placement();

// The camera for loop picture 1..24: one full turn in 15 degree steps, picture 24 leading into 1.
Camera loop_camera(int picture);

}  // namespace framegen
