// What building the image controls costs at start-up: reading the pictures
// carried in the program, decoding them and converting them for the screen.
#include "platform/image_array.h"
#include "platform/picture_loader.h"
#include "platform/screen_memory.h"
#include "viewer/window_description.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int width = 1000;
constexpr int height = 500;

// The overview still is the largest picture: its dithered sky compresses least.
void load_the_overview_still(benchmark::State& state) {
    const platform::ImageArraySettings images = standard_description().images;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::PictureFile::check(images.picture_sources.front(), width, height).convert_for_screen());
    }
}
BENCHMARK(load_the_overview_still)->Unit(benchmark::kMillisecond);

void check_the_overview_still(benchmark::State& state) {
    const platform::ImageArraySettings images = standard_description().images;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::PictureFile::check(images.picture_sources.front(), width, height));
    }
}
BENCHMARK(check_the_overview_still)->Unit(benchmark::kMillisecond);

// The 25 pictures converted one after another on one thread into a fresh
// block, as the program's workers convert them, without the others competing.
void convert_the_pictures_in_turn(benchmark::State& state) {
    std::vector<platform::PictureFile> files;
    for (const std::string& source : standard_description().images.picture_sources) {
        files.push_back(platform::PictureFile::check(source, width, height));
    }
    for (auto _ : state) {
        const auto memory = std::make_shared<const platform::ScreenMemory>(files.size(), width, height);
        for (std::size_t i = 0; i < files.size(); ++i) {
            benchmark::DoNotOptimize(files[i].convert_for_screen(memory, i));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}
BENCHMARK(convert_the_pictures_in_turn)->Unit(benchmark::kMillisecond);

// All 25 as a window built without pictures started for it gets them, and
// activation then takes them: checked and converted on all cores but one.
void build_the_image_controls(benchmark::State& state) {
    const platform::ImageArraySettings images = standard_description().images;
    for (auto _ : state) {
        const platform::ImageArray array(images);
        for (std::int16_t i = 0; i < array.count(); ++i) {
            benchmark::DoNotOptimize(array(i).picture());
        }
    }
}
BENCHMARK(build_the_image_controls)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
