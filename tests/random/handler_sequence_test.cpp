// Millions of seeded random events on a real window, called straight into its
// handlers, each followed by a check of the playback invariants and a
// comparison with a model worked out from the rule tables.
//
//   ZAZAV_RANDOM_SEED=<seed>     replay just that sequence (pick the start state with --gtest_filter)
//   ZAZAV_RANDOM_EVENTS=<count>  events per sequence
#include "case_name.h"
#include "handler_event.h"
#include "start_state.h"
#include "viewer/flyer_window.h"
#include "window_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Sanitizer builds run far slower; they get shorter sequences unless told otherwise.
#ifndef ZAZAV_RANDOM_DEFAULT_EVENTS
#define ZAZAV_RANDOM_DEFAULT_EVENTS 32768
#endif
// Each start state runs eight sequences with consecutive seeds from its own base, unless
// ZAZAV_RANDOM_SEED picks one sequence instead.
constexpr int sequences_per_start_state = 8;
// Start state k seeds from first_seed + 0x100 * k, so state 3 runs seeds 0x5EED0300 to 0x5EED0307;
// the 256-wide spacing keeps the states' seed ranges apart while sequences_per_start_state stays
// below 256.
constexpr std::uint64_t first_seed = 0x5EED0000;
// Only the newest twelve events are kept, so memory stays bounded over long sequences and the
// report stays short.
constexpr std::size_t events_kept_for_report = 12;

// Unset and empty variables both give nullopt; base 0 lets stoull take decimal, 0x hex or
// leading-zero octal, and text that is not a number throws, which fails the test.
std::optional<std::uint64_t> environment_number(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    return std::stoull(text, nullptr, 0);
}

// Each event goes to the window's handler and then to the model, so any difference found right
// after points at this one event.
void apply(const HandlerEvent& event, Zidade_Dudiz& window, PlaybackModel& model) {
    if (std::holds_alternative<Tick>(event)) {
        window.Timer1_Timer();
        model.tick();
    } else if (const auto* key = std::get_if<KeyPress>(&event)) {
        // The handler gets a local copy of the code, so the EXPECT below can see whether it wrote
        // to its argument while the model still gets the event's own code.
        std::int16_t code = key->code;
        window.Picture1_KeyPress(code);
        model.key_press(key->code);
        EXPECT_EQ(code, key->code) << "the handler changed the character code it was given";
    } else if (std::holds_alternative<Click>(event)) {
        window.Picture1_Click();
        model.click();
    } else if (const auto* move = std::get_if<MouseMove>(&event)) {
        // The move is copied for the same reason: the event kept in the report and the model's
        // coordinates stay as drawn.
        MouseMove arguments = *move;
        window.Picture1_MouseMove(arguments.button, arguments.shift, arguments.x, arguments.y);
        model.mouse_move(move->x, move->y);
    }
}

class HandlerSequence : public testing::TestWithParam<StartState> {
protected:
    // Runs one sequence; false after the first event that leaves the window wrong.
    bool run_sequence(std::uint64_t seed, int events) {
        // The window is activated first and the start state written over it; l comes from seed %
        // 24, so seed 0x5EED0000 (1592590336) starts the loop at 16.
        const StartState& start = GetParam();
        auto window = std::make_unique<Zidade_Dudiz>();
        window->Form_Activate();
        PlaybackModel model = PlaybackModel::activated();
        EventSource source(seed);
        start.apply(*window, model, static_cast<std::int16_t>(seed % 24));
        // Checking before any event blames a wrong start on the start state rather than on the
        // first event.
        if (const std::string wrong = differences(model, *window); !wrong.empty()) {
            ADD_FAILURE() << "start state " << start.name << " differs from the model before any event:\n" << wrong;
            return false;
        }
        std::deque<HandlerEvent> recent;
        for (int index = 0; index < events; ++index) {
            const HandlerEvent event = source.next();
            apply(event, *window, model);
            recent.push_back(event);
            if (recent.size() > events_kept_for_report) {
                recent.pop_front();
            }
            // Invariant breaches come first in the text, then the model's differences; either
            // being non-empty fails the event.
            const std::string wrong = invariant_breaches(*window) + differences(model, *window);
            if (!wrong.empty()) {
                // Stopping at the first wrong event keeps later failures, on a state already gone
                // astray, out of the report.
                ADD_FAILURE() << failure_report(seed, index, recent, wrong);
                return false;
            }
        }
        return true;
    }

    // The failing event is recent.back(), since it was pushed before the check ran.
    std::string failure_report(std::uint64_t seed, int index, const std::deque<HandlerEvent>& recent, const std::string& wrong) {
        std::ostringstream out;
        out << "start state " << GetParam().name << ", seed " << seed << ", event #" << index << " (" << describe(recent.back())
            << ") left the window wrong:\n"
            << wrong << "the last events, oldest first:\n";
        for (const HandlerEvent& event : recent) {
            out << "  " << describe(event) << "\n";
        }
        // Replaying index + 1 events ends on the failing event; the filter is needed because a
        // given seed would otherwise run under every start state.
        out << "replay: ZAZAV_RANDOM_SEED=" << seed << " ZAZAV_RANDOM_EVENTS=" << index + 1
            << " random_tests --gtest_filter='*/" << GetParam().name << "'";
        return out.str();
    }
};

TEST_P(HandlerSequence, InvariantsHoldAndStateFollowsTheRules) {
    const int events = static_cast<int>(environment_number("ZAZAV_RANDOM_EVENTS").value_or(ZAZAV_RANDOM_DEFAULT_EVENTS));
    // A seed from the environment replaces the eight seeded sequences with that single one.
    if (const auto seed = environment_number("ZAZAV_RANDOM_SEED")) {
        run_sequence(*seed, events);
        return;
    }
    const std::uint64_t case_seed = first_seed + 0x100 * static_cast<std::uint64_t>(GetParam().number);
    for (int sequence = 0; sequence < sequences_per_start_state; ++sequence) {
        // After one failing sequence the remaining seeds of this start state are skipped.
        if (!run_sequence(case_seed + static_cast<std::uint64_t>(sequence), events)) {
            return;
        }
    }
}

// Cases are named after their start state, which is the name the replay line's filter matches.
INSTANTIATE_TEST_SUITE_P(StartStates, HandlerSequence, testing::ValuesIn(all_start_states()), case_name<StartState>);

}  // namespace
