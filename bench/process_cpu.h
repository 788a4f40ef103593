#pragma once

#include <chrono>

namespace bench {

// Processor time this process has used so far, user and system together.
std::chrono::microseconds process_cpu_time();

}  // namespace bench
