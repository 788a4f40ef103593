// What building the image controls costs at start-up: reading the pictures
// carried in the program, decoding them and converting them for the screen.
#include "platform/image_array.h"
#include "platform/picture_loader.h"
#include "viewer/window_description.h"

#include <benchmark/benchmark.h>

namespace {

// The overview still is the largest picture: its dithered sky compresses least.
void load_the_overview_still(benchmark::State& state) {
    const platform::ImageArraySettings images = standard_description().images;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::PictureFile::check(images.picture_sources.front(), 1000, 500).convert_for_screen());
    }
}
BENCHMARK(load_the_overview_still)->Unit(benchmark::kMillisecond);

// All 25 as the window builds them and activation then takes them: checked
// on the calling thread, converted on half the cores.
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
