#pragma once

#include "colour.h"
#include "indexed_image.h"
#include "palette.h"

namespace framegen {

// Reduces a full-colour picture to the palette, spreading each pixel's rounding error onto the
// neighbours not yet visited (7/16 right, 3/16 below left, 5/16 below, 1/16 below right).
IndexedImage floyd_steinberg(ColourImage picture, const Palette& palette);

}  // namespace framegen
