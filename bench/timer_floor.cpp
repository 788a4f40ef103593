// The machine's own limit for the tick figures: a kernel timer on a grid like
// the window's, awaited in a bare poll loop with no Qt, no window and no
// handler. What the window loses beyond this is the program's; what this
// loses is the machine's (scheduling, a virtual CPU that is not running).
//
//   timer_floor <interval ms> <span ms>
#include "json_line.h"
#include "tick_log.h"
#include "tick_options.h"

#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

namespace {

timespec to_timespec(std::chrono::milliseconds duration) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
    const auto rest = std::chrono::duration_cast<std::chrono::nanoseconds>(duration - seconds);
    return {static_cast<time_t>(seconds.count()), static_cast<long>(rest.count())};
}

}  // namespace

int main(int argc, char** argv) {
    const bench::TickOptions options = bench::parse_tick_options(argc, argv);
    const int clock = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    const itimerspec grid{to_timespec(options.interval), to_timespec(options.interval)};
    const bench::Clock::time_point start = bench::Clock::now();
    timerfd_settime(clock, 0, &grid, nullptr);
    bench::TickLog log(start, options.interval, static_cast<std::size_t>(options.run_time() / options.interval) + 1);
    while (bench::Clock::now() - start < options.run_time()) {
        pollfd expiry{clock, POLLIN, 0};
        poll(&expiry, 1, -1);
        std::uint64_t periods = 0;
        if (read(clock, &periods, sizeof periods) == static_cast<ssize_t>(sizeof periods)) {
            log.record(bench::Clock::now());
        }
    }
    close(clock);
    bench::JsonLine line;
    line.add("platform", "bare kernel timer")
        .add("interval_ms", static_cast<std::int64_t>(options.interval.count()))
        .add("span_ms", static_cast<std::int64_t>(options.span.count()));
    log.summary(options.span).add_to(line);
    line.print();
    return 0;
}
