#pragma once

#include <optional>
#include <span>
#include <string>

namespace platform {

// Where the user asked for the window to be shown: Qt's platform plugin and,
// for X, the display. Read the way Qt reads them: the -platform option before
// QT_QPA_PLATFORM, the -display option before DISPLAY.
struct DisplayRequest {
    std::optional<std::string> platform;  // none: Qt's default, the X display
    std::optional<std::string> display;   // none: no display named anywhere
};

DisplayRequest requested_display(std::span<const std::string> arguments, const char* qt_qpa_platform, const char* display);

}  // namespace platform
