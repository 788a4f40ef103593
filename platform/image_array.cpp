#include "platform/image_array.h"

#include "platform/picture_loader.h"
#include "platform/run_time.h"
#include "platform/twips.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <thread>

namespace platform {

namespace {

std::string describe(const std::string& source, std::size_t index) {
    return "picture \"" + source + "\" of image control " + std::to_string(index) + " ";
}

std::vector<PictureFile> check_all(const ImageArraySettings& settings) {
    const int width = twips_to_pixels(settings.width_twips);
    const int height = twips_to_pixels(settings.height_twips);
    std::vector<PictureFile> files;
    for (std::size_t i = 0; i < settings.picture_sources.size(); ++i) {
        try {
            files.push_back(PictureFile::check(settings.picture_sources[i], width, height));
        } catch (const PictureLoadError& error) {
            run_time::fail(describe(settings.picture_sources[i], i) + error.what());
        }
    }
    return files;
}

// Half the cores: the event loop's thread keeps one to build and show the
// window meanwhile.
std::size_t worker_count(std::size_t pictures) {
    const std::size_t half = std::max(1u, std::thread::hardware_concurrency() / 2);
    return std::min(pictures, half);
}

}  // namespace

// Workers take the pictures in index order, so the first ones a window shows
// are ready first.
class ImageArray::Conversion {
public:
    explicit Conversion(std::vector<PictureFile> files) : files_(std::move(files)), promises_(files_.size()) {
        for (auto& promise : promises_) {
            results_.push_back(promise.get_future().share());
        }
        for (std::size_t i = 0; i < worker_count(files_.size()); ++i) {
            workers_.emplace_back([this] { convert_remaining(); });
        }
    }

    const Picture& result(std::size_t index) const { return results_[index].get(); }

private:
    void convert_remaining() {
        for (std::size_t i = next_++; i < files_.size(); i = next_++) {
            try {
                promises_[i].set_value(files_[i].convert_for_screen());
            } catch (...) {
                promises_[i].set_exception(std::current_exception());
            }
        }
    }

    std::vector<PictureFile> files_;
    std::vector<std::promise<Picture>> promises_;
    std::vector<std::shared_future<Picture>> results_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::jthread> workers_;  // last, so they are joined before the rest goes
};

ImageArray::ImageArray(const ImageArraySettings& settings)
    : sources_(settings.picture_sources),
      conversion_(std::make_unique<Conversion>(check_all(settings))),
      images_(settings.picture_sources.size()) {}

ImageArray::~ImageArray() = default;

const Image& ImageArray::operator()(std::int16_t index) const {
    if (index < 0 || index >= count()) {
        run_time::fail("control array element " + std::to_string(index) + " does not exist");
    }
    const auto i = static_cast<std::size_t>(index);
    if (!images_[i]) {
        try {
            images_[i].emplace(conversion_->result(i));
        } catch (const std::exception& error) {
            run_time::fail(describe(sources_[i], i) + "cannot be converted for the screen: " + error.what());
        }
    }
    return *images_[i];
}

}  // namespace platform
