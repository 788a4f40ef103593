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
    const char* qt_qpa_platform;
    const char* display;
    std::optional<std::string> platform_read;
    std::optional<std::string> display_read;
    bool is_x;
};

class Request : public testing::TestWithParam<RequestCase> {};

TEST_P(Request, IsReadAsQtReadsIt) {
    const RequestCase& c = GetParam();
    const platform::DisplayRequest request = platform::requested_display(c.arguments, c.qt_qpa_platform, c.display);
    EXPECT_EQ(request.platform, c.platform_read);
    EXPECT_EQ(request.display, c.display_read);
    EXPECT_EQ(request.is_x(), c.is_x);
}

const std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Requests, Request,
    testing::Values(
        RequestCase{"nothing_set", {"zazav"}, nullptr, nullptr, none, none, true},
        RequestCase{"empty_variables_are_not_set", {"zazav"}, "", "", none, none, true},
        RequestCase{"display_variable", {"zazav"}, nullptr, ":99999", none, ":99999", true},
        RequestCase{"display_option_over_the_variable", {"zazav", "-display", ":5"}, nullptr, ":0", none, ":5", true},
        RequestCase{"display_option_with_two_dashes", {"zazav", "--display", "host:1"}, nullptr, nullptr, none, "host:1", true},
        RequestCase{"display_option_without_its_value", {"zazav", "-display"}, nullptr, nullptr, none, none, true},
        RequestCase{"xcb_named_is_x", {"zazav"}, "xcb", ":7", "xcb", ":7", true},
        RequestCase{"xcb_with_options_is_x", {"zazav"}, "xcb:foo=1", ":7", "xcb:foo=1", ":7", true},
        RequestCase{"another_platform_variable", {"zazav"}, "nosuch", ":0", "nosuch", ":0", false},
        RequestCase{"platform_option_over_the_variable", {"zazav", "-platform", "vnc"}, "xcb", ":0", "vnc", ":0", false},
        RequestCase{"last_platform_option_counts", {"zazav", "-platform", "vnc", "-platform", "xcb"}, nullptr, ":3", "xcb", ":3",
                    true},
        RequestCase{"empty_platform_option_is_named", {"zazav", "-platform", ""}, nullptr, ":0", "", ":0", false},
        RequestCase{"a_value_is_not_an_option", {"zazav", "-platform", "-display", ":4"}, nullptr, ":0", "-display", ":0", false},
        RequestCase{"program_name_is_not_an_option", {"-platform", "zazav"}, nullptr, ":0", none, ":0", true}),
    case_name<RequestCase>);

}  // namespace
