/*
 * Opens its own connection to the X display, asks the root window for substructure events and
 * syncs, so every later map is queued for it. newly_mapped drains the queue without blocking and
 * keeps only windows of exactly the watched size; wait_for_server sleeps on the connection's
 * socket, so callers alternate between the two.
 */
#include "map_watch.h"

#include <X11/Xlib.h>
#include <sys/select.h>

#include <stdexcept>

namespace bench {

namespace {

// A window can go away between being seen and being read; its errors only
// mean that it is no candidate any more.
int ignore_x_error(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

MapWatch::MapWatch(int window_width, int window_height)
    : display_(XOpenDisplay(nullptr)), window_width_(window_width), window_height_(window_height) {
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open the X display named by DISPLAY");
    }
    // Xlib's error handler is process-wide, so X errors on every connection are swallowed from
    // here on.
    XSetErrorHandler(ignore_x_error);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // The sync makes the selection take effect at the server before the constructor returns, so a
    // program started afterwards cannot map unseen.
    XSync(display_, False);
}

MapWatch::~MapWatch() {
    XCloseDisplay(display_);
}

std::vector<MapWatch::WindowId> MapWatch::newly_mapped() {
    std::vector<WindowId> mapped;
    // The whole queue is drained so that no stale event is left for the next call.
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != MapNotify) {
            continue;
        }
        XWindowAttributes attributes;
        // A window already gone makes the attribute read return 0 and is skipped.
        if (XGetWindowAttributes(display_, event.xmap.window, &attributes) != 0 && attributes.width == window_width_ &&
            attributes.height == window_height_) {
            mapped.push_back(event.xmap.window);
        }
    }
    return mapped;
}

void MapWatch::wait_for_server(std::chrono::microseconds at_most) const {
    const int connection = ConnectionNumber(display_);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(connection, &readable);
    // For example, 2500000 µs gives {2, 500000}; whether select times out or sees data, the call
    // just returns.
    timeval timeout{static_cast<time_t>(at_most.count() / 1000000), static_cast<suseconds_t>(at_most.count() % 1000000)};
    select(connection + 1, &readable, nullptr, nullptr, &timeout);
}

}  // namespace bench
