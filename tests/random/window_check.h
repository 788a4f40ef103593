#pragma once

#include "playback_model.h"

#include <string>

class Zidade_Dudiz;

// What in the window breaks the playback invariants, whatever came before:
// l within 0 to 23, m and mm never both 1, nm and spe only empty, 0 or 1, n
// only one of the command values. Empty when all hold.
std::string invariant_breaches(const Zidade_Dudiz& window);

// Where the window differs from the model: every state variable the program
// reads (emptiness included), the picture shown, the timer's interval and
// XYold to the bit. Empty when they agree.
std::string differences(const PlaybackModel& expected, const Zidade_Dudiz& window);
