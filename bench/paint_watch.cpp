/*
 * Finds windows of the expected size through MapWatch and polls each one by reading back the
 * patch's rectangle with XGetImage, comparing it pixel by pixel to the expected 0xRRGGBB values.
 * Every window of that size seen since construction stays a candidate, so an early blank window
 * does not hide a later one. Between rounds it waits on the X connection for at most a quarter
 * millisecond.
 */
#include "paint_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace bench {

namespace {

// Reads back often enough to time a start-up to a fraction of a millisecond,
// seldom enough to leave the server and the program under watch alone.
constexpr std::chrono::microseconds poll_period{250};

// Turns a pixel of the image's visual into 0xRRGGBB by masking each channel and shifting it down
// to bit 0; with a red mask of 0xff0000, pixel 0x3366cc gives 0x33. Only the low 8 bits of each
// channel are kept.
std::uint32_t to_rgb(unsigned long pixel, const XImage& image) {
    auto channel = [pixel](unsigned long mask) {
        unsigned long value = pixel & mask;
        // The mask != 0 test stops an empty mask from looping forever; such a channel reads as 0.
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
    : maps_(window_width, window_height), expected_(std::move(expected)) {}

bool PaintWatch::wait_until_painted(std::chrono::steady_clock::time_point deadline) {
    while (std::chrono::steady_clock::now() < deadline) {
        for (const MapWatch::WindowId window : maps_.newly_mapped()) {
            candidates_.push_back(window);
        }
        // Candidates are never removed; a window that has gone makes XGetImage fail, which counts
        // as not painted.
        for (const MapWatch::WindowId window : candidates_) {
            if (shows_patch(window)) {
                return true;
            }
        }
        maps_.wait_for_server(poll_period);
    }
    return false;
}

bool PaintWatch::shows_patch(MapWatch::WindowId window) const {
    // The rectangle is relative to the window; if it does not fit, XGetImage returns null and the
    // error is swallowed by the handler MapWatch installed.
    XImage* image = XGetImage(maps_.display(), window, expected_.left, expected_.top, static_cast<unsigned>(expected_.width),
                              static_cast<unsigned>(expected_.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    bool same = true;
    // Testing `same` in both loop conditions stops at the first differing pixel.
    for (int y = 0; y < expected_.height && same; ++y) {
        for (int x = 0; x < expected_.width && same; ++x) {
            const auto wanted = expected_.pixels[static_cast<std::size_t>(y * expected_.width + x)];
            same = to_rgb(XGetPixel(image, x, y), *image) == wanted;
        }
    }
    XDestroyImage(image);
    return same;
}

}  // namespace bench
