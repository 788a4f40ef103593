#pragma once

#include "platform/image_array.h"
#include "platform/picture.h"
#include "platform/picture_loader.h"

#include <atomic>
#include <cstddef>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace platform {

class ScreenMemory;

// The pictures of one control array of image controls, made ready for the
// screen on worker threads: all of them are read and checked first, the
// lowest index first, since checking is cheap and tells at once whether the
// program can go on; then they are converted in the same order, so that the
// pictures a window shows first are ready first. Taking a result waits for
// that result only.
class PicturePreparation {
public:
    explicit PicturePreparation(const ImageArraySettings& settings);
    ~PicturePreparation();
    PicturePreparation(const PicturePreparation&) = delete;
    PicturePreparation& operator=(const PicturePreparation&) = delete;

    const ImageArraySettings& settings() const { return settings_; }

    // Waits until picture `index` is checked; throws PictureLoadError if it cannot be used.
    void wait_until_checked(std::size_t index) const;

    // Waits for picture `index` in its screen form; throws what converting it threw.
    const Picture& picture(std::size_t index) const;

private:
    void prepare_remaining();
    void check(std::size_t index);
    void convert(std::size_t index);

    ImageArraySettings settings_;
    std::shared_ptr<const ScreenMemory> memory_;
    std::vector<std::promise<PictureFile>> checks_;
    std::vector<std::shared_future<PictureFile>> checked_;
    std::vector<std::promise<Picture>> conversions_;
    std::vector<std::shared_future<Picture>> converted_;
    std::atomic<std::size_t> next_check_{0};
    std::atomic<std::size_t> next_conversion_{0};
    std::vector<std::jthread> workers_;  // last, so they are joined before the rest goes
};

}  // namespace platform
