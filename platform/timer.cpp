#include "platform/timer.h"

#include <QTimer>

#include <algorithm>

namespace platform {

namespace {

constexpr std::int32_t shortest_interval_ms = 1;

}  // namespace

Timer::Timer(std::int32_t interval_ms) : interval_(interval_ms), timer_(std::make_unique<QTimer>()) {
    // A precise timer keeps its grid: each timeout is due one interval after the
    // previous one was due, and a late timeout moves the grid on instead of bursting.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (on_timer) {
            on_timer();
        }
    });
    start();
}

Timer::~Timer() = default;

void Timer::set_interval(std::int32_t interval_ms) {
    if (interval_ms == interval_) {
        return;
    }
    interval_ = interval_ms;
    start();
}

void Timer::start() {
    timer_->start(std::max(interval_, shortest_interval_ms));
}

}  // namespace platform
