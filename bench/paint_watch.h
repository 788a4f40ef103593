#pragma once

#include "pixel_patch.h"

#include <chrono>
#include <vector>

struct _XDisplay;

namespace bench {

// Watches the X display named by DISPLAY for a top-level window of one size
// to be mapped, then reads back one small part of it until that part shows
// an expected patch of pixels. Made before the program under watch starts, so
// that no window is missed.
class PaintWatch {
public:
    PaintWatch(int window_width, int window_height, PixelPatch expected);
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // Returns true once the patch shows, false if the deadline passes first.
    bool wait_until_painted(std::chrono::steady_clock::time_point deadline);

private:
    using WindowId = unsigned long;

    void take_mapped_windows();
    bool shows_patch(WindowId window) const;
    void wait_for_server(std::chrono::microseconds at_most) const;

    _XDisplay* display_;
    int window_width_;
    int window_height_;
    PixelPatch expected_;
    std::vector<WindowId> candidates_;
};

}  // namespace bench
