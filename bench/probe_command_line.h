#pragma once

#include <functional>
#include <string_view>

namespace bench {

// What a probe's command line says: each option with one value, then `--`
// and the program to start with its arguments.
//
//   probe --option value ... -- <program> [arguments]
//
// Hands each option and its value to `take`, which answers false for an
// option it does not know or a value it cannot read. Returns the program and
// its arguments, null-terminated as exec wants them, or nullptr if the line
// is not of that form or `take` refused anything.
char** read_probe_command_line(int argc, char** argv, const std::function<bool(std::string_view option, const char* value)>& take);

// Reads "<first><separator><second>", such as "1000x460"; false if it is not.
bool read_pair(const char* text, char separator, int& first, int& second);

}  // namespace bench
