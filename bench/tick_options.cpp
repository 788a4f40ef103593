/*
 * Turns two positive millisecond counts from the command line into a TickOptions, or prints usage
 * and exits with status 2.
 */
#include "tick_options.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

TickOptions parse_tick_options(int argc, char** argv) {
    if (argc == 3) {
        // atoi gives 0 for text that is no number, which the check below refuses.
        const int interval_ms = std::atoi(argv[1]);
        const int span_ms = std::atoi(argv[2]);
        if (interval_ms > 0 && span_ms > 0) {
            return {std::chrono::milliseconds(interval_ms), std::chrono::milliseconds(span_ms)};
        }
    }
    std::fprintf(stderr, "usage: %s <interval ms, 1 or more> <span ms>\n", argv[0]);
    std::exit(2);
}

}  // namespace bench
