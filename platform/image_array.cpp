#include "platform/image_array.h"

#include "platform/picture_loader.h"
#include "platform/run_time.h"
#include "platform/twips.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

namespace platform {

namespace {

struct LoadResult {
    Picture picture;
    std::optional<std::string> error;
};

LoadResult load_one(const std::string& source, int width, int height) {
    try {
        return {load_picture(source, width, height), std::nullopt};
    } catch (const PictureLoadError& error) {
        return {Picture(), error.what()};
    }
}

// Decodes every source on as many cores as there are, each worker taking the
// next source not yet claimed.
std::vector<LoadResult> load_all(const ImageArraySettings& settings) {
    const auto& sources = settings.picture_sources;
    const int width = twips_to_pixels(settings.width_twips);
    const int height = twips_to_pixels(settings.height_twips);
    std::vector<LoadResult> results(sources.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < sources.size(); i = next++) {
            results[i] = load_one(sources[i], width, height);
        }
    };
    const std::size_t workers = std::min<std::size_t>(sources.size(), std::max(1u, std::thread::hardware_concurrency()));
    {
        std::vector<std::jthread> pool;
        for (std::size_t i = 1; i < workers; ++i) {
            pool.emplace_back(work);
        }
        work();
    }  // every worker has finished here
    return results;
}

}  // namespace

ImageArray::ImageArray(const ImageArraySettings& settings) {
    std::vector<LoadResult> results = load_all(settings);
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].error) {
            run_time::fail("picture \"" + settings.picture_sources[i] + "\" of image control " + std::to_string(i) + " " +
                           *results[i].error);
        }
        images_.emplace_back(std::move(results[i].picture));
    }
}

const Image& ImageArray::operator()(std::int16_t index) const {
    if (index < 0 || index >= count()) {
        run_time::fail("control array element " + std::to_string(index) + " does not exist");
    }
    return images_[static_cast<std::size_t>(index)];
}

}  // namespace platform
