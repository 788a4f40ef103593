#pragma once

#include "camera.h"
#include "shaded_buffer.h"

#include <array>

namespace framegen {

// Fills the pixels whose centres the triangle covers, nearest surface winning.
void rasterise(ShadedBuffer& buffer, const std::array<ScreenPoint, 3>& corners, const Fragment& fragment);

}  // namespace framegen
