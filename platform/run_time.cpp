#include "platform/run_time.h"

#include "platform/held_messages.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace platform::run_time {

namespace {

constexpr int failure_status = 1;

// Leaving through _Exit rather than exit: static destructors would run while
// the window and the application object still live on main's stack.
[[noreturn]] void leave(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

[[noreturn]] void fail_saying(std::string_view kind, std::string_view what) {
    std::fprintf(stderr, "zazav: %.*s%.*s\n", static_cast<int>(kind.size()), kind.data(), static_cast<int>(what.size()),
                 what.data());
    leave(failure_status);
}

}  // namespace

void service_pending_events() {
    QCoreApplication::processEvents();
}

void end_program() {
    leave(EXIT_SUCCESS);
}

void refuse_to_start(std::string_view why) {
    fail_saying("", why);
}

void fail(std::string_view what) {
    pass_on_held_messages();
    fail_saying("run-time error: ", what);
}

}  // namespace platform::run_time
