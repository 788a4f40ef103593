#include "paint_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/select.h>

#include <stdexcept>

namespace bench {

namespace {

// A window can go away between being seen and being read; its errors only
// mean that it is no candidate any more.
int ignore_x_error(Display*, XErrorEvent*) {
    return 0;
}

// Reads back often enough to time a start-up to a fraction of a millisecond,
// seldom enough to leave the server and the program under watch alone.
constexpr std::chrono::microseconds poll_period{250};

std::uint32_t to_rgb(unsigned long pixel, const XImage& image) {
    auto channel = [pixel](unsigned long mask) {
        unsigned long value = pixel & mask;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            value >>= 1;
        }
        return static_cast<std::uint32_t>(value & 0xff);
    };
    return channel(image.red_mask) << 16 | channel(image.green_mask) << 8 | channel(image.blue_mask);
}

}  // namespace

PaintWatch::PaintWatch(int window_width, int window_height, PixelPatch expected)
    : display_(XOpenDisplay(nullptr)), window_width_(window_width), window_height_(window_height), expected_(std::move(expected)) {
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open the X display named by DISPLAY");
    }
    XSetErrorHandler(ignore_x_error);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

PaintWatch::~PaintWatch() {
    XCloseDisplay(display_);
}

bool PaintWatch::wait_until_painted(std::chrono::steady_clock::time_point deadline) {
    while (std::chrono::steady_clock::now() < deadline) {
        take_mapped_windows();
        for (const WindowId window : candidates_) {
            if (shows_patch(window)) {
                return true;
            }
        }
        wait_for_server(poll_period);
    }
    return false;
}

// Without a window manager a program's top-level window is a child of the
// root, so the root reports its mapping.
void PaintWatch::take_mapped_windows() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != MapNotify) {
            continue;
        }
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, event.xmap.window, &attributes) != 0 && attributes.width == window_width_ &&
            attributes.height == window_height_) {
            candidates_.push_back(event.xmap.window);
        }
    }
}

bool PaintWatch::shows_patch(WindowId window) const {
    XImage* image = XGetImage(display_, window, expected_.left, expected_.top, static_cast<unsigned>(expected_.width),
                              static_cast<unsigned>(expected_.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    bool same = true;
    for (int y = 0; y < expected_.height && same; ++y) {
        for (int x = 0; x < expected_.width && same; ++x) {
            const auto wanted = expected_.pixels[static_cast<std::size_t>(y * expected_.width + x)];
            same = to_rgb(XGetPixel(image, x, y), *image) == wanted;
        }
    }
    XDestroyImage(image);
    return same;
}

void PaintWatch::wait_for_server(std::chrono::microseconds at_most) const {
    const int connection = ConnectionNumber(display_);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(connection, &readable);
    timeval timeout{0, static_cast<suseconds_t>(at_most.count())};
    select(connection + 1, &readable, nullptr, nullptr, &timeout);
}

}  // namespace bench
