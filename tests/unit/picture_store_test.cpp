// The pictures the program starts preparing before its window exists: the
// image controls of every window built from the same settings hold those
// very pictures, shared, and controls of other settings prepare their own.
// A test program of its own, since what it starts lasts for the process.
#include "platform/picture_data.h"
#include "platform/picture_preparation.h"
#include "platform/picture_store.h"
#include "viewer/flyer_window.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr std::int16_t picture_count = 25;

std::shared_ptr<const platform::PicturePreparation> started_for(const platform::ImageArraySettings& settings) {
    platform::picture_store::start(settings);
    return platform::picture_store::find(settings);
}

TEST(PictureStore, EveryWindowOfTheDescriptionHoldsTheStartedPictures) {
    const WindowDescription description = standard_description();
    const auto started = started_for(description.images);
    ASSERT_NE(started, nullptr);
    const Zidade_Dudiz first(description);
    const Zidade_Dudiz second(description);
    for (std::int16_t i = 0; i < picture_count; ++i) {
        const platform::Picture& picture = started->picture(static_cast<std::size_t>(i));
        ASSERT_FALSE(picture.empty()) << "picture " << i;
        EXPECT_EQ(first.Image1(i).picture(), picture) << "picture " << i;
        EXPECT_EQ(second.Image1(i).picture(), picture) << "picture " << i;
    }
}

TEST(PictureStore, ActivationShowsTheStartedOverviewStill) {
    const WindowDescription description = standard_description();
    const auto started = started_for(description.images);
    ASSERT_NE(started, nullptr);
    Zidade_Dudiz window(description);
    window.Form_Activate();
    EXPECT_EQ(window.Picture1.picture(), started->picture(0));
}

// The same pictures in another order are other settings: the controls
// prepare their own, equal in every pixel but not the started ones.
TEST(PictureStore, ControlsOfOtherSettingsPrepareTheirOwnPictures) {
    const platform::ImageArraySettings settings = standard_description().images;
    const auto started = started_for(settings);
    ASSERT_NE(started, nullptr);
    platform::ImageArraySettings reversed = settings;
    std::reverse(reversed.picture_sources.begin(), reversed.picture_sources.end());
    EXPECT_EQ(platform::picture_store::find(reversed), nullptr);

    const platform::ImageArray own(reversed);
    for (std::int16_t i = 0; i < picture_count; ++i) {
        const platform::Picture& mine = own(i).picture();
        const platform::Picture& theirs = started->picture(static_cast<std::size_t>(picture_count - 1 - i));
        EXPECT_NE(mine, theirs) << "picture " << i;
        EXPECT_EQ(mine.data()->screen_image, theirs.data()->screen_image) << "picture " << i;
    }
}

}  // namespace
