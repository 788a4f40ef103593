#pragma once

#include "viewer/flyer_window.h"

// Registers what one call of each busy handler costs on an activated, shown
// window: the tick (all seven rules and the hand-over of the picture), a key
// press that does not end the program, a mouse movement, and one repaint of
// the picture area.
void register_window_costs(Zidade_Dudiz& window);
