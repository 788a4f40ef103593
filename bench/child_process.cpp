/*
 * Starts a program with posix_spawnp in this process's environment and opens a pidfd for it, so
 * that ended_within can wait for the end with ppoll and a timeout rather than block in waitpid.
 * Once the pidfd turns readable, the program is reaped and its status kept. The destructor stops
 * and reaps a program not yet seen to end.
 */
#include "child_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

extern char** environ;

namespace bench {

ChildProcess::ChildProcess(char** program) {
    const int failed = posix_spawnp(&pid_, program[0], nullptr, nullptr, program, environ);
    if (failed != 0) {
        throw std::runtime_error(std::string("cannot start ") + program[0] + ": " + std::strerror(failed));
    }
    pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (pidfd_ < 0) {
        throw std::runtime_error(std::string("cannot watch ") + program[0] + ": " + std::strerror(errno));
    }
}

ChildProcess::~ChildProcess() {
    if (!ended_) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    close(pidfd_);
}

bool ChildProcess::ended_within(std::chrono::nanoseconds at_most) {
    if (ended_) {
        return true;
    }
    pollfd ending{pidfd_, POLLIN, 0};
    // A negative wait, such as a deadline already past, becomes a zero-length poll that only
    // checks.
    at_most = std::max(at_most, std::chrono::nanoseconds(0));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(at_most);
    // Split into whole seconds and leftover nanoseconds: 1500000000 ns gives {1, 500000000}.
    const timespec timeout{seconds.count(), (at_most - seconds).count()};
    if (ppoll(&ending, 1, &timeout, nullptr) <= 0) {
        return false;
    }
    // The pidfd is readable, so this reap does not block; ended_ then makes later calls and the
    // destructor skip it.
    waitpid(pid_, &wait_status_, 0);
    ended_ = true;
    return true;
}

}  // namespace bench
