/*
 * Finds the X visual class and depth of a Qt window and judges whether Qt can paint into it.
 * x_visual_of asks the X server once for the window's attributes to learn its visual id, then
 * looks that id up in the connection's setup data by walking screens, depths and visuals. It gives
 * nothing when the platform is not xcb, there is no connection or the server gives no reply.
 * qt_can_paint accepts only true colour of least_paintable_depth bits or more, and
 * visual_class_name gives a readable name for messages.
 */
#include "platform/x_visual.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// xcb replies are allocated with malloc by the library and must be released with free; the
// unique_ptr does so on every return path.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

// The server's setup lists every visual under its depth, so that one reply
// about the window is all that needs asking.
std::optional<XVisual> described_in_setup(xcb_connection_t* connection, xcb_visualid_t id) {
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == id) {
                    // The depth is taken from the enclosing depth entry, since the visual record
                    // does not carry one.
                    return XVisual{static_cast<XVisualClass>(visuals.data->_class), depths.data->depth};
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace

bool qt_can_paint(const XVisual& visual) {
    return visual.visual_class == XVisualClass::true_color && visual.depth >= least_paintable_depth;
}

std::string_view visual_class_name(XVisualClass visual_class) {
    switch (visual_class) {
    case XVisualClass::static_gray: return "static grey";
    case XVisualClass::gray_scale: return "grey scale";
    case XVisualClass::static_color: return "static colour";
    case XVisualClass::pseudo_color: return "pseudo colour";
    case XVisualClass::true_color: return "true colour";
    case XVisualClass::direct_color: return "direct colour";
    }
    // Reached for a class value outside the enumerators, since the server's byte is cast straight
    // into the enum.
    return "an unknown kind of colour";
}

std::optional<XVisual> x_visual_of(QWidget& window) {
    // Other platforms, the offscreen one among them, may still answer for X.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != "xcb" || x11 == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    // A null reply, from an X error or a lost connection, gives no visual rather than a failure.
    const auto attributes = owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
    if (!attributes) {
        return std::nullopt;
    }
    return described_in_setup(connection, attributes->visual);
}

}  // namespace platform
