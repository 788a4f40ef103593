/*
 * Holds tick times measured against a grid of fixed slots that starts at grid_start, and
 * summarises them. Each tick is matched to the slot after the previous tick's slot; its lateness
 * is measured from that slot's due time, and slots it jumped over count as missed. The summary is
 * then added to a JsonLine with the other figures.
 */
#include "tick_log.h"

#include "percentile.h"

#include <algorithm>

namespace bench {

void TickSummary::add_to(JsonLine& line) const {
    line.add("ticks", ticks)
        .add("ticks_per_second", ticks_per_second)
        .add("missed_slots", missed_slots)
        .add("lateness_median_us", lateness_median_us)
        .add("lateness_p99_us", lateness_p99_us)
        .add("lateness_max_us", lateness_max_us);
}

TickLog::TickLog(Clock::time_point grid_start, std::chrono::nanoseconds interval, std::size_t expected_ticks)
    : grid_start_(grid_start), interval_(interval) {
    // Reserved up front so that recording a tick never allocates.
    ticks_.reserve(expected_ticks);
}

TickSummary TickLog::summary(std::chrono::nanoseconds span) const {
    // Only slots inside the span count: a span of 1 s at 10 ms gives last slot 100, and ticks due
    // after it are dropped.
    const std::int64_t last_slot = span / interval_;
    std::vector<double> lateness_us;
    std::int64_t previous_slot = 0;
    TickSummary result;
    for (const Clock::time_point tick : ticks_) {
        const std::chrono::nanoseconds since_start = tick - grid_start_;
        const std::int64_t due_slot = previous_slot + 1;
        if (due_slot > last_slot) {
            break;
        }
        // At 10 ms, after a tick in slot 2, a tick at 52 ms is due in slot 3 at 30 ms, so it is
        // 22000 µs late; it lands in slot 5, so slots 3 and 4 count as missed.
        const std::chrono::duration<double, std::micro> late = since_start - due_slot * interval_;
        lateness_us.push_back(late.count());
        const std::int64_t slot = since_start / interval_;
        // Two ticks in one slot leave slot below due_slot; the second then shows negative lateness
        // and misses nothing.
        result.missed_slots += std::max<std::int64_t>(0, slot - due_slot);
        previous_slot = slot;
    }
    result.ticks = static_cast<std::int64_t>(lateness_us.size());
    // The rate is over the whole span, not up to the last tick.
    result.ticks_per_second = static_cast<double>(result.ticks) / std::chrono::duration<double>(span).count();
    result.lateness_median_us = percentile(lateness_us, 0.5);
    result.lateness_p99_us = percentile(lateness_us, 0.99);
    result.lateness_max_us = percentile(lateness_us, 1.0);
    return result;
}

}  // namespace bench
