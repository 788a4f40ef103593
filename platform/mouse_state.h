#pragma once

#include <Qt>

#include <cstdint>

namespace platform {

// The button and shift arguments of a mouse event as bit sets: left 1, right 2,
// middle 4; Shift 1, Ctrl 2, Alt 4.
std::int16_t button_bits(Qt::MouseButtons buttons);
std::int16_t shift_bits(Qt::KeyboardModifiers modifiers);

}  // namespace platform
