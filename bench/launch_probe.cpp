// Starts a program on the X display named by DISPLAY and measures it from
// outside, as a user would see it: the time from its start to the moment its
// window first shows an expected patch of pixels at a given place;
// then, after it has run on for a while, its peak resident memory; and, if
// asked, the share of one core it uses while left alone. Prints one JSON line.
//
//   launch_probe --patch <ppm> --at <left>,<top> --size <width>x<height> [--hold-ms N] [--idle-span-ms N] -- <program> [arguments]
#include "child_process.h"
#include "json_line.h"
#include "paint_watch.h"
#include "pixel_patch.h"
#include "probe_command_line.h"
#include "process_stats.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds give_up_after{20};

struct Options {
    std::string patch;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::chrono::milliseconds hold{0};
    std::chrono::milliseconds idle_span{0};
    char** program = nullptr;
};

[[noreturn]] void usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s --patch <ppm> --at <left>,<top> --size <width>x<height> [--hold-ms N] [--idle-span-ms N] -- <program> [arguments]\n",
                 self);
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options options;
    options.program = bench::read_probe_command_line(argc, argv, [&options](std::string_view option, const char* value) {
        if (option == "--patch") {
            options.patch = value;
        } else if (option == "--at") {
            return bench::read_pair(value, ',', options.left, options.top);
        } else if (option == "--size") {
            return bench::read_pair(value, 'x', options.width, options.height);
        } else if (option == "--hold-ms") {
            options.hold = std::chrono::milliseconds(std::atoi(value));
        } else if (option == "--idle-span-ms") {
            options.idle_span = std::chrono::milliseconds(std::atoi(value));
        } else {
            return false;
        }
        return true;
    });
    if (options.program == nullptr || options.patch.empty() || options.width <= 0) {
        usage(argv[0]);
    }
    return options;
}

double share_of_one_core(pid_t pid, std::chrono::milliseconds span) {
    const auto before = bench::cpu_time(pid);
    std::this_thread::sleep_for(span);
    const auto used = bench::cpu_time(pid) - before;
    return 100.0 * std::chrono::duration<double>(used) / span;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    bench::PaintWatch watch(options.width, options.height, bench::read_ppm(options.patch, options.left, options.top));
    const Clock::time_point started = Clock::now();
    bench::ChildProcess program(options.program);
    if (!watch.wait_until_painted(started + give_up_after)) {
        std::fprintf(stderr, "%s: the window never showed the expected pixels\n", options.program[0]);
        return 1;
    }
    const std::chrono::duration<double, std::milli> startup = Clock::now() - started;
    std::this_thread::sleep_for(options.hold);
    bench::JsonLine line;
    line.add("program", options.program[0]).add("startup_ms", startup.count());
    if (options.idle_span.count() > 0) {
        line.add("idle_cpu_percent", share_of_one_core(program.pid(), options.idle_span));
    }
    line.add("peak_rss_kib", bench::peak_resident_kib(program.pid()));
    line.print();
    return 0;
}
