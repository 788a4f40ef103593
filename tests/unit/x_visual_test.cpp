/*
 * Checks qt_can_paint: only TrueColor visuals of depth 15 or more are paintable.
 */
#include "platform/x_visual.h"

#include "case_name.h"

#include <gtest/gtest.h>

namespace {

using platform::XVisualClass;

// visual pairs the X visual class with its depth in bits.
struct VisualCase {
    const char* name;
    platform::XVisual visual;
    bool paintable;
};

class Paintable : public testing::TestWithParam<VisualCase> {};

TEST_P(Paintable, OnlyTrueColourOfFifteenBitsOrMore) {
    const VisualCase& c = GetParam();
    EXPECT_EQ(platform::qt_can_paint(c.visual), c.paintable);
}

// The cases bracket the limit with depths 12 and 15 and pair depth 24 with other classes. Neither
// a class test nor a depth test alone passes them all.
INSTANTIATE_TEST_SUITE_P(
    Visuals, Paintable,
    testing::Values(VisualCase{"true_colour_24", {XVisualClass::true_color, 24}, true},
                    VisualCase{"true_colour_32", {XVisualClass::true_color, 32}, true},
                    VisualCase{"deep_colour_30", {XVisualClass::true_color, 30}, true},
                    VisualCase{"high_colour_16", {XVisualClass::true_color, 16}, true},
                    VisualCase{"high_colour_15", {XVisualClass::true_color, 15}, true},
                    VisualCase{"direct_colour_24", {XVisualClass::direct_color, 24}, false},
                    VisualCase{"true_colour_8", {XVisualClass::true_color, 8}, false},
                    VisualCase{"true_colour_12", {XVisualClass::true_color, 12}, false},
                    VisualCase{"colour_map_8", {XVisualClass::pseudo_color, 8}, false},
                    VisualCase{"grey_scale_8", {XVisualClass::gray_scale, 8}, false},
                    VisualCase{"static_colour_8", {XVisualClass::static_color, 8}, false},
                    VisualCase{"colour_map_24", {XVisualClass::pseudo_color, 24}, false}),
    case_name<VisualCase>);

}  // namespace
