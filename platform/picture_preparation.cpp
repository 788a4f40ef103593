#include "platform/picture_preparation.h"

#include "platform/screen_memory.h"
#include "platform/twips.h"

#include <algorithm>
#include <exception>

namespace platform {

namespace {

// Half the cores. The other half are left to the thread that opens the
// display and builds the window meanwhile, and to the X server answering it:
// with more workers the display opened later, and with fewer the pictures
// were not all ready by the time the window was.
std::size_t worker_count(std::size_t pictures) {
    const std::size_t half = std::max(1u, std::thread::hardware_concurrency() / 2);
    return std::min(pictures, half);
}

template <typename Result>
std::vector<std::shared_future<Result>> futures_of(std::vector<std::promise<Result>>& promises) {
    std::vector<std::shared_future<Result>> futures;
    for (auto& promise : promises) {
        futures.push_back(promise.get_future().share());
    }
    return futures;
}

}  // namespace

PicturePreparation::PicturePreparation(const ImageArraySettings& settings)
    : settings_(settings),
      memory_(std::make_shared<const ScreenMemory>(settings.picture_sources.size(), twips_to_pixels(settings.width_twips),
                                                   twips_to_pixels(settings.height_twips))),
      checks_(settings.picture_sources.size()),
      checked_(futures_of(checks_)),
      conversions_(settings.picture_sources.size()),
      converted_(futures_of(conversions_)) {
    for (std::size_t i = 0; i < worker_count(settings.picture_sources.size()); ++i) {
        workers_.emplace_back([this] { prepare_remaining(); });
    }
}

PicturePreparation::~PicturePreparation() = default;

void PicturePreparation::wait_until_checked(std::size_t index) const {
    checked_[index].get();
}

const Picture& PicturePreparation::picture(std::size_t index) const {
    return converted_[index].get();
}

void PicturePreparation::prepare_remaining() {
    const std::size_t count = settings_.picture_sources.size();
    for (std::size_t i = next_check_++; i < count; i = next_check_++) {
        check(i);
    }
    for (std::size_t i = next_conversion_++; i < count; i = next_conversion_++) {
        convert(i);
    }
}

void PicturePreparation::check(std::size_t index) {
    try {
        checks_[index].set_value(PictureFile::check(settings_.picture_sources[index], twips_to_pixels(settings_.width_twips),
                                                    twips_to_pixels(settings_.height_twips)));
    } catch (...) {
        checks_[index].set_exception(std::current_exception());
    }
}

// A picture that failed its check fails its conversion with the same error.
void PicturePreparation::convert(std::size_t index) {
    try {
        conversions_[index].set_value(checked_[index].get().convert_for_screen(memory_, index));
    } catch (...) {
        conversions_[index].set_exception(std::current_exception());
    }
}

}  // namespace platform
