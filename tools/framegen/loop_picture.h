#pragma once

#include "indexed_image.h"
#include "mesh.h"

namespace framegen {

// The engine placed in the world, as every loop picture shows it.
Scene placed_engine();

// Loop picture 1..24: the engine flat-shaded onto the loop palette's ramps, on white.
IndexedImage render_loop_picture(const Scene& engine, int picture);

}  // namespace framegen
