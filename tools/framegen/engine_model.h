#pragma once

#include "mesh.h"

namespace framegen {

// The flyer's opposed-piston engine, cut open for display.
// Model coordinates: x along the long axis, y towards the first side (the first spark plug),
// z up the rotor shafts. The half of the casing below z = 0 is cut away.
Scene engine_model();

}  // namespace framegen
