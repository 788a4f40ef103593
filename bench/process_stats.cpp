/*
 * Reads another process's figures from /proc: peak resident memory from the VmHWM line of its
 * status, and processor time as the sum of the first schedstat field of each of its threads.
 */
#include "process_stats.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

std::int64_t peak_resident_kib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // The number starts at the first digit after the label; stoll stops before the unit
            // that follows it.
            return std::stoll(line.substr(line.find_first_of("0123456789")));
        }
    }
    return 0;
}

std::chrono::nanoseconds cpu_time(pid_t pid) {
    std::chrono::nanoseconds total{0};
    std::error_code ignored;
    // A thread whose schedstat cannot be read is skipped; a process already gone yields 0, since
    // the listing error lands in `ignored`.
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long on_cpu_ns = 0;
        if (schedstat >> on_cpu_ns) {
            total += std::chrono::nanoseconds(on_cpu_ns);
        }
    }
    return total;
}

}  // namespace bench
