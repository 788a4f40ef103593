// The renderer's own projection of each picture's content against the window's visible area.
#include "loop_picture.h"
#include "loop_views.h"
#include "overview_scene.h"
#include "picture_size.h"
#include "projected_bounds.h"

#include <gtest/gtest.h>

namespace framegen {
namespace {

struct View {
    Scene scene;
    Camera camera;
};

View view_of(int picture) {
    if (picture == 0) {
        return View{overview_scene(), overview_camera()};
    }
    return View{placed_engine(), loop_camera(picture)};
}

class EveryPicture : public testing::TestWithParam<int> {};

// The window shows only the top 460 rows; whatever must be seen lies there, and wholly in front of
// the camera, since a point behind it would project to a meaningless place.
TEST_P(EveryPicture, EssentialPartsLieInsideTheVisibleWindow) {
    const View view = view_of(GetParam());
    for (const Triangle& triangle : view.scene.essential) {
        for (const Vec3& corner : triangle.corners) {
            ASSERT_GT(view.camera.to_view(corner).z, 0.0);
        }
    }
    const PixelBounds bounds = projected_bounds(view.scene.essential, view.camera);
    EXPECT_GE(bounds.left, 0.0);
    EXPECT_LE(bounds.right, picture_width);
    EXPECT_GE(bounds.top, 0.0);
    EXPECT_LE(bounds.bottom, visible_rows);
}

INSTANTIATE_TEST_SUITE_P(Pictures0To24, EveryPicture, testing::Range(0, 25));

class LoopPicture : public testing::TestWithParam<int> {};

TEST_P(LoopPicture, RotorBladesRunPastThePictureEdges) {
    const View view = view_of(GetParam());
    const PixelBounds bounds = projected_bounds(view.scene.peripheral, view.camera);
    const bool past_an_edge =
        bounds.left < 0 || bounds.right > picture_width || bounds.top < 0 || bounds.bottom > picture_height;
    EXPECT_TRUE(past_an_edge) << "blades span x " << bounds.left << ".." << bounds.right << ", y " << bounds.top
                              << ".." << bounds.bottom;
}

INSTANTIATE_TEST_SUITE_P(Pictures1To24, LoopPicture, testing::Range(1, loop_picture_count + 1));

}  // namespace
}  // namespace framegen
