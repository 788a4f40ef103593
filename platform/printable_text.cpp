/*
 * Turns arbitrary bytes into text fit to print. Well-formed UTF-8 passes through, while control
 * characters, C1 controls, DEL and every byte of a malformed sequence become \xHH escapes, and
 * newline, return, tab and backslash get their C escapes. quoted also escapes the double quote and
 * wraps the result in quotes.
 */
#include "platform/printable_text.h"

#include <cstdint>

namespace platform {

namespace {

constexpr char hex_digits[] = "0123456789abcdef";

void append_byte_escape(std::string& out, std::uint8_t byte) {
    out += "\\x";
    // High nibble then low, in lowercase: byte 0x9b gives \x9b.
    out += hex_digits[byte >> 4];
    out += hex_digits[byte & 0x0f];
}

bool is_continuation(std::uint8_t byte) {
    return (byte & 0xc0) == 0x80;
}

// The length of the well-formed UTF-8 sequence that starts the text, or 0.
// Overlong forms, surrogates and code points past U+10FFFF are not well formed.
std::size_t sequence_length(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    std::size_t length = 0;
    std::uint8_t least_second = 0x80;
    std::uint8_t most_second = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // After E0 the second byte must be at least A0 to rule out overlong forms, and after ED at
        // most 9F to rule out surrogates.
        least_second = lead == 0xe0 ? 0xa0 : 0x80;
        most_second = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        // Likewise, F0 needs at least 90 against overlong forms, and F4 at most 8F so nothing
        // passes U+10FFFF.
        least_second = lead == 0xf0 ? 0x90 : 0x80;
        most_second = lead == 0xf4 ? 0x8f : 0xbf;
    }
    // A sequence cut off by the end of the text is malformed.
    if (length == 0 || text.size() < length) {
        return 0;
    }
    const auto second = static_cast<std::uint8_t>(text[1]);
    if (second < least_second || second > most_second) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!is_continuation(static_cast<std::uint8_t>(text[i]))) {
            return 0;
        }
    }
    return length;
}

// U+0080 to U+009F: some terminals take U+009B as the start of a command.
bool is_c1_control(std::string_view sequence) {
    return sequence.size() == 2 && static_cast<std::uint8_t>(sequence[0]) == 0xc2 &&
           static_cast<std::uint8_t>(sequence[1]) <= 0x9f;
}

void append_ascii(std::string& out, char c, std::string_view escaped_too) {
    switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\\': out += "\\\\"; return;
    default: break;
    }
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x20 || byte == 0x7f) {
        append_byte_escape(out, byte);
    } else {
        if (escaped_too.find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c;
    }
}

std::string escaped(std::string_view text, std::string_view escaped_too) {
    std::string out;
    while (!text.empty()) {
        if (static_cast<std::uint8_t>(text[0]) < 0x80) {
            append_ascii(out, text[0], escaped_too);
            text.remove_prefix(1);
            continue;
        }
        const std::size_t length = sequence_length(text);
        // A malformed sequence consumes one byte only, so the bytes after a bad lead are examined
        // afresh: C3 41 gives \xc3 then A.
        const std::string_view sequence = text.substr(0, length == 0 ? 1 : length);
        if (length == 0 || is_c1_control(sequence)) {
            for (char byte : sequence) {
                append_byte_escape(out, static_cast<std::uint8_t>(byte));
            }
        } else {
            out += sequence;
        }
        text.remove_prefix(sequence.size());
    }
    return out;
}

}  // namespace

std::string printable(std::string_view text) {
    return escaped(text, "");
}

std::string quoted(std::string_view text) {
    return '"' + escaped(text, "\"") + '"';
}

}  // namespace platform
