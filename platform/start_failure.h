#pragma once

#include "platform/display_request.h"

#include <span>
#include <string>
#include <string_view>

namespace platform {

// One message Qt gave, as its category and its text.
struct QtMessageText {
    std::string category;
    std::string text;
};

// How far the start had come when Qt gave up.
enum class StartStage {
    opening_display,  // Qt was loading its platform plugin and connecting to the display
    making_window,    // the display was open; the window was being made and shown
};

// The one line a user reads when Qt gives up starting the program, from what
// was asked for, what Qt said before and the fatal message itself. It blames
// the display only when the display is the cause, that is when X's own plugin
// reported while connecting; otherwise it names the platform plugin and gives
// Qt's reason. Everything from outside is escaped, so the line stays one line.
std::string start_failure_line(const DisplayRequest& request, StartStage stage, std::span<const QtMessageText> said,
                               std::string_view fatal);

}  // namespace platform
