/*
 * Builds the start states the random sequences begin from and writes one over a window and its
 * model alike. all_start_states puts fresh activation at number 0, then crosses four run states
 * with the overview flag and the mouse mode, 17 states in all, numbered by position; apply copies
 * every field through set so the window and the model agree before the first event.
 */
#include "start_state.h"

#include "viewer/flyer_window.h"

namespace {

using Maybe = PlaybackModel::Maybe;

// An empty field means the variable is left unset, as start_run leaves m and mm after activation.
struct RunState {
    const char* name;
    Maybe n, m, mm;
};
const RunState run_states[] = {
    {"start_run", 1, std::nullopt, std::nullopt},
    {"forward_run", 1, 0, 1},
    {"backward_run", 1, 1, 0},
    {"stopped", 0, 0, 0},
};

// Writes the same value, or emptiness, into the window and into the model.
void set(platform::Int16State& in_window, Maybe& in_model, Maybe value) {
    // An empty optional becomes a default-constructed state, which the checks read as empty rather
    // than 0.
    in_window = value ? platform::Int16State(*value) : platform::Int16State();
    in_model = value;
}

}  // namespace

void StartState::apply(Zidade_Dudiz& window, PlaybackModel& model, std::int16_t l) const {
    // Fresh activation keeps all that Form_Activate left, l included, so the l argument is ignored
    // here.
    if (fresh_activation) {
        return;
    }
    set(window.n, model.n, n);
    set(window.m, model.m, m);
    set(window.mm, model.mm, mm);
    set(window.spe, model.spe, spe);
    set(window.nm, model.nm, nm);
    set(window.n1, model.n1, n1);
    set(window.m1, model.m1, m1);
    set(window.mm1, model.mm1, mm1);
    window.XYold = XYold ? platform::SingleState(*XYold) : platform::SingleState();
    model.XYold = XYold;
    window.l = l;
    model.l = l;
}

std::vector<StartState> all_start_states() {
    std::vector<StartState> states;
    StartState fresh;
    fresh.name = "fresh_activation";
    fresh.fresh_activation = true;
    states.push_back(fresh);
    for (const RunState& run : run_states) {
        for (const bool overview : {false, true}) {
            for (const bool scrub : {false, true}) {
                StartState state;
                // Numbers follow push order: forward_run with the overview flag in speed mode is 1
                // + 4 + 2 = 7.
                state.number = static_cast<int>(states.size());
                state.name = std::string(run.name) + (overview ? "_overview" : "") + (scrub ? "_scrub" : "_speed");
                state.n = run.n;
                state.m = run.m;
                state.mm = run.mm;
                // The overview flag is spe = 1; without it spe stays empty, not 0.
                state.spe = overview ? Maybe(1) : std::nullopt;
                if (scrub) {
                    // As a click in this run state leaves it: the run saved, a position remembered.
                    state.nm = 1;
                    state.n1 = run.n;
                    state.m1 = run.m;
                    state.mm1 = run.mm;
                    state.XYold = 7.5f;
                }
                states.push_back(state);
            }
        }
    }
    return states;
}
