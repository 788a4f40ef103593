/*
 * Checks that platform::printable turns text into one line that cannot drive a terminal. Line
 * breaks and tabs become C-style escapes, control bytes such as ESC, BEL, DEL and NUL become \xNN,
 * and a backslash is doubled so escapes stay unambiguous. Each byte of malformed UTF-8, and of a
 * C1 control even when well encoded, is escaped on its own, while other valid UTF-8 and double
 * quotes pass through. platform::quoted is checked separately.
 */
#include "platform/printable_text.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// text is a std::string so that nul_byte can carry an embedded zero; printable is the exact
// expected output.
struct TextCase {
    const char* name;
    std::string text;
    const char* printable;
};

class Printable : public testing::TestWithParam<TextCase> {};

TEST_P(Printable, KeepsTheLineAndTheTerminalSafe) {
    const TextCase& c = GetParam();
    EXPECT_EQ(platform::printable(c.text), c.printable);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Printable,
    testing::Values(TextCase{"plain", ":0.0 host", ":0.0 host"},
                    TextCase{"line_breaks_and_tabs", "a\nb\rc\td", "a\\nb\\rc\\td"},
                    TextCase{"escape_sequence", "\x1b[2J", "\\x1b[2J"},
                    TextCase{"bell_and_delete", "\a\x7f", "\\x07\\x7f"},
                    TextCase{"nul_byte", std::string("a\0b", 3), "a\\x00b"},
                    TextCase{"backslash", "C:\\x", "C:\\\\x"},
                    TextCase{"quotes_stay_outside_quotes", "say \"hi\"", "say \"hi\""},
                    TextCase{"utf8_kept", "Zürich ✈ \xf0\x9f\x9a\x81", "Zürich ✈ \xf0\x9f\x9a\x81"},
                    TextCase{"c1_control_as_utf8", "\xc2\x9b" "2J", "\\xc2\\x9b2J"},
                    TextCase{"c1_control_as_a_lone_byte", "\x9b" "2J", "\\x9b2J"},
                    TextCase{"truncated_sequence", "\xe2\x9c", "\\xe2\\x9c"},
                    TextCase{"overlong_slash", "\xc0\xaf", "\\xc0\\xaf"},
                    TextCase{"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                    TextCase{"past_the_last_code_point", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}),
    case_name<TextCase>);

TEST(Quoted, EscapesItsQuotes) {
    // Unlike printable, quoted backslashes the inner quote, since its result is itself wrapped in
    // quotes.
    EXPECT_EQ(platform::quoted("a\"b\n"), "\"a\\\"b\\n\"");
}

}  // namespace
