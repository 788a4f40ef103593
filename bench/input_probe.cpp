// Starts a program on the X display named by DISPLAY and measures from
// outside how soon its window takes input, as a user pressing Esc over and
// over would find it: from the moment a top-level window of the given size
// maps, Esc is typed through XTEST at a fixed period until the program ends.
// The time from the map to the end includes the program's own way out.
// Prints one JSON line; the program must end with status 0.
//
//   input_probe --size <width>x<height> [--every-us N] -- <program> [arguments]
#include "child_process.h"
#include "json_line.h"
#include "map_watch.h"
#include "probe_command_line.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds give_up_after{20};
constexpr std::chrono::milliseconds map_check_period{10};

struct Options {
    int width = 0;
    int height = 0;
    std::chrono::microseconds period{2000};
    char** program = nullptr;
};

[[noreturn]] void usage(const char* self) {
    std::fprintf(stderr, "usage: %s --size <width>x<height> [--every-us N] -- <program> [arguments]\n", self);
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options options;
    options.program = bench::read_probe_command_line(argc, argv, [&options](std::string_view option, const char* value) {
        if (option == "--size") {
            return bench::read_pair(value, 'x', options.width, options.height);
        }
        if (option == "--every-us") {
            options.period = std::chrono::microseconds(std::atoi(value));
            return true;
        }
        return false;
    });
    if (options.program == nullptr || options.width <= 0 || options.period.count() <= 0) {
        usage(argv[0]);
    }
    return options;
}

// Thrown rather than exiting, so that the program under watch is stopped on the way out.
struct GivingUp : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns when a window of the size has mapped; the program must not end first.
void wait_for_map(bench::MapWatch& maps, bench::ChildProcess& program, Clock::time_point deadline) {
    while (maps.newly_mapped().empty()) {
        if (program.ended_within(std::chrono::nanoseconds(0))) {
            throw GivingUp("ended before its window mapped");
        }
        if (Clock::now() > deadline) {
            throw GivingUp("no window of the size mapped");
        }
        maps.wait_for_server(map_check_period);
    }
}

void type_escape(Display* display, unsigned keycode) {
    XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    XFlush(display);
}

// Types Esc from the map on; gives the time from the map to the program's end.
std::chrono::duration<double, std::milli> map_to_end(const Options& options, int& typed) {
    bench::MapWatch maps(options.width, options.height);
    const unsigned escape = XKeysymToKeycode(maps.display(), XK_Escape);
    const Clock::time_point deadline = Clock::now() + give_up_after;
    bench::ChildProcess program(options.program);
    wait_for_map(maps, program, deadline);
    const Clock::time_point mapped = Clock::now();
    do {
        if (Clock::now() > deadline) {
            throw GivingUp("did not end on Esc");
        }
        type_escape(maps.display(), escape);
        ++typed;
    } while (!program.ended_within(mapped + typed * options.period - Clock::now()));
    const Clock::time_point ended = Clock::now();
    if (!WIFEXITED(program.wait_status()) || WEXITSTATUS(program.wait_status()) != 0) {
        throw GivingUp("did not end with status 0 on Esc");
    }
    return ended - mapped;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    try {
        int typed = 0;
        const auto taken = map_to_end(options, typed);
        bench::JsonLine line;
        line.add("program", options.program[0]).add("map_to_end_ms", taken.count()).add("escapes_typed", static_cast<std::int64_t>(typed));
        line.print();
        return 0;
    } catch (const GivingUp& failure) {
        std::fprintf(stderr, "%s: %s\n", options.program[0], failure.what());
        return 1;
    }
}
