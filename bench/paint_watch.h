#pragma once

#include "map_watch.h"
#include "pixel_patch.h"

#include <chrono>
#include <vector>

namespace bench {

// Watches for a top-level window of one size to be mapped, then reads back
// one small part of it until that part shows an expected patch of pixels.
// Made before the program under watch starts, so that no window is missed.
class PaintWatch {
public:
    PaintWatch(int window_width, int window_height, PixelPatch expected);

    // Returns true once the patch shows, false if the deadline passes first.
    bool wait_until_painted(std::chrono::steady_clock::time_point deadline);

private:
    bool shows_patch(MapWatch::WindowId window) const;

    MapWatch maps_;
    PixelPatch expected_;
    std::vector<MapWatch::WindowId> candidates_;
};

}  // namespace bench
