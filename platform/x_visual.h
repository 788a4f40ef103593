#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class QWidget;

namespace platform {

// The kinds of X visual, numbered as the X protocol numbers them.
enum class XVisualClass : std::uint8_t {
    static_gray = 0,
    gray_scale = 1,
    static_color = 2,
    pseudo_color = 3,
    true_color = 4,
    direct_color = 5,
};

// What an X window's pixels are: how they name a colour, and how many bits each has.
struct XVisual {
    XVisualClass visual_class;
    int depth;
};

// Qt's backing store writes its pixels into the window as they are, with no
// colour map of its own: what it writes shows as meant only in true colour,
// and only from 15 bits per pixel up does it have an image format at all.
// Into a colour map it cannot paint, and direct colour shows its pixels
// through the server's colour map, in colours nobody chose.
constexpr int least_paintable_depth = 15;
bool qt_can_paint(const XVisual& visual);

// The kind of visual in words, such as "pseudo colour".
std::string_view visual_class_name(XVisualClass visual_class);

// The visual and depth the X server made the window with, which is what Qt
// paints into; the native window is made if it was not yet. None where the
// window is not on X.
std::optional<XVisual> x_visual_of(QWidget& window);

}  // namespace platform
