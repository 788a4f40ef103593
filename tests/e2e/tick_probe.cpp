#include "platform/application.h"
#include "viewer/flyer_window.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>

// The viewer exactly as the program starts it, except that every tick of its
// timer is counted on the way to the window's own handler. The count goes to
// standard output with the probe's clock, at most every 100 ms and after each
// tick that comes later than that, so a reader sees slow and racing loops alike.

namespace {

using Clock = std::chrono::steady_clock;

class TickCounter {
public:
    explicit TickCounter(std::function<void()> tick) : tick_(std::move(tick)) {}

    void operator()() {
        tick_();
        ++count_;
        const auto now = Clock::now();
        if (now - last_report_ >= report_every_) {
            last_report_ = now;
            report(now);
        }
    }

private:
    void report(Clock::time_point now) const {
        const auto since_start = std::chrono::duration_cast<std::chrono::milliseconds>(now - start_);
        std::printf("ticks %llu at %lld ms\n", static_cast<unsigned long long>(count_),
                    static_cast<long long>(since_start.count()));
        std::fflush(stdout);
    }

    static constexpr std::chrono::milliseconds report_every_{100};
    std::function<void()> tick_;
    std::uint64_t count_ = 0;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_report_ = start_ - report_every_;
};

}  // namespace

int main(int argc, char** argv) {
    const WindowDescription description = standard_description();
    platform::Application application(argc, argv, {"zazav", ZAZAV_VERSION, description.images});
    Zidade_Dudiz window(description);
    window.Timer1.on_timer = TickCounter(std::move(window.Timer1.on_timer));
    window.show();
    return application.run();
}
