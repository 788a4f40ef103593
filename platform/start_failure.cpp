#include "platform/start_failure.h"

#include "platform/printable_text.h"

#include <algorithm>

namespace platform {

namespace {

// The category of X's plugin, which reports there when it cannot connect.
constexpr std::string_view x_plugin_category = "qt.qpa.xcb";
// The category in which Qt says why it could not find or load a platform plugin.
constexpr std::string_view plugin_loading_category = "qt.qpa.plugin";
// The name Qt gives its default platform.
constexpr std::string_view default_platform = "xcb";

bool x_plugin_reported(std::span<const QtMessageText> said) {
    return std::ranges::any_of(said, [](const QtMessageText& message) { return message.category == x_plugin_category; });
}

// Up to the end of the first sentence or line: what follows in Qt's fatal
// messages is advice to reinstall and a list of plugins.
std::string_view first_sentence(std::string_view text) {
    text = text.substr(0, text.find('\n'));
    const std::size_t sentence_end = text.find(". ");
    return sentence_end == std::string_view::npos ? text : text.substr(0, sentence_end + 1);
}

std::string_view reason(std::span<const QtMessageText> said, std::string_view fatal) {
    const auto loading = std::ranges::find_if(said.rbegin(), said.rend(), [](const QtMessageText& message) {
        return message.category == plugin_loading_category;
    });
    return loading != said.rend() ? first_sentence(loading->text) : first_sentence(fatal);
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
    if (stage == StartStage::opening_display && request.is_x() && x_plugin_reported(said)) {
        return cannot_open_display(request);
    }
    return "cannot start the display platform " + quoted(request.platform.value_or(std::string(default_platform))) + ": " +
           printable(reason(said, fatal));
}

}  // namespace platform
