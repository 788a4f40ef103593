#pragma once

#include "indexed_image.h"

namespace framegen {

// Picture 0: the two flyers over a dithered sky, reduced to the overview palette.
IndexedImage render_overview_picture();

}  // namespace framegen
