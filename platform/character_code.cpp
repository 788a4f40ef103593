#include "platform/character_code.h"

namespace platform {

namespace {

constexpr std::int16_t backspace = 8;
constexpr std::int16_t tab = 9;
constexpr std::int16_t carriage_return = 13;
constexpr std::int16_t escape = 27;

std::optional<std::int16_t> control_code(int key) {
    switch (key) {
    case Qt::Key_Escape: return escape;
    case Qt::Key_Return:
    case Qt::Key_Enter: return carriage_return;
    case Qt::Key_Backspace: return backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return tab;
    default: return std::nullopt;
    }
}

// Ctrl with a letter types that letter's control character. Some platforms put
// it in the text ("\x01") and some only in the key and its modifiers, so the
// key decides. With Alt as well it is an AltGr character and the text decides.
std::optional<std::int16_t> control_letter(int key, Qt::KeyboardModifiers modifiers) {
    const bool control_only = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier) &&
                              !modifiers.testFlag(Qt::MetaModifier);
    if (!control_only || key < Qt::Key_A || key > Qt::Key_Z) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(key - Qt::Key_A + 1);
}

}  // namespace

std::optional<std::int16_t> character_code(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (auto code = control_code(key)) {
        return code;
    }
    if (auto code = control_letter(key, modifiers)) {
        return code;
    }
    if (text.isEmpty() || !(text.at(0).isPrint() || text.at(0).isSurrogate())) {
        return std::nullopt;
    }
    // A code above the 16-bit signed range wraps, as the event's argument is
    // 16 bits; such a character has no command of its own either way.
    return static_cast<std::int16_t>(text.at(0).unicode());
}

}  // namespace platform
