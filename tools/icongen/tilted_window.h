#pragma once

#include "icon_colours.h"

#include <QImage>

namespace icongen {

// A blank window seen at a slant, with its shadow falling to the lower right.
// Drawn without smoothing, so every pixel holds exactly one of the given colours.
QImage draw_tilted_window(int size, const IconColours& colours);

}  // namespace icongen
