#include "platform/display_request.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RequestCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* qt_qpa_platform;
    const char* display;
    const char* line;
};

class FailureLine : public testing::TestWithParam<RequestCase> {};

TEST_P(FailureLine, NamesWhatWasTried) {
    const RequestCase& c = GetParam();
    EXPECT_EQ(platform::cannot_open(platform::requested_display(c.arguments, c.qt_qpa_platform, c.display)), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, FailureLine,
    testing::Values(
        RequestCase{"no_display_set", {"zazav"}, nullptr, nullptr, "cannot open a display: DISPLAY is not set"},
        RequestCase{"empty_display", {"zazav"}, "", "", "cannot open a display: DISPLAY is not set"},
        RequestCase{"display_without_a_server", {"zazav"}, nullptr, ":99999", "cannot open the display \":99999\""},
        RequestCase{"display_option_over_the_variable", {"zazav", "-display", ":5"}, nullptr, ":0", "cannot open the display \":5\""},
        RequestCase{"display_option_with_two_dashes", {"zazav", "--display", "host:1"}, nullptr, nullptr,
                    "cannot open the display \"host:1\""},
        RequestCase{"display_option_without_its_value", {"zazav", "-display"}, nullptr, nullptr,
                    "cannot open a display: DISPLAY is not set"},
        RequestCase{"xcb_named_is_the_display", {"zazav"}, "xcb", ":7", "cannot open the display \":7\""},
        RequestCase{"xcb_with_options_is_the_display", {"zazav"}, "xcb:foo=1", ":7", "cannot open the display \":7\""},
        RequestCase{"unknown_platform_variable", {"zazav"}, "nosuch", ":0", "cannot start the display platform \"nosuch\""},
        RequestCase{"platform_option_over_the_variable", {"zazav", "-platform", "vnc"}, "xcb", ":0",
                    "cannot start the display platform \"vnc\""},
        RequestCase{"last_platform_option_counts", {"zazav", "-platform", "vnc", "-platform", "xcb"}, nullptr, ":3",
                    "cannot open the display \":3\""},
        RequestCase{"a_value_is_not_an_option", {"zazav", "-platform", "-display", ":4"}, nullptr, ":0",
                    "cannot start the display platform \"-display\""},
        RequestCase{"program_name_is_not_an_option", {"-platform", "zazav"}, nullptr, ":0", "cannot open the display \":0\""}),
    case_name<RequestCase>);

}  // namespace
