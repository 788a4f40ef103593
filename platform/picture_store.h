#pragma once

#include <memory>

namespace platform {

struct ImageArraySettings;
class PicturePreparation;

// The pictures of the process, prepared once and shared by every window that
// shows them. The program starts preparing its window's pictures before it
// opens the display, so that they are converted while the display opens;
// image controls built from the same settings then take these pictures
// rather than preparing their own.
namespace picture_store {

// Starts preparing the pictures on worker threads and returns at once; the
// store keeps the pictures of the latest start. A picture that cannot be used
// is only reported by the image controls that take it, as if they had read it
// themselves.
void start(const ImageArraySettings& settings);

// The pictures started for exactly these settings, or nothing if none were.
std::shared_ptr<const PicturePreparation> find(const ImageArraySettings& settings);

}  // namespace picture_store

}  // namespace platform
