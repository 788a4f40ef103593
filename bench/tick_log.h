#pragma once

#include "json_line.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// What a run of ticks came to, measured against the grid the timer promises.
struct TickSummary {
    std::int64_t ticks = 0;
    double ticks_per_second = 0;
    std::int64_t missed_slots = 0;  // grid points that passed with no tick of their own
    double lateness_median_us = 0;
    double lateness_p99_us = 0;
    double lateness_max_us = 0;

    void add_to(JsonLine& line) const;
};

// The moments at which ticks ran, held against the grid start + k x interval.
// A tick is late by the time since the first grid point after the one the
// previous tick came in, so a stall shows in full however many grid points it
// swallowed, and those grid points count as missed. Placing each tick by its
// own time, rather than by counting ticks, keeps one tick that was observed
// late from shifting every later one.
class TickLog {
public:
    TickLog(Clock::time_point grid_start, std::chrono::nanoseconds interval, std::size_t expected_ticks);

    void record(Clock::time_point tick) { ticks_.push_back(tick); }

    // Only ticks due within the span after the grid start count.
    TickSummary summary(std::chrono::nanoseconds span) const;

private:
    Clock::time_point grid_start_;
    std::chrono::nanoseconds interval_;
    std::vector<Clock::time_point> ticks_;
};

}  // namespace bench
