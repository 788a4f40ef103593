#include "platform/display_request.h"

#include <string_view>

namespace platform {

namespace {

// Qt takes its own options with one dash or two.
bool is_option(std::string_view argument, std::string_view name) {
    if (argument.starts_with("--")) {
        argument.remove_prefix(1);
    }
    return argument.size() == name.size() + 1 && argument.front() == '-' && argument.substr(1) == name;
}

// Qt walks its options once, from the left: an option takes the argument after
// it as its value, whatever that looks like, and a later one overrides.
struct NamedOnCommandLine {
    std::optional<std::string> platform;
    std::optional<std::string> display;
};

NamedOnCommandLine named_on_command_line(std::span<const std::string> arguments) {
    NamedOnCommandLine named;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (is_option(arguments[i], "platform")) {
            named.platform = arguments[++i];
        } else if (is_option(arguments[i], "display")) {
            named.display = arguments[++i];
        }
    }
    return named;
}

// Qt takes an empty variable for one that is not set; an empty option it takes as it stands.
std::optional<std::string> set_variable(const char* value) {
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace

bool DisplayRequest::is_x() const {
    return !platform || std::string_view(*platform).substr(0, platform->find(':')) == "xcb";
}

DisplayRequest requested_display(std::span<const std::string> arguments, const char* qt_qpa_platform, const char* display) {
    const NamedOnCommandLine named = named_on_command_line(arguments);
    return {named.platform ? named.platform : set_variable(qt_qpa_platform), named.display ? named.display : set_variable(display)};
}

}  // namespace platform
