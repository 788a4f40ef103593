#include "platform/start_failure.h"

#include "platform/printable_text.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// The category of X's plugin, which reports there when it cannot connect.
constexpr std::string_view x_plugin_category = "qt.qpa.xcb";
// The category in which Qt says why it could not find or load a platform plugin.
constexpr std::string_view plugin_loading_category = "qt.qpa.plugin";
// The name Qt gives its default platform.
constexpr std::string_view default_platform = "xcb";

// What Qt adds to its fatal message for a platform that did not start: advice
// to reinstall and a list of plugins, neither of which is the reason.
constexpr std::array<std::string_view, 2> fatal_trailers = {
    " Reinstalling the application may fix this problem.",
    "\n\nAvailable platform plugins are:",
};

bool x_plugin_reported(std::span<const QtMessageText> said) {
    return std::ranges::any_of(said, [](const QtMessageText& message) { return message.category == x_plugin_category; });
}

std::string_view without_trailers(std::string_view fatal) {
    for (const std::string_view trailer : fatal_trailers) {
        fatal = fatal.substr(0, fatal.find(trailer));
    }
    while (!fatal.empty() && (fatal.back() == '\n' || fatal.back() == ' ')) {
        fatal.remove_suffix(1);
    }
    return fatal;
}

// While the plugin loads, Qt's loader says why it failed; once the display is
// open, only the fatal message speaks of what failed.
std::string_view reason(StartStage stage, std::span<const QtMessageText> said, std::string_view fatal) {
    if (stage == StartStage::opening_display) {
        const auto loading = std::ranges::find_if(said.rbegin(), said.rend(), [](const QtMessageText& message) {
            return message.category == plugin_loading_category;
        });
        if (loading != said.rend()) {
            return loading->text;
        }
    }
    return without_trailers(fatal);
}

std::string cannot_open_display(const DisplayRequest& request) {
    if (!request.display) {
        return "cannot open a display: DISPLAY is not set";
    }
    return "cannot open the display " + quoted(*request.display);
}

}  // namespace

std::string start_failure_line(const DisplayRequest& request, StartStage stage, std::span<const QtMessageText> said,
                               std::string_view fatal) {
    if (stage == StartStage::opening_display && x_plugin_reported(said)) {
        return cannot_open_display(request);
    }
    return "cannot start the display platform " + quoted(request.platform.value_or(std::string(default_platform))) + ": " +
           printable(reason(stage, said, fatal));
}

}  // namespace platform
