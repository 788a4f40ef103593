/*
 * Parses framegen's arguments: each must be --out or --contact-sheet followed by its value, and a
 * repeated option keeps its last value. --out is required, and any problem becomes a UsageError
 * with the usage text appended.
 */
#include "command_line.h"

#include <string_view>

namespace framegen {

namespace {

constexpr std::string_view usage = "usage: framegen --out DIRECTORY [--contact-sheet FILE.png]\n";

UsageError error(std::string_view what) { return UsageError{std::string(what) + "\n" + std::string(usage)}; }

}  // namespace

std::variant<Options, UsageError> parse_command_line(std::span<const char* const> arguments) {
    Options options;
    // Index 0 is the program name, so parsing starts at 1.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument != "--out" && argument != "--contact-sheet") {
            return error("unknown argument: " + std::string(argument));
        }
        if (i + 1 == arguments.size()) {
            return error(std::string(argument) + " needs a value");
        }
        const std::filesystem::path value = arguments[++i];
        if (argument == "--out") {
            options.output_directory = value;
        } else {
            options.contact_sheet = value;
        }
    }
    // An empty value given to --out counts as missing.
    if (options.output_directory.empty()) {
        return error("--out is required");
    }
    return options;
}

}  // namespace framegen
