/*
 * Tests what a click does to the window: it toggles nm between 0 and 1, copying the run fields n,
 * m and mm into n1, m1 and mm1 on the way in and putting them back on the way out. The tests drive
 * the window through the fixture's run, which takes a script of ticks, keys, spaces, mouse moves
 * and clicks and returns one number per tick. Run fields are compared through Int16State,
 * emptiness included, so a saved empty flag must come back empty.
 */
#include "activated_window.h"

namespace {

// A copy of the three run fields, unaffected by later changes to the window.
struct RunState {
    platform::Int16State n, m, mm;
};

RunState run_of(const Zidade_Dudiz& window) {
    return {window.n, window.m, window.mm};
}

void expect_same(const platform::Int16State& actual, const platform::Int16State& expected, const char* name) {
    // Emptiness is checked on its own, so an empty state coming back as a set one fails even if
    // the values compare equal.
    EXPECT_EQ(actual.empty(), expected.empty()) << name;
    EXPECT_EQ(actual.get(), expected.get()) << name;
}

void expect_run(const Zidade_Dudiz& window, const RunState& expected) {
    expect_same(window.n, expected.n, "n");
    expect_same(window.m, expected.m, "m");
    expect_same(window.mm, expected.mm, "mm");
}

using Click = ActivatedWindow;

TEST_F(Click, FirstClickSavesTheStartRunWithItsEmptyFlags) {
    run("c");
    EXPECT_EQ(window.nm.get(), 1);
    EXPECT_EQ(window.n1.get(), 1);
    EXPECT_TRUE(window.m1.empty());
    EXPECT_TRUE(window.mm1.empty());
    // The start run has n at 1 with m and mm empty; {1, {}, {}} builds exactly those states.
    expect_run(window, {1, {}, {}});
    // Two ticks after the click still yield two advancing values, 8 then 9.
    EXPECT_EQ(run("t t"), (std::vector<int>{8, 9})) << "the loop keeps running until the mouse moves";
}

TEST_F(Click, ChangesNothingButTheModeAndTheSavedRun) {
    // This setup changes l, spe, XYold (2 + 3 = 5) and the timer interval, so the click below can
    // be seen to leave each of them alone.
    run("t space m2,3");
    const auto interval = window.Timer1.interval();
    run("c");
    EXPECT_EQ(window.l.get(), 7);
    EXPECT_EQ(window.spe.get(), 1);
    EXPECT_EQ(window.XYold.get(), 5.0f);
    EXPECT_EQ(window.Timer1.interval(), interval);
}

struct Between {
    const char* name;
    const char* before;  // brings the run into some state
    const char* between;  // whatever happens in scrub mode
};

class ClickPair : public ActivatedWindow, public testing::WithParamInterface<Between> {};

// Leaving scrub mode puts back exactly the run that entering it found, while
// the loop position keeps what the ticks in between did to it.
TEST_P(ClickPair, RestoresTheRunExactly) {
    const Between& c = GetParam();
    run(c.before);
    const RunState saved = run_of(window);
    run("c");
    run(c.between);
    // Taken before the second click so the check can show that leaving scrub mode keeps the
    // position the in-between ticks reached, while the run itself is restored.
    const auto l_between = window.l;
    run("c");
    EXPECT_EQ(window.nm.get(), 0);
    expect_run(window, saved);
    EXPECT_EQ(window.l.get(), l_between.get());
}

// The last two rows click before any tick, so a key's command is still pending when the run is
// saved.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ClickPair,
    testing::Values(Between{"start_run_nothing_between", "", ""}, Between{"start_run_keys_and_ticks", "", "k- t t k. t"},
                    Between{"forward_run_scrub_steps", "k+ t", "m1,1 t m2,2 t m1,1 t"},
                    Between{"backward_run_key_and_still", "k- t", "k+ t space t"}, Between{"stopped_run_forward", "k. t", "k, t t"},
                    Between{"pending_command_saved_unconsumed", "k+", "t t"},
                    Between{"pending_step_saved_unconsumed", "k/", "m9,9 t"}),
    case_name<Between>);

TEST_F(Click, PendingCommandIsGivenAgainOnLeavingScrubMode) {
    // "+" before the first tick is saved unconsumed, carried out once in scrub
    // mode, and carried out again after the second click.
    EXPECT_EQ(run("k+ c t c t t"), (std::vector<int>{9, 11, 12}));
}

TEST_F(Click, KeyInScrubModeActsButLeavesTheSavedRun) {
    run("c k- t");
    EXPECT_EQ(window.n1.get(), 1);
    EXPECT_TRUE(window.m1.empty());
    EXPECT_EQ(window.m.get(), 1);
    // After leaving scrub mode the run is back to n = 1 with m empty, as saved before the key.
    EXPECT_EQ(run("c t"), (std::vector<int>{6})) << "the saved start run's n=1 and m back to empty run forward again";
}

TEST_F(Click, ModeIsOnlyEverZeroOrOne) {
    // Nine clicks from mode 0 check that the mode alternates 1, 0, 1 and so on and never reaches
    // 2.
    for (int click = 1; click <= 9; ++click) {
        run("c");
        EXPECT_EQ(window.nm.get(), click % 2);
    }
}

}  // namespace
