#pragma once

#include <chrono>
#include <cstdint>

#include <sys/types.h>

namespace bench {

// The most memory another process has had resident so far (VmHWM), in KiB;
// 0 if it cannot be read.
std::int64_t peak_resident_kib(pid_t pid);

// Processor time the live threads of another process have used so far, from
// the scheduler's own nanosecond accounting.
std::chrono::nanoseconds cpu_time(pid_t pid);

}  // namespace bench
