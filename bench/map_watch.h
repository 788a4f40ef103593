#pragma once

#include <chrono>
#include <vector>

struct _XDisplay;

namespace bench {

// Watches the X display named by DISPLAY for top-level windows of one size
// to be mapped. Made before the program under watch starts, so that no window
// is missed: without a window manager a program's top-level window is a child
// of the root, so the root reports its mapping.
class MapWatch {
public:
    using WindowId = unsigned long;

    MapWatch(int window_width, int window_height);
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    _XDisplay* display() const { return display_; }

    // The windows of the size mapped since the last call; does not wait.
    std::vector<WindowId> newly_mapped();

    // Returns once the server has sent something, or `at_most` has passed.
    void wait_for_server(std::chrono::microseconds at_most) const;

private:
    _XDisplay* display_;
    int window_width_;
    int window_height_;
};

}  // namespace bench
