#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace framegen {

struct Options {
    std::filesystem::path output_directory;
    std::optional<std::filesystem::path> contact_sheet;
};

// A message for the user when the arguments cannot be used, usage text included.
struct UsageError {
    std::string message;
};

std::variant<Options, UsageError> parse_command_line(std::span<const char* const> arguments);

}  // namespace framegen
