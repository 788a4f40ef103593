#pragma once

#include <string_view>

// Services of the run time that a window's handlers call directly.
namespace platform::run_time {

// Lets every event that is already waiting run, nested inside the caller.
void service_pending_events();

// Ends the program at once: no handler runs afterwards, not even one whose
// event is already waiting, and the process exits with status 0.
[[noreturn]] void end_program();

// The program cannot run here at all, for the reason given: says so in one
// line on stderr and exits with status 1.
[[noreturn]] void refuse_to_start(std::string_view why);

// A failure that no handler deals with: names it on stderr and stops the
// program with a non-zero status.
[[noreturn]] void fail(std::string_view what);

}  // namespace platform::run_time
