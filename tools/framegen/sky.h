#pragma once

#include "colour.h"

namespace framegen {

// A light-blue sky, deeper towards the top, with faint white clouds drifting in horizontal bands.
ColourImage render_sky(int width, int height);

}  // namespace framegen
