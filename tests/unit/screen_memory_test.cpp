// Pictures converted into one shared block must come out exactly as each one
// converted into memory of its own: no slot may reach into another.
#include "platform/picture_data.h"
#include "platform/picture_loader.h"
#include "platform/screen_memory.h"
#include "viewer/window_description.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int width = 1000;
constexpr int height = 500;

TEST(ScreenMemory, SlotsFollowEachOtherWithoutOverlapping) {
    const platform::ScreenMemory memory(3, width, height);
    EXPECT_EQ(memory.bytes_per_line(), width * 4);
    for (std::size_t i = 0; i + 1 < 3; ++i) {
        const auto* start = reinterpret_cast<const std::byte*>(memory.picture(i));
        const auto* next = reinterpret_cast<const std::byte*>(memory.picture(i + 1));
        EXPECT_GE(next - start, static_cast<std::ptrdiff_t>(memory.bytes_per_line()) * height) << "slot " << i;
    }
}

TEST(ScreenMemory, PicturesInOneBlockAreThePicturesConvertedAlone) {
    const std::vector<std::string> sources = standard_description().images.picture_sources;
    std::vector<platform::PictureFile> files;
    for (const std::string& source : sources) {
        files.push_back(platform::PictureFile::check(source, width, height));
    }
    const auto memory = std::make_shared<const platform::ScreenMemory>(files.size(), width, height);
    std::vector<platform::Picture> shared;
    for (std::size_t i = 0; i < files.size(); ++i) {
        shared.push_back(files[i].convert_for_screen(memory, i));
    }
    // Compared only once all are written, so that a slot overwritten by its
    // neighbour shows.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QImage& in_block = shared[i].data()->screen_image;
        EXPECT_EQ(in_block.constBits(), reinterpret_cast<const uchar*>(memory->picture(i))) << sources[i];
        EXPECT_EQ(in_block, files[i].convert_for_screen().data()->screen_image) << sources[i];
    }
}

}  // namespace
