// The order and spacing of the 24 loop views, measured on the cameras themselves.
#include "loop_views.h"
#include "picture_size.h"

#include <gtest/gtest.h>

#include <cmath>

namespace framegen {
namespace {

// The eye's direction from the orbit's centre, in the engine model's coordinates
// (x the long axis, y towards the first side, z up the rotor shafts).
Vec3 eye_in_model(int picture) {
    const Pose engine = engine_placement();
    const Vec3 eye = loop_camera(picture).eye - engine.origin;
    return normalized(Vec3{dot(eye, engine.x_axis), dot(eye, engine.y_axis), dot(eye, engine.z_axis)});
}

// The long axis as drawn: degrees above the horizontal, going from its left-hand end to its right-hand end.
double axis_rise(int picture) {
    const Camera camera = loop_camera(picture);
    const Pose engine = engine_placement();
    const ScreenPoint a = to_screen(camera, camera.to_view(engine.apply(Vec3{-3, 0, 0})));
    const ScreenPoint b = to_screen(camera, camera.to_view(engine.apply(Vec3{3, 0, 0})));
    const ScreenPoint left = a.x < b.x ? a : b;
    const ScreenPoint right = a.x < b.x ? b : a;
    return std::atan2(left.y - right.y, right.x - left.x) * 180 / pi;
}

struct ViewCase {
    int picture;
    Vec3 seen_from;     // the side of the engine the eye is on, roughly
    double rise_low;    // the long axis's rise lies in this range, in degrees
    double rise_high;
};

class LoopViews : public testing::TestWithParam<ViewCase> {};

TEST_P(LoopViews, ShowTheEngineFromTheRightSideAndAtTheRightSlant) {
    const ViewCase& c = GetParam();
    EXPECT_GT(dot(eye_in_model(c.picture), c.seen_from), std::cos(degrees(30))) << "picture " << c.picture;
    const double rise = axis_rise(c.picture);
    EXPECT_GE(rise, c.rise_low) << "picture " << c.picture;
    EXPECT_LE(rise, c.rise_high) << "picture " << c.picture;
}

const Vec3 first_side{0, 1, 0};
const Vec3 top{0, 0, 1};
const Vec3 second_side{0, -1, 0};
const Vec3 bottom{0, 0, -1};

INSTANTIATE_TEST_SUITE_P(KeyViews, LoopViews,
                         testing::Values(ViewCase{3, first_side, 20, 24.5}, ViewCase{4, first_side, 20, 24.5},
                                         ViewCase{9, top, -4, 4}, ViewCase{10, top, -4, 4},
                                         ViewCase{15, second_side, -24.5, -20}, ViewCase{16, second_side, -24.5, -20},
                                         ViewCase{21, bottom, -4, 4}, ViewCase{22, bottom, -4, 4}));

TEST(LoopViews, TheAxisNeverSlantsMoreThan24Degrees) {
    for (int picture = 1; picture <= loop_picture_count; ++picture) {
        EXPECT_LE(std::abs(axis_rise(picture)), 24.01) << "picture " << picture;
    }
}

// Picture 24 leads into picture 1 by the same 15 degree step as any two neighbours, all turning
// the same way: from the first side over the top (a negative turn about the world's x axis).
TEST(LoopViews, NeighboursAre15DegreesApartAroundTheWholeLoop) {
    for (int picture = 1; picture <= loop_picture_count; ++picture) {
        const int next = picture % loop_picture_count + 1;
        const Vec3 a = loop_camera(picture).eye;
        const Vec3 b = loop_camera(next).eye;
        const Vec3 world_x{1, 0, 0};
        const double angle = std::atan2(dot(cross(a, b), world_x), dot(a, b)) * 180 / pi;
        EXPECT_NEAR(angle, -15.0, 1e-9) << "from picture " << picture << " to " << next;
        EXPECT_NEAR(length(a), length(b), 1e-9);
    }
}

}  // namespace
}  // namespace framegen
