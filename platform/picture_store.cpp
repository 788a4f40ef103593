/*
 * Keeps one shared preparation behind a mutex. start replaces it, building the new one before
 * taking the lock so find is not held up while it is built, and find hands it out only on equal
 * settings.
 */
#include "platform/picture_store.h"

#include "platform/picture_preparation.h"

#include <mutex>

namespace platform::picture_store {

namespace {

std::mutex guard;
std::shared_ptr<const PicturePreparation> started;

}  // namespace

void start(const ImageArraySettings& settings) {
    auto preparation = std::make_shared<const PicturePreparation>(settings);
    const std::scoped_lock lock(guard);
    started = std::move(preparation);
}

std::shared_ptr<const PicturePreparation> find(const ImageArraySettings& settings) {
    const std::scoped_lock lock(guard);
    if (started != nullptr && started->settings() == settings) {
        return started;
    }
    return nullptr;
}

}  // namespace platform::picture_store
