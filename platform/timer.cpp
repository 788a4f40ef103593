#include "platform/timer.h"

#include "platform/run_time.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace platform {

namespace {

constexpr std::int32_t shortest_interval_ms = 1;

timespec milliseconds(std::int32_t ms) {
    return {ms / 1000, static_cast<long>(ms % 1000) * 1'000'000L};
}

}  // namespace

// The grid is kept by a kernel timer rather than by Qt's timers: the kernel
// counts whole periods from the start at nanosecond precision, while Qt's
// event loop rounds each wait up to a whole millisecond and starts the grid
// afresh from any tick that comes more than an interval late, so that at 1 ms
// it falls well short of a thousand ticks a second. The event loop only
// learns that the timer has expired.
Timer::Timer(std::int32_t interval_ms)
    : interval_(interval_ms), kernel_timer_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (kernel_timer_ < 0) {
        run_time::fail(std::string("the timer cannot be created: ") + std::strerror(errno));
    }
    expiry_notifier_ = std::make_unique<QSocketNotifier>(kernel_timer_, QSocketNotifier::Read);
    QObject::connect(expiry_notifier_.get(), &QSocketNotifier::activated, [this] { expire(); });
    start();
}

Timer::~Timer() {
    expiry_notifier_.reset();
    close(kernel_timer_);
}

void Timer::set_interval(std::int32_t interval_ms) {
    if (interval_ms == interval_) {
        return;
    }
    interval_ = interval_ms;
    start();
}

// Arming the kernel timer afresh also forgets any expiry not yet handled, so
// the first tick on the new grid comes one whole interval from now.
void Timer::start() {
    const timespec period = milliseconds(std::max(interval_, shortest_interval_ms));
    const itimerspec grid{period, period};
    if (timerfd_settime(kernel_timer_, 0, &grid, nullptr) != 0) {
        run_time::fail(std::string("the timer cannot be set: ") + std::strerror(errno));
    }
}

// Reading takes every period that has passed since the last read, so however
// many grid points a busy event loop let go by, the tick runs once.
void Timer::expire() {
    std::uint64_t periods = 0;
    if (read(kernel_timer_, &periods, sizeof periods) != static_cast<ssize_t>(sizeof periods)) {
        return;  // the grid was restarted after the expiry was seen
    }
    if (on_timer) {
        on_timer();
    }
}

}  // namespace platform
