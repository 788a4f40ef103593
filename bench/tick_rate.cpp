// Runs the real window at one timer interval for a fixed span and prints, as
// one JSON line, how many ticks came and how late they were against the grid,
// what the tick handler cost inside the live event loop, how often the
// picture area was painted, and how much processor time the process used.
// The display is whatever Qt is given: the offscreen platform or an X server.
//
//   tick_rate <interval ms> <span ms>
#include "json_line.h"
#include "paint_counter.h"
#include "percentile.h"
#include "process_cpu.h"
#include "tick_log.h"
#include "tick_options.h"

#include "platform/application.h"
#include "platform/picture_box_widget.h"
#include "viewer/flyer_window.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <numeric>

namespace {

using bench::Clock;

// Shows the window and returns once its Activate handler has run, as it does
// for the program itself.
void show_and_activate(Zidade_Dudiz& window) {
    QEventLoop waiting;
    auto activate = window.form.on_activate;
    window.form.on_activate = [&] {
        activate();
        waiting.quit();
    };
    window.show();
    waiting.exec();
}

// Setting the interval already in force keeps the old grid, so the interval
// is changed twice to start a fresh grid at a moment we know.
Clock::time_point restart_grid(platform::Timer& timer, std::chrono::milliseconds interval) {
    const auto interval_ms = static_cast<std::int32_t>(interval.count());
    timer.set_interval(interval_ms + 1);
    const Clock::time_point start = Clock::now();
    timer.set_interval(interval_ms);
    return start;
}

// Stands between the timer and the window's tick handler: logs when each tick
// began and how long the handler took, told apart by whether a paint came
// since the tick before (that tick restarts the repaint throttle). Nothing
// here allocates while ticking.
class TickRecorder {
public:
    TickRecorder(platform::Timer& timer, const bench::PaintCounter& paints, Clock::time_point grid_start,
                 const bench::TickOptions& options)
        : paints_(paints), paints_seen_(paints.paints()), log_(grid_start, options.interval, expected_ticks(options)),
          tick_(timer.on_timer) {
        after_paint_ns_.reserve(expected_ticks(options));
        between_paints_ns_.reserve(expected_ticks(options));
        timer.on_timer = [this] { record_tick(); };
    }

    const bench::TickLog& log() const { return log_; }

    void add_handler_cost_to(bench::JsonLine& line) const {
        std::vector<double> all = after_paint_ns_;
        all.insert(all.end(), between_paints_ns_.begin(), between_paints_ns_.end());
        line.add("handler_mean_ns", mean(all))
            .add("handler_p99_ns", bench::percentile(all, 0.99))
            .add("handler_after_paint_mean_ns", mean(after_paint_ns_))
            .add("handler_between_paints_mean_ns", mean(between_paints_ns_));
    }

private:
    // Room for twice the ticks the span can hold: the log must never grow mid-run.
    static std::size_t expected_ticks(const bench::TickOptions& options) {
        return static_cast<std::size_t>(2 * (options.run_time() / options.interval) + 16);
    }

    static double mean(const std::vector<double>& values) {
        return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    }

    void record_tick() {
        const Clock::time_point began = Clock::now();
        log_.record(began);
        tick_();
        const double took_ns = std::chrono::duration<double, std::nano>(Clock::now() - began).count();
        const bool first_after_paint = paints_.paints() != paints_seen_;
        paints_seen_ = paints_.paints();
        (first_after_paint ? after_paint_ns_ : between_paints_ns_).push_back(took_ns);
    }

    const bench::PaintCounter& paints_;
    std::int64_t paints_seen_;
    bench::TickLog log_;
    std::function<void()> tick_;
    std::vector<double> after_paint_ns_;
    std::vector<double> between_paints_ns_;
};

double per_second(std::int64_t count, std::chrono::nanoseconds span) {
    return static_cast<double>(count) / std::chrono::duration<double>(span).count();
}

}  // namespace

int main(int argc, char** argv) {
    const bench::TickOptions options = bench::parse_tick_options(argc, argv);
    const WindowDescription description = standard_description();
    platform::Application application(argc, argv, {"zazav-tick-rate", "1", description.images});
    Zidade_Dudiz window(description);
    show_and_activate(window);
    bench::PaintCounter paint_counter(window.Picture1.widget());

    const Clock::time_point grid_start = restart_grid(window.Timer1, options.interval);
    TickRecorder recorder(window.Timer1, paint_counter, grid_start, options);
    const auto cpu_before = bench::process_cpu_time();
    QTimer::singleShot(options.run_time(), [] { QCoreApplication::quit(); });
    application.run();
    const auto cpu_used = bench::process_cpu_time() - cpu_before;
    const auto ran_for = Clock::now() - grid_start;

    bench::JsonLine line;
    line.add("platform", QGuiApplication::platformName().toStdString())
        .add("interval_ms", static_cast<std::int64_t>(options.interval.count()))
        .add("span_ms", static_cast<std::int64_t>(options.span.count()));
    recorder.log().summary(options.span).add_to(line);
    recorder.add_handler_cost_to(line);
    line.add("repaints_per_second", per_second(paint_counter.paints(), ran_for))
        .add("cpu_percent", 100.0 * std::chrono::duration<double>(cpu_used) / ran_for);
    line.print();
    return 0;
}
