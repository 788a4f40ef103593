/*
 * Checks the once-per-tick rule of Timer1_Timer through the ActivatedWindow fixture. One tick
 * reads the run state n, m and mm, along with any command written over n, the picture index l and
 * the flag spe. It then moves l within 0 to 23 and shows a picture. The single-tick cases set the
 * fields directly and compare them all afterwards. The sequence tests drive the fixture's run
 * script, where each "t" is a tick, and compare the picture shown at each tick.
 */
#include "activated_window.h"

#include <optional>

namespace {

using Maybe = std::optional<std::int16_t>;
// Stands for a field left empty, which differs from one written with 0.
constexpr Maybe empty = std::nullopt;

// The run-state fields between ticks; the named runs below are the combinations the cases start
// from or end in.
struct Run {
    Maybe n, m, mm;
};
// A tick keeps m and mm of start_run empty while moving on by one, as start_run_moves_one shows.
constexpr Run start_run{1, empty, empty};
constexpr Run forward_run{1, 0, 1};
constexpr Run backward_run{1, 1, 0};
constexpr Run stopped{0, 0, 0};

// l_after and run_after are the state after one tick. shown is l_after + 1, or 0 when spe is 1.
struct TickCase {
    const char* name;
    Run run;
    Maybe pending;  // a command written over n before the tick, if any
    std::int16_t l;
    std::int16_t spe;
    std::int16_t l_after;
    Run run_after;
    int shown;
};

class TickRules : public ActivatedWindow, public testing::WithParamInterface<TickCase> {};

TEST_P(TickRules, OneTickMovesAndShows) {
    const TickCase& c = GetParam();
    // A pending command replaces n, so the run's own n counts only when there is none.
    set_state(window.n, c.pending ? c.pending : c.run.n);
    set_state(window.m, c.run.m);
    set_state(window.mm, c.run.mm);
    window.l = c.l;
    window.spe = c.spe;

    window.Timer1_Timer();

    EXPECT_EQ(window.l.get(), c.l_after);
    // Every run_after sets n, so it is dereferenced directly; m and mm may end empty and are
    // checked for both emptiness and value.
    EXPECT_EQ(window.n.get(), *c.run_after.n);
    EXPECT_EQ(window.m.empty(), !c.run_after.m.has_value());
    EXPECT_EQ(window.m.get(), c.run_after.m.value_or(0));
    EXPECT_EQ(window.mm.empty(), !c.run_after.mm.has_value());
    EXPECT_EQ(window.mm.get(), c.run_after.mm.value_or(0));
    EXPECT_EQ(shown(), c.shown);
}

// In run_forward_moves_two_and_wraps, the window is stopped at 23 and command 3 moves two places,
// wrapping to 1. It leaves a forward run and shows 2.
INSTANTIATE_TEST_SUITE_P(
    Runs, TickRules,
    testing::Values(
        TickCase{"start_run_moves_one", start_run, empty, 6, 0, 7, start_run, 8},
        TickCase{"forward_run_wraps_to_picture_1", forward_run, empty, 23, 0, 0, forward_run, 1},
        TickCase{"backward_run_wraps_to_picture_24", backward_run, empty, 0, 0, 23, backward_run, 24},
        TickCase{"stopped_stays", stopped, empty, 9, 0, 9, stopped, 10},
        TickCase{"run_forward_moves_two_and_wraps", stopped, 3, 23, 0, 1, forward_run, 2},
        TickCase{"run_backward_moves_two_and_wraps", stopped, -1, 0, 0, 22, backward_run, 23},
        TickCase{"run_forward_reverses_a_backward_run", backward_run, 3, 10, 0, 12, forward_run, 13},
        TickCase{"run_backward_reverses_a_forward_run", forward_run, -1, 10, 0, 8, backward_run, 9},
        TickCase{"run_backward_from_the_start_run", start_run, -1, 10, 0, 8, backward_run, 9},
        TickCase{"run_forward_again_still_moves_two", forward_run, 3, 10, 0, 12, forward_run, 13},
        TickCase{"run_backward_again_still_moves_two", backward_run, -1, 10, 0, 8, backward_run, 9}),
    case_name<TickCase>);

// A step (2 forward, -2 back) moves one place only from a stop or the start run; it halts a
// forward or backward run where it stands.
INSTANTIATE_TEST_SUITE_P(
    Steps, TickRules,
    testing::Values(
        TickCase{"step_back_while_stopped", stopped, -2, 10, 0, 9, stopped, 10},
        TickCase{"step_forward_while_stopped", stopped, 2, 10, 0, 11, stopped, 12},
        TickCase{"step_back_wraps", stopped, -2, 0, 0, 23, stopped, 24},
        TickCase{"step_forward_wraps", stopped, 2, 23, 0, 0, stopped, 1},
        TickCase{"step_forward_stops_a_forward_run_in_place", forward_run, 2, 10, 0, 10, stopped, 11},
        TickCase{"step_back_stops_a_forward_run_in_place", forward_run, -2, 10, 0, 10, stopped, 11},
        TickCase{"step_forward_stops_a_backward_run_in_place", backward_run, 2, 10, 0, 10, stopped, 11},
        TickCase{"step_back_stops_a_backward_run_in_place", backward_run, -2, 10, 0, 10, stopped, 11},
        TickCase{"step_forward_moves_the_start_run_once", start_run, 2, 10, 0, 11, stopped, 12},
        TickCase{"step_back_moves_the_start_run_once", start_run, -2, 10, 0, 9, stopped, 10}),
    case_name<TickCase>);

// With spe at 1 the tick shows 0, puts l at 6 and still takes in any command. The run then goes on
// from 6 in its direction: a forward run shows 8, a backward run 6, a stopped loop 7.
INSTANTIATE_TEST_SUITE_P(
    OverviewStill, TickRules,
    testing::Values(
        TickCase{"forward_run_shows_the_still_at_6", forward_run, empty, 15, 1, 6, forward_run, 0},
        TickCase{"backward_run_shows_the_still_at_6", backward_run, empty, 15, 1, 6, backward_run, 0},
        TickCase{"command_is_consumed_under_the_still", stopped, 3, 15, 1, 6, forward_run, 0},
        TickCase{"step_stops_the_run_unseen", forward_run, 2, 15, 1, 6, stopped, 0},
        TickCase{"after_the_still_a_forward_run_shows_8", forward_run, empty, 6, 0, 7, forward_run, 8},
        TickCase{"after_the_still_a_backward_run_shows_6", backward_run, empty, 6, 0, 5, backward_run, 6},
        TickCase{"after_the_still_a_stopped_loop_shows_7", stopped, empty, 6, 0, 6, stopped, 7}),
    case_name<TickCase>);

using TickSequences = ActivatedWindow;

// Eighteen ticks from the start show pictures 8 to 24 and then wrap to 1.
TEST_F(TickSequences, LoopRunsFromPicture8OnePerTickAndWraps) {
    EXPECT_EQ(run("t t t t t t t t t t t t t t t t t t"),
              (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 1}));
}

