#pragma once

#include "playback_model.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

class Zidade_Dudiz;

// A state to start a random sequence from, right after activation or with a
// run state of the tick's table, the overview flag and the mouse mode written
// over what activation left.
struct StartState {
    std::string name;
    int number = 0;  // its place in the table, which its seeds derive from
    bool fresh_activation = false;
    PlaybackModel::Maybe n, m, mm, spe, nm, n1, m1, mm1;
    std::optional<float> XYold;

    // Writes this state over the window's and the model's, with the loop at `l`.
    void apply(Zidade_Dudiz& window, PlaybackModel& model, std::int16_t l) const;
};

// Names the case when a failure prints its parameter.
inline void PrintTo(const StartState& state, std::ostream* out) {
    *out << state.name;
}

// Fresh activation, then each run state (start run, forward, backward,
// stopped), with and without the overview flag, in speed and in scrub mode.
std::vector<StartState> all_start_states();
