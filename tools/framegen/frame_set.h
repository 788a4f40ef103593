#pragma once

#include "indexed_image.h"
#include "palette.h"

#include <vector>

namespace framegen {

// Picture 0 is the overview still, 1 to 24 the loop.
inline constexpr int frame_count = 25;

struct Frame {
    IndexedImage image;
    Palette palette;
};

// Renders all 25 pictures, in index order.
std::vector<Frame> render_frames();

}  // namespace framegen
