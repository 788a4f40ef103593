#pragma once

#include "icon_colours.h"

#include <vector>

namespace icongen {

// The images of the program's icon, in the order the group lists them:
// 32 x 32 in 2 colours, 32 x 32 in 16 colours, 16 x 16 in 16 colours.
std::vector<IconImage> icon_group();

}  // namespace icongen
