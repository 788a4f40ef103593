#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

// A timer control: enabled from its creation, it raises its Timer event every
// interval milliseconds. Ticks keep to a fixed grid (start + k x interval)
// rather than counting from the end of the previous handler, and a tick that
// comes late runs once instead of replaying every tick it missed.
class Timer {
public:
    explicit Timer(std::int32_t interval_ms);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> on_timer;

    std::int32_t interval() const { return interval_; }

    // A new interval starts a new grid from now; setting the interval in force
    // keeps the grid. An interval of 0 or below ticks as fast as the timer
    // can, at 1 ms, rather than stopping or spinning.
    void set_interval(std::int32_t interval_ms);

private:
    void start();
    void expire();

    std::int32_t interval_;
    int kernel_timer_;  // a timerfd: the kernel keeps the grid
    std::unique_ptr<QSocketNotifier> expiry_notifier_;
};

}  // namespace platform
