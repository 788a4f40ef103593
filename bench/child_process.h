#pragma once

#include <chrono>

#include <sys/types.h>

namespace bench {

// A program started for measuring, in the environment of this one. One still
// running when its holder goes is stopped.
class ChildProcess {
public:
    explicit ChildProcess(char** program);  // program[0] looked up on PATH; null-terminated
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // True once the program has ended, waiting at most `at_most` for it to.
    bool ended_within(std::chrono::nanoseconds at_most);

    // What wait() reported when the program ended.
    int wait_status() const { return wait_status_; }

private:
    pid_t pid_ = 0;
    int pidfd_ = -1;  // readable once the program has ended
    bool ended_ = false;
    int wait_status_ = 0;
};

}  // namespace bench
