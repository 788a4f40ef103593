#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text from outside (an environment variable, an option, what Qt said of
// them) made safe to print in one line to a terminal: control characters,
// invalid UTF-8 and backslashes are written as escapes such as \n and \x1b,
// so that nothing in the text can break the line or steer the terminal.
std::string printable(std::string_view text);

// The same, in double quotes, with the quote itself escaped.
std::string quoted(std::string_view text);

}  // namespace platform
