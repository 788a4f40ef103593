#pragma once

#include <chrono>

namespace bench {

// What a tick harness is asked to do: run at one interval for one span.
struct TickOptions {
    std::chrono::milliseconds interval;
    std::chrono::milliseconds span;

    // Ticks are awaited until the span is over and the tick due at its end
    // has had one more interval to come.
    std::chrono::milliseconds run_time() const { return span + interval; }
};

// Reads "<interval ms> <span ms>" from the command line; exits with usage on anything else.
TickOptions parse_tick_options(int argc, char** argv);

}  // namespace bench
