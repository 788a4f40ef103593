#pragma once

#include "raster.h"

#include <cstdint>

namespace framegen {

// A picture as palette indices.
using IndexedImage = Raster<std::uint8_t>;

}  // namespace framegen
