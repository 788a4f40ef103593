#pragma once

#include <Qt>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

// The character code a key press types, as a picture box reports it: printable
// characters by their code, Esc 27, Enter 13, Backspace 8, Tab 9, Ctrl+letter
// 1 to 26. A key that types no character (an arrow, a function key, a
// modifier alone) gives nothing.
std::optional<std::int16_t> character_code(int key, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace platform