TEST_F(TickSequences, RunCommandMovesTwoThenOnePerTick) {
    EXPECT_EQ(run("t k- t t t"), (std::vector<int>{8, 6, 5, 4}));
    EXPECT_EQ(run("k+ t t t"), (std::vector<int>{6, 7, 8}));
}

// Each command is written over n, so the earlier one never reaches a tick.
TEST_F(TickSequences, OfTwoCommandsBeforeATickOnlyTheLaterActs) {
    EXPECT_EQ(run("t k+ k/ t t"), (std::vector<int>{8, 7, 7}));
    EXPECT_EQ(run("k- k. t t"), (std::vector<int>{8, 8}));
}

TEST_F(TickSequences, StillHeldAcrossTicksThenTheLoopGoesOnFrom6) {
    EXPECT_EQ(run("t space t t space t t"), (std::vector<int>{8, 0, 0, 8, 9}));
}

TEST_F(TickSequences, StepConsumedUnderTheStillLeavesTheLoopAtPicture7) {
    EXPECT_EQ(run("t space k. space t k_ t t"), (std::vector<int>{8, 0, 7, 7}));
}

}  // namespace

namespace {

using TickDeathTest = ActivatedWindow;

// Only a broken invariant could take the index out of the table; the tick
// then reports it rather than read outside.
TEST_F(TickDeathTest, IndexOutsideTheFrameTableIsAFailure) {
    window.l = 30;
    window.n = 0;
    // Pictures are numbered l + 1 elsewhere, so l = 30 is reported as index 31 and the process
    // exits with code 1.
    EXPECT_EXIT(window.Timer1_Timer(), testing::ExitedWithCode(1), "frame index 31 out of range");
}

}  // namespace
