/*
 * Checks a window against the playback invariants and against the model, each as a text report.
 * read turns every Int16State into an optional so emptiness counts as its own value; Report adds a
 * line only where expected and actual differ; singles are compared and printed by their bits. Both
 * functions return an empty string when all agrees, which the random test takes as a pass.
 */
#include "window_check.h"

#include "viewer/flyer_window.h"
#include "window_script.h"

#include <bit>
#include <optional>
#include <sstream>

namespace {

using Maybe = PlaybackModel::Maybe;

// Empty maps to nullopt, so an unset variable never compares equal to 0.
Maybe read(const platform::Int16State& variable) {
    return variable.empty() ? Maybe() : Maybe(variable.get());
}

std::string text(int value) {
    return std::to_string(value);
}

std::string text(const Maybe& value) {
    return value ? std::to_string(*value) : "empty";
}

// Nine significant digits plus the raw bits tell any two singles apart in the report.
std::string text(const std::optional<float>& value) {
    if (!value) {
        return "empty";
    }
    std::ostringstream out;
    out.precision(9);
    out << *value << " (bits 0x" << std::hex << std::bit_cast<std::uint32_t>(*value) << ")";
    return out.str();
}

// Comparing bits, unlike ==, separates 0.0 from -0.0 and calls two identical NaN patterns equal.
bool same(const std::optional<float>& a, const std::optional<float>& b) {
    return a.has_value() == b.has_value() && (!a || std::bit_cast<std::uint32_t>(*a) == std::bit_cast<std::uint32_t>(*b));
}

// Empty, 0 and 1 pass; any other value breaches.
bool flag(const Maybe& value) {
    return !value || *value == 0 || *value == 1;
}

// Collects the differences, spelling a value out only where one is found.
class Report {
public:
    template <typename Value>
    void compare(const char* name, const Value& expected, const Value& actual) {
        if (expected != actual) {
            add(name, text(expected), text(actual));
        }
    }
    // This non-template overload is chosen for optional<float>, so XYold goes through the bit
    // comparison.
    void compare(const char* name, const std::optional<float>& expected, const std::optional<float>& actual) {
        if (!same(expected, actual)) {
            add(name, text(expected), text(actual));
        }
    }
    const std::string& str() const { return out_; }

private:
    void add(const char* name, const std::string& expected, const std::string& actual) {
        out_ += std::string("  ") + name + ": expected " + expected + ", window has " + actual + "\n";
    }
    std::string out_;
};

}  // namespace

std::string invariant_breaches(const Zidade_Dudiz& window) {
    std::string breaches;
    const auto breach = [&breaches](const char* what, const platform::Int16State& variable) {
        breaches += std::string("  ") + what + " (it is " + text(read(variable)) + ")\n";
    };
    // l must be set as well as in range; an empty l breaches.
    if (window.l.empty() || window.l.get() < 0 || window.l.get() > 23) {
        breach("l outside 0 to 23", window.l);
    }
    if (window.m.get() == 1 && window.mm.get() == 1) {
        breach("m and mm both 1", window.m);
    }
    if (!flag(read(window.nm))) {
        breach("nm neither empty, 0 nor 1", window.nm);
    }
    if (!flag(read(window.spe))) {
        breach("spe neither empty, 0 nor 1", window.spe);
    }
    // The range -2 to 3 covers the pending commands -2, -1, 2, 3 and the run values 0 and 1.
    if (window.n.get() < -2 || window.n.get() > 3) {
        breach("n not a command value", window.n);
    }
    return breaches;
}

std::string differences(const PlaybackModel& expected, const Zidade_Dudiz& window) {
    Report report;
    // The model's l is always set, so it is wrapped to compare against the window's possibly empty
    // l.
    report.compare("l", Maybe(expected.l), read(window.l));
    report.compare("n", expected.n, read(window.n));
    report.compare("m", expected.m, read(window.m));
    report.compare("mm", expected.mm, read(window.mm));
    report.compare("n1", expected.n1, read(window.n1));
    report.compare("m1", expected.m1, read(window.m1));
    report.compare("mm1", expected.mm1, read(window.mm1));
    report.compare("nm", expected.nm, read(window.nm));
    report.compare("spe", expected.spe, read(window.spe));
    // hl, v1 and v2 are expected to stay at their activation values 0, 23 and 24 after every
    // event.
    report.compare("hl", Maybe(0), read(window.hl));
    report.compare("v1", Maybe(23), read(window.v1));
    report.compare("v2", Maybe(24), read(window.v2));
    report.compare("XYold", expected.XYold, window.XYold.empty() ? std::nullopt : std::optional<float>(window.XYold.get()));
    report.compare("picture shown", expected.shown, shown_index(window));
    // Both intervals are widened to int so the template compare applies.
    report.compare("interval of Timer1", static_cast<int>(expected.interval_ms), static_cast<int>(window.Timer1.interval()));
    return report.str();
}
