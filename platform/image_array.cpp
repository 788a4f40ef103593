/*
 * Builds a control array of image controls on a preparation taken from the store or made here. The
 * constructor waits for every picture's check in index order and ends the program at the first
 * that fails. An element's screen form is waited for and wrapped in an Image only the first time
 * operator() takes it, and later takes return that Image.
 */
#include "platform/image_array.h"

#include "platform/picture_loader.h"
#include "platform/picture_preparation.h"
#include "platform/picture_store.h"
#include "platform/run_time.h"

#include <exception>

namespace platform {

namespace {

// Ends with a space so the reason can follow directly, as in: picture "a.bmp" of image control 3
// cannot be read.
std::string describe(const std::string& source, std::size_t index) {
    return "picture \"" + source + "\" of image control " + std::to_string(index) + " ";
}

// A started preparation is reused only when its settings are equal in full, sources and size
// alike; otherwise this array prepares its own.
std::shared_ptr<const PicturePreparation> started_or_own(const ImageArraySettings& settings) {
    if (auto started = picture_store::find(settings)) {
        return started;
    }
    return std::make_shared<const PicturePreparation>(settings);
}

}  // namespace

ImageArray::ImageArray(const ImageArraySettings& settings)
    : preparation_(started_or_own(settings)), images_(settings.picture_sources.size()) {
    stop_at_first_unusable_picture();
}

ImageArray::~ImageArray() = default;

// In index order, so that of several broken pictures the first is named.
void ImageArray::stop_at_first_unusable_picture() const {
    for (std::size_t i = 0; i < images_.size(); ++i) {
        try {
            preparation_->wait_until_checked(i);
        } catch (const PictureLoadError& error) {
            run_time::fail(describe(source(i), i) + error.what());
        }
    }
}

const std::string& ImageArray::source(std::size_t index) const {
    return preparation_->settings().picture_sources[index];
}

const Image& ImageArray::operator()(std::int16_t index) const {
    if (index < 0 || index >= count()) {
        run_time::fail("control array element " + std::to_string(index) + " does not exist");
    }
    const auto i = static_cast<std::size_t>(index);
    if (!images_[i]) {
        try {
            images_[i].emplace(preparation_->picture(i));
        } catch (const std::exception& error) {
            run_time::fail(describe(source(i), i) + "cannot be converted for the screen: " + error.what());
        }
    }
    return *images_[i];
}

}  // namespace platform
