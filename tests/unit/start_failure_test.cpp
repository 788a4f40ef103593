/*
 * Checks that start_failure_line reduces what Qt logged before a failed start, plus the fatal
 * text, to one line that blames either the display or the display platform. The request gives the
 * platform first and the display second. An unset platform is reported as "xcb", and an X
 * connection message blames the display only while the display is being opened. Later failures
 * fall back to the fatal text. Names from the request are escaped as quoted strings, and Qt's text
 * as printable text.
 */
#include "platform/start_failure.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::DisplayRequest;
using platform::QtMessageText;
using platform::StartStage;

// What Qt 6 says on the way to each failure.
const QtMessageText x_cannot_connect{"qt.qpa.xcb", "could not connect to display :99999"};
const QtMessageText x_plugin_not_loaded{"qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."};
const QtMessageText no_such_plugin{"qt.qpa.plugin", "Could not find the Qt platform plugin \"nosuch\" in \"\""};
// Logged on the way to a failure without being its cause; no expected line mentions it.
const QtMessageText runtime_directory{"default", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"};
const QtMessageText no_framebuffer{"default", "linuxfb: Failed to initialize screen"};
// The expected lines keep only the first sentence of this text, as in empty_platform_named.
constexpr const char* no_plugin_initialised =
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the application "
    "may fix this problem.\n\nAvailable platform plugins are: minimal, offscreen, xcb.\n";
constexpr const char* no_screens = "Cannot create window: no screens available";

// said holds the messages logged before the failure, in order; fatal is the text of the fatal
// error; line is the one line expected back. In request, {} leaves a field unset, which the cases
// treat differently from an empty string.
struct FailureCase {
    const char* name;
    DisplayRequest request;
    StartStage stage;
    std::vector<QtMessageText> said;
    const char* fatal;
    const char* line;
};

class FailureLine : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureLine, BlamesWhatFailed) {
    const FailureCase& c = GetParam();
    // The whole line is compared, so wording, quoting and escaping must all match.
    EXPECT_EQ(platform::start_failure_line(c.request, c.stage, c.said, c.fatal), c.line);
}

constexpr StartStage opening = StartStage::opening_display;
constexpr StartStage making = StartStage::making_window;

// Platforms named "xcb:foo=1" or "XCB", or a list holding xcb, still let an X connection message
// blame the display. At the making_window stage, earlier loader and X messages are passed over for
// the fatal text. A ". " inside a quoted name or path does not cut Qt's message short. In
// control_characters_in_the_platform, the name gets a backslash before its inner quote, while the
// copy inside Qt's message keeps the quote bare.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailureLine,
    testing::Values(
        FailureCase{"no_display_named", {{}, {}}, opening, {x_cannot_connect, x_plugin_not_loaded}, no_plugin_initialised,
                    "cannot open a display: DISPLAY is not set"},
        FailureCase{"no_server_at_the_display", {{}, ":99999"}, opening, {runtime_directory, x_cannot_connect, x_plugin_not_loaded},
                    no_plugin_initialised, "cannot open the display \":99999\""},
        FailureCase{"x_named_with_options", {"xcb:foo=1", ":7"}, opening, {x_cannot_connect}, no_plugin_initialised,
                    "cannot open the display \":7\""},
        FailureCase{"x_plugin_found_but_not_loaded", {{}, ":0"}, opening, {x_plugin_not_loaded}, no_plugin_initialised,
                    "cannot start the display platform \"xcb\": Could not load the Qt platform plugin \"xcb\" in \"\" even though "
                    "it was found."},
        FailureCase{"unknown_platform", {"nosuch", ":0"}, opening, {no_such_plugin}, no_plugin_initialised,
                    "cannot start the display platform \"nosuch\": Could not find the Qt platform plugin \"nosuch\" in \"\""},
        FailureCase{"empty_platform_named", {"", ":0"}, opening, {}, no_plugin_initialised,
                    "cannot start the display platform \"\": This application failed to start because no Qt platform plugin "
                    "could be initialized."},
        FailureCase{"no_screen_for_the_window", {"linuxfb", {}}, making, {no_framebuffer}, no_screens,
                    "cannot start the display platform \"linuxfb\": Cannot create window: no screens available"},
        FailureCase{"x_reporting_after_the_display_opened", {{}, ":0"}, making, {x_cannot_connect}, no_screens,
                    "cannot start the display platform \"xcb\": Cannot create window: no screens available"},
        FailureCase{"x_in_a_platform_list", {"wayland;xcb", ":99999"}, opening,
                    {{"qt.qpa.plugin", "Could not find the Qt platform plugin \"wayland\" in \"\""}, x_cannot_connect},
                    no_plugin_initialised, "cannot open the display \":99999\""},
        FailureCase{"x_named_in_capitals", {"XCB", ":99999"}, opening, {x_cannot_connect, x_plugin_not_loaded},
                    no_plugin_initialised, "cannot open the display \":99999\""},
        FailureCase{"loader_message_from_before_the_display_opened", {"nosuch;linuxfb", {}}, making, {no_such_plugin},
                    no_screens, "cannot start the display platform \"nosuch;linuxfb\": Cannot create window: no screens available"},
        FailureCase{"control_characters_in_the_display", {{}, ":9\n\x1b[2J"}, opening, {x_cannot_connect}, no_plugin_initialised,
                    "cannot open the display \":9\\n\\x1b[2J\""},
        FailureCase{"control_characters_in_the_platform", {"bad\"\x1b]0;x\a", ":0"}, opening,
                    {{"qt.qpa.plugin", "Could not find the Qt platform plugin \"bad\"\x1b]0;x\a\" in \"\""}}, no_plugin_initialised,
                    "cannot start the display platform \"bad\\\"\\x1b]0;x\\x07\": Could not find the Qt platform plugin "
                    "\"bad\"\\x1b]0;x\\x07\" in \"\""},
        FailureCase{"sentence_ends_inside_the_name", {"v1. 2\nx", ":0"}, opening,
                    {{"qt.qpa.plugin", "Could not find the Qt platform plugin \"v1. 2\nx\" in \"/opt/my. plugins\""}},
                    no_plugin_initialised,
                    "cannot start the display platform \"v1. 2\\nx\": Could not find the Qt platform plugin \"v1. 2\\nx\" in "
                    "\"/opt/my. plugins\""}),
    case_name<FailureCase>);

}  // namespace
