#pragma once

#include "viewer/flyer_window.h"

#include <string_view>
#include <vector>

// Drives a window's handlers by a short script, the way the event loop would
// call them, and reports what each tick showed. Tokens, separated by blanks:
//   t          one tick
//   k<c>       the character c typed (k+ k. k/ k- k* k, ka ...)
//   space      the space bar
//   c          a click
//   m<x>,<y>   a mouse movement to user-scale x, y
// The result holds, for each tick, the index of the image control whose
// picture the picture area shows (-1 for none).
std::vector<int> run_script(Zidade_Dudiz& window, std::string_view script);

// The index of the image control whose picture the picture area shows, or -1.
int shown_index(const Zidade_Dudiz& window);
