/*
 * Table-driven test of character_code, which turns a key, its modifiers and the text its event
 * carries into the character code the program acts on, or into no code at all. Each KeyCase row
 * becomes one instance of the single parameterised test, named through case_name. Rows cover
 * printable ASCII, Latin-1 and higher code points, control keys with and without text, Ctrl
 * combinations in both forms they can arrive in, and keys that must give nothing.
 */
#include "platform/character_code.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <optional>

using platform::character_code;

namespace {

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    // Empty when the key must produce no character.
    std::optional<int> code;
};

class CharacterCode : public testing::TestWithParam<KeyCase> {};

TEST_P(CharacterCode, GivesTheCodeTheKeyTypes) {
    const KeyCase& c = GetParam();
    const auto code = character_code(c.key, c.modifiers, c.text);
    // Asserted first so that a missing or unexpected code stops the test before the dereference
    // below.
    ASSERT_EQ(code.has_value(), c.code.has_value());
    if (c.code) {
        EXPECT_EQ(*code, *c.code);
    }
}

const Qt::KeyboardModifiers none = Qt::NoModifier;
const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

// Several rows pair one key with different text: Escape and Backtab give their code even with
// empty text, Ctrl+A gives 1 whether its text is the control character or the plain letter,
// Ctrl+Alt+Q keeps its '@' text, and Delete gives no code although it carries 0x7f.
INSTANTIATE_TEST_SUITE_P(
    Keys, CharacterCode,
    testing::Values(KeyCase{"plus", Qt::Key_Plus, none, "+", 43}, KeyCase{"comma", Qt::Key_Comma, none, ",", 44},
                    KeyCase{"minus", Qt::Key_Minus, none, "-", 45}, KeyCase{"period", Qt::Key_Period, none, ".", 46},
                    KeyCase{"slash", Qt::Key_Slash, none, "/", 47}, KeyCase{"asterisk", Qt::Key_Asterisk, none, "*", 42},
                    KeyCase{"keypad_plus", Qt::Key_Plus, Qt::KeypadModifier, "+", 43},
                    KeyCase{"space", Qt::Key_Space, none, " ", 32}, KeyCase{"letter", Qt::Key_A, none, "a", 97},
                    KeyCase{"capital", Qt::Key_A, Qt::ShiftModifier, "A", 65}, KeyCase{"digit", Qt::Key_7, none, "7", 55},
                    KeyCase{"latin1", Qt::Key_Adiaeresis, none, QString(QChar(0xE4)), 0xE4},
                    KeyCase{"euro_above_latin1", Qt::Key_unknown, none, QString(QChar(0x20AC)), 0x20AC},
                    KeyCase{"escape", Qt::Key_Escape, none, "\x1b", 27}, KeyCase{"escape_without_text", Qt::Key_Escape, none, "", 27},
                    KeyCase{"return", Qt::Key_Return, none, "\r", 13}, KeyCase{"keypad_enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
                    KeyCase{"backspace", Qt::Key_Backspace, none, "\b", 8}, KeyCase{"tab", Qt::Key_Tab, none, "\t", 9},
                    KeyCase{"backtab", Qt::Key_Backtab, Qt::ShiftModifier, "", 9},
                    KeyCase{"ctrl_a_as_xcb_gives_it", Qt::Key_A, ctrl, "\x01", 1},
                    KeyCase{"ctrl_a_as_test_helpers_give_it", Qt::Key_A, ctrl, "a", 1},
                    KeyCase{"ctrl_z", Qt::Key_Z, ctrl | Qt::ShiftModifier, "\x1a", 26},
                    KeyCase{"altgr_character_keeps_its_text", Qt::Key_Q, ctrl | Qt::AltModifier, "@", 64},
                    KeyCase{"left_arrow", Qt::Key_Left, none, "", std::nullopt}, KeyCase{"f1", Qt::Key_F1, none, "", std::nullopt},
                    KeyCase{"shift_alone", Qt::Key_Shift, Qt::ShiftModifier, "", std::nullopt},
                    KeyCase{"ctrl_alone", Qt::Key_Control, ctrl, "", std::nullopt},
                    KeyCase{"delete", Qt::Key_Delete, none, "\x7f", std::nullopt}),
    case_name<KeyCase>);

}  // namespace
