/*
 * Table test for requested_display, which works out from the arguments, QT_QPA_PLATFORM and
 * DISPLAY which platform and display the program asks Qt for, matching how Qt itself reads them.
 * Each row gives the arguments and the two variables, nullptr meaning unset, together with the
 * platform and display expected, an empty optional meaning none was requested.
 */
#include "platform/display_request.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct RequestCase {
    const char* name;
    std::vector<std::string> arguments;
    // nullptr means the variable is unset; the rows show an empty value is read as unset too.
    const char* qt_qpa_platform;
    const char* display;
    std::optional<std::string> platform_read;
    std::optional<std::string> display_read;
};

class Request : public testing::TestWithParam<RequestCase> {};

TEST_P(Request, IsReadAsQtReadsIt) {
    const RequestCase& c = GetParam();
    const platform::DisplayRequest request = platform::requested_display(c.arguments, c.qt_qpa_platform, c.display);
    EXPECT_EQ(request.platform, c.platform_read);
    EXPECT_EQ(request.display, c.display_read);
}

const std::nullopt_t none = std::nullopt;

// The rows show the rules: an option beats its variable, the last -platform wins, an empty
// -platform is kept but an empty -display is ignored, options taking a value swallow the next
// argument even if it looks like an option, the short -title swallows one only while no platform
// is named, and the first argument is the program name, never an option.
INSTANTIATE_TEST_SUITE_P(
    Requests, Request,
    testing::Values(
        RequestCase{"nothing_set", {"zazav"}, nullptr, nullptr, none, none},
        RequestCase{"empty_variables_are_not_set", {"zazav"}, "", "", none, none},
        RequestCase{"display_variable", {"zazav"}, nullptr, ":99999", none, ":99999"},
        RequestCase{"display_option_over_the_variable", {"zazav", "-display", ":5"}, nullptr, ":0", none, ":5"},
        RequestCase{"display_option_with_two_dashes", {"zazav", "--display", "host:1"}, nullptr, nullptr, none, "host:1"},
        RequestCase{"display_option_without_its_value", {"zazav", "-display"}, nullptr, nullptr, none, none},
        RequestCase{"empty_display_option_leaves_the_variable", {"zazav", "-display", ""}, nullptr, ":99999", none, ":99999"},
        RequestCase{"platform_variable", {"zazav"}, "nosuch", ":0", "nosuch", ":0"},
        RequestCase{"platform_list", {"zazav"}, "wayland;xcb", ":0", "wayland;xcb", ":0"},
        RequestCase{"platform_option_over_the_variable", {"zazav", "-platform", "vnc"}, "xcb", ":0", "vnc", ":0"},
        RequestCase{"last_platform_option_counts", {"zazav", "-platform", "vnc", "-platform", "xcb"}, nullptr, ":3", "xcb", ":3"},
        RequestCase{"empty_platform_option_is_named", {"zazav", "-platform", ""}, nullptr, ":0", "", ":0"},
        RequestCase{"platform_takes_what_follows_it", {"zazav", "-platform", "-display", ":4"}, nullptr, ":0", "-display", ":0"},
        RequestCase{"window_title_takes_what_follows_it", {"zazav", "-qwindowtitle", "-display", ":5"}, nullptr, nullptr, none,
                    none},
        RequestCase{"style_takes_what_follows_it", {"zazav", "-style", "-platform", "nosuch"}, nullptr, ":0", none, ":0"},
        RequestCase{"short_title_takes_a_value_under_x", {"zazav", "-title", "-display", ":5"}, nullptr, ":0", none, ":0"},
        RequestCase{"short_title_is_no_option_elsewhere", {"zazav", "-platform", "vnc", "-title", "-display", ":5"}, nullptr,
                    ":0", "vnc", ":5"},
        RequestCase{"program_name_is_not_an_option", {"-platform", "zazav"}, nullptr, ":0", none, ":0"}),
    case_name<RequestCase>);

}  // namespace
