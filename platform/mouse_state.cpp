/*
 * Turns Qt's button and modifier flags into the bit sets mouse events pass on, and flags other
 * than those named add nothing, so with Left and Right held button_bits gives 1 | 2 = 3.
 */
#include "platform/mouse_state.h"

namespace platform {

namespace {

template <typename Flags, typename Flag>
int bit_if(Flags flags, Flag flag, int bit) {
    return flags.testFlag(flag) ? bit : 0;
}

}  // namespace

std::int16_t button_bits(Qt::MouseButtons buttons) {
    return static_cast<std::int16_t>(bit_if(buttons, Qt::LeftButton, 1) | bit_if(buttons, Qt::RightButton, 2) |
                                     bit_if(buttons, Qt::MiddleButton, 4));
}

std::int16_t shift_bits(Qt::KeyboardModifiers modifiers) {
    return static_cast<std::int16_t>(bit_if(modifiers, Qt::ShiftModifier, 1) | bit_if(modifiers, Qt::ControlModifier, 2) |
                                     bit_if(modifiers, Qt::AltModifier, 4));
}

}  // namespace platform
