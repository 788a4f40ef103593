/*
 * Adds user and system time from getrusage for the calling process, each timeval taken to
 * microseconds; if getrusage fails, the zeroed struct gives 0.
 */
#include "process_cpu.h"

#include <sys/resource.h>

namespace bench {

namespace {

std::chrono::microseconds to_duration(const timeval& value) {
    return std::chrono::seconds(value.tv_sec) + std::chrono::microseconds(value.tv_usec);
}

}  // namespace

std::chrono::microseconds process_cpu_time() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return to_duration(usage.ru_utime) + to_duration(usage.ru_stime);
}

}  // namespace bench
