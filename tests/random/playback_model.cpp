#include "playback_model.h"

#include <cmath>

namespace {

constexpr int loop_length = 24;
constexpr int overview = 0;
constexpr int hold_position = 6;

std::int16_t value(const PlaybackModel::Maybe& variable) {
    return variable.value_or(0);
}

struct RunState {
    std::int16_t n, m, mm;
};
constexpr RunState forward_run{1, 0, 1};
constexpr RunState backward_run{1, 1, 0};
constexpr RunState stopped{0, 0, 0};

// One tick's effect by the table of pending commands: the move, and the run
// state it leaves when it consumes a command.
struct Consumed {
    int move;
    std::optional<RunState> after;
};

Consumed consume(const PlaybackModel& state) {
    const bool run_flag_set = value(state.m) == 1 || value(state.mm) == 1;
    switch (value(state.n)) {
        case -1: return {-2, backward_run};
        case 3: return {+2, forward_run};
        case -2: return {run_flag_set ? 0 : -1, stopped};
        case 2: return {run_flag_set ? 0 : +1, stopped};
        default: break;
    }
    // No command pending: a backward run steps back whatever n holds; otherwise
    // a running loop (n = 1) steps forward and a stopped one (n = 0) rests.
    if (value(state.m) == 1) {
        return {-1, std::nullopt};
    }
    return {value(state.n) != 0 ? +1 : 0, std::nullopt};
}

int wrap(int position) {
    return ((position % loop_length) + loop_length) % loop_length;
}

// Nearest integer, a tie going to the even one, without the library's rounding.
std::int32_t round_half_even(double exact) {
    const double below = std::floor(exact);
    const double fraction = exact - below;
    const auto lower = static_cast<std::int64_t>(below);
    if (fraction > 0.5 || (fraction == 0.5 && lower % 2 != 0)) {
        return static_cast<std::int32_t>(lower + 1);
    }
    return static_cast<std::int32_t>(lower);
}

// The sum of two singles rounded once: the positions the platform reports are
// far enough from each other in size that double precision holds the sum exactly.
float single_sum(float x, float y) {
    return static_cast<float>(static_cast<double>(x) + static_cast<double>(y));
}

std::optional<std::int16_t> command_of(std::int16_t code) {
    switch (code) {
        case '-': return -1;
        case '+':
        case ',': return 3;
        case '/': return -2;
        case '*':
        case '.': return 2;
        default: return std::nullopt;
    }
}

}  // namespace

PlaybackModel PlaybackModel::activated() {
    PlaybackModel state;
    state.n = 1;
    state.l = hold_position;
    state.shown = overview;
    return state;
}

void PlaybackModel::tick() {
    const Consumed consumed = consume(*this);
    l = static_cast<std::int16_t>(wrap(l + consumed.move));
    if (consumed.after) {
        n = consumed.after->n;
        m = consumed.after->m;
        mm = consumed.after->mm;
    }
    if (value(spe) == 0) {
        shown = 1 + l;
    } else {
        shown = overview;
        l = hold_position;
    }
}

void PlaybackModel::key_press(std::int16_t code) {
    if (const auto command = command_of(code)) {
        n = *command;
    }
    spe = static_cast<std::int16_t>(code == ' ' && value(spe) == 0 ? 1 : 0);
}

void PlaybackModel::click() {
    if (value(nm) == 0) {
        n1 = n;
        mm1 = mm;
        m1 = m;
        nm = 1;
        return;
    }
    nm = 0;
    n = n1;
    mm = mm1;
    m = m1;
}

void PlaybackModel::mouse_move(float x, float y) {
    const float sum = single_sum(x, y);
    if (value(nm) == 0) {
        interval_ms = round_half_even(static_cast<double>(x) * static_cast<double>(y) / 500.0 + 1.0);
    } else {
        n = static_cast<std::int16_t>(sum < XYold.value_or(0.0f) ? -2 : 2);
    }
    XYold = sum;
}
