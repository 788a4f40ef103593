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

// The value of the last occurrence of a Qt option that takes one, as Qt keeps it.
std::optional<std::string> option_value(std::span<const std::string> arguments, std::string_view name) {
    std::optional<std::string> value;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (is_option(arguments[i], name)) {
            value = arguments[++i];
        }
    }
    return value;
}

std::optional<std::string> set_variable(const char* value) {
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

// "xcb" and its forms with options, such as "xcb:display=:1", are the X display.
bool is_x_display(std::string_view platform) {
    return platform.empty() || platform.substr(0, platform.find(':')) == "xcb";
}

}  // namespace

DisplayRequest requested_display(std::span<const std::string> arguments, const char* qt_qpa_platform, const char* display) {
    DisplayRequest request;
    request.platform = option_value(arguments, "platform").value_or(set_variable(qt_qpa_platform).value_or(""));
    request.display = option_value(arguments, "display");
    if (!request.display) {
        request.display = set_variable(display);
    }
    return request;
}

std::string cannot_open(const DisplayRequest& request) {
    if (!is_x_display(request.platform)) {
        return "cannot start the display platform \"" + request.platform + "\"";
    }
    if (!request.display) {
        return "cannot open a display: DISPLAY is not set";
    }
    return "cannot open the display \"" + *request.display + "\"";
}

}  // namespace platform
