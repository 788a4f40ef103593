// A broken picture among those the program started preparing before its
// window existed must stop the program when the window is built, with the
// very line it gives when the window reads its pictures itself.
#include "bitmap_file.h"
#include "platform/picture_loader.h"
#include "platform/picture_preparation.h"
#include "platform/picture_store.h"
#include "viewer/flyer_window.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int frame_width = 1000;
constexpr int frame_height = 500;

void write_picture(const fs::path& path, int width, int height) {
    BitmapFile file;
    file.width = width;
    file.height = height;
    file.stream = rle8::striped(width, height);
    const auto bytes = file.bytes();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The program's description with every picture well formed but those given:
// index, and the size of its picture (none: missing).
WindowDescription with_broken(const std::string& name, const std::map<std::size_t, std::optional<std::pair<int, int>>>& broken) {
    const fs::path directory = fs::path(testing::TempDir()) / ("zazav-started-" + name);
    fs::remove_all(directory);
    fs::create_directories(directory);
    write_picture(directory / "good.bmp", frame_width, frame_height);
    WindowDescription description = standard_description();
    description.images.picture_sources.assign(25, (directory / "good.bmp").string());
    for (const auto& [index, size] : broken) {
        const fs::path path = directory / ("broken-" + std::to_string(index) + ".bmp");
        if (size) {
            write_picture(path, size->first, size->second);
        }
        description.images.picture_sources[index] = path.string();
    }
    return description;
}

bool exited_with_failure(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

[[noreturn]] void build_window(const WindowDescription& description) {
    Zidade_Dudiz window(description);
    window.show();  // only reached if the broken picture went unnoticed
    std::exit(EXIT_SUCCESS);
}

[[noreturn]] void start_then_build_window(const WindowDescription& description) {
    platform::picture_store::start(description.images);
    build_window(description);
}

TEST(StartedPictureDeathTest, StopsWithTheLineTheWindowGivesWhenItReadsItself) {
    const WindowDescription broken = with_broken("narrower", {{7, std::pair{999, 500}}});
    const std::string line = "zazav: run-time error: picture \"" + broken.images.picture_sources[7] +
                             "\" of image control 7 is 999 x 500 pixels, not 1000 x 500";
    EXPECT_EXIT(build_window(broken), exited_with_failure, line);
    EXPECT_EXIT(start_then_build_window(broken), exited_with_failure, line);
}

TEST(StartedPictureDeathTest, NamesTheFirstOfTwoBrokenPictures) {
    const WindowDescription broken = with_broken("two", {{5, std::pair{1000, 499}}, {20, std::nullopt}});
    EXPECT_EXIT(start_then_build_window(broken), exited_with_failure,
                "picture \"" + broken.images.picture_sources[5] + "\" of image control 5 is 1000 x 499 pixels");
}

// Preparing reports nothing by itself: only the controls that take a picture do.
TEST(StartedPictures, ABrokenPictureIsHeldForTheControlsThatTakeIt) {
    const WindowDescription broken = with_broken("held", {{3, std::nullopt}});
    platform::picture_store::start(broken.images);
    const auto started = platform::picture_store::find(broken.images);
    ASSERT_NE(started, nullptr);
    EXPECT_THROW(started->wait_until_checked(3), platform::PictureLoadError);
    EXPECT_NO_THROW(started->wait_until_checked(4));
    EXPECT_THROW(started->picture(3), platform::PictureLoadError);
    EXPECT_FALSE(started->picture(4).empty());
}

}  // namespace
