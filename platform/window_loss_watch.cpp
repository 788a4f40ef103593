#include "platform/window_loss_watch.h"

#include "platform/run_time.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>

namespace platform {

namespace {

// The top bit of an X event's type only says that another client sent it.
constexpr std::uint8_t event_code_mask = 0x7f;

}  // namespace

WindowLossWatch::WindowLossWatch(const QWidget& window) : window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowLossWatch::~WindowLossWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

// The window is destroyed from outside just as the window manager's close
// would end it: at once, with status 0, running no handler afterwards.
bool WindowLossWatch::nativeEventFilter(const QByteArray& event_type, void* message, qintptr*) {
    if (event_type != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & event_code_mask) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    const WId own_window = window_.internalWinId();
    if (own_window != 0 && destroyed->window == own_window) {
        run_time::end_program();
    }
    return false;
}

}  // namespace platform
