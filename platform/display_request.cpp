#include "platform/display_request.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {

namespace {

using Arguments = std::vector<std::string>;

// An option's name without its dash or dashes: Qt takes its options with one or two.
std::optional<std::string_view> option_name(std::string_view argument) {
    if (argument.starts_with("--")) {
        argument.remove_prefix(1);
    }
    if (argument.size() < 2 || argument.front() != '-') {
        return std::nullopt;
    }
    return argument.substr(1);
}

// One of Qt's passes over the command line. Each option the pass knows takes
// the argument after it as its value, whatever that looks like; the pass
// takes both out and leaves the rest to the next pass.
struct Pass {
    std::function<bool(std::string_view option)> takes_value;
    std::function<void(std::string_view option, const std::string& value)> found;
};

Arguments run_pass(const Arguments& arguments, const Pass& pass) {
    Arguments left(arguments.begin(), arguments.begin() + (arguments.empty() ? 0 : 1));
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::optional<std::string_view> option = option_name(arguments[i]);
        if (option && i + 1 < arguments.size() && pass.takes_value(*option)) {
            pass.found(*option, arguments[i + 1]);
            ++i;
        } else {
            left.push_back(arguments[i]);
        }
    }
    return left;
}

bool is_one_of(std::string_view option, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), option) != names.end();
}

// Qt takes an empty variable, and an empty -display, for one that is not set.
std::optional<std::string> unless_empty(std::optional<std::string> value) {
    if (value && value->empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> variable(const char* value) {
    return unless_empty(value == nullptr ? std::nullopt : std::optional<std::string>(value));
}

}  // namespace

// The passes in Qt's order: the application's own options, then the platform
// plugin's choice and the first window's settings, then X's own options.
// Under X the short forms of the window settings take a value too.
DisplayRequest requested_display(std::span<const std::string> arguments, const char* qt_qpa_platform, const char* display) {
    DisplayRequest request{variable(qt_qpa_platform), std::nullopt};
    const Pass application{[](std::string_view option) { return is_one_of(option, {"plugin", "session", "style"}); },
                           [](std::string_view, const std::string&) {}};
    const Pass platform{[&request](std::string_view option) {
                            const bool under_x = request.platform.value_or("xcb").starts_with("xcb");
                            return is_one_of(option, {"platformpluginpath", "platform", "platformtheme", "qwindowgeometry",
                                                      "qwindowtitle", "qwindowicon"}) ||
                                   (under_x && is_one_of(option, {"geometry", "title", "icon"}));
                        },
                        [&request](std::string_view option, const std::string& value) {
                            if (option == "platform") {
                                request.platform = value;
                            }
                        }};
    std::optional<std::string> display_option;
    const Pass x{[](std::string_view option) { return is_one_of(option, {"display", "name", "visual"}); },
                 [&display_option](std::string_view option, const std::string& value) {
                     if (option == "display") {
                         display_option = value;
                     }
                 }};
    run_pass(run_pass(run_pass(Arguments(arguments.begin(), arguments.end()), application), platform), x);
    request.display = unless_empty(display_option);
    if (!request.display) {
        request.display = variable(display);
    }
    return request;
}

}  // namespace platform
