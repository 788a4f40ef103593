/*
 * Tests Picture1_MouseMove, which in speed mode sets the timer interval from the position and in
 * scrub mode sets a step command from whether x + y rose or fell against the sum kept in XYold;
 * both modes store the new sum there. Tables check each mode in isolation, a death test checks
 * interval overflow, and the sequence tests run scripted clicks, moves and ticks through the
 * fixture and compare the number each tick yields.
 */
#include "activated_window.h"

#include <bit>
#include <optional>

namespace {

// Button and shift are fixed; the tests vary only the position.
void move(Zidade_Dudiz& window, float x, float y) {
    std::int16_t button = 1;
    std::int16_t shift = 3;
    window.Picture1_MouseMove(button, shift, x, y);
}

struct SpeedCase {
    const char* name;
    float x, y;
    std::int32_t interval;
};

class SpeedMode : public ActivatedWindow, public testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedMode, SetsTheIntervalFromThePositionAndLeavesTheCommand) {
    const SpeedCase& c = GetParam();
    // Set so the check can show that speed mode leaves the command alone.
    window.n = 3;
    move(window, c.x, c.y);
    EXPECT_EQ(window.Timer1.interval(), c.interval);
    EXPECT_EQ(window.n.get(), 3);
    EXPECT_EQ(window.XYold.get(), c.x + c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SpeedMode,
    testing::Values(SpeedCase{"top_left_corner", 0.0f, 0.0f, 1}, SpeedCase{"middle_of_the_window", 7.3f, 4.4f, 1},
                    SpeedCase{"lower_right_visible", 14.7f, 8.9f, 1},
                    SpeedCase{"inner_lower_right_edge", std::bit_cast<float>(0x416F47B1u), std::bit_cast<float>(0x416ECCD1u), 1},
                    SpeedCase{"tie_one_and_a_half_goes_to_2", 250.0f, 1.0f, 2}, SpeedCase{"tie_two_and_a_half_goes_to_2", 750.0f, 1.0f, 2},
                    SpeedCase{"tie_one_half_goes_to_0", -250.0f, 1.0f, 0}, SpeedCase{"just_below_a_half_gives_1", 249.0f, 1.0f, 1},
                    SpeedCase{"far_outside_gives_a_negative_interval", -400.0f, 600.0f, -479},
                    SpeedCase{"far_right_and_down", 480.0f, 630.0f, 606}),
    case_name<SpeedCase>);

using SpeedModeDeathTest = ActivatedWindow;

TEST_F(SpeedModeDeathTest, IntervalOutsideThe32BitRangeIsAnOverflowFailure) {
    // A position this large gives an interval beyond int32, which must end the process with the
    // overflow message rather than wrap.
    EXPECT_EXIT(move(window, 3.0e6f, 1.0e6f), testing::ExitedWithCode(1), "overflow");
}

struct ScrubCase {
    const char* name;
    std::optional<float> xy_old;
    float x, y;
    std::int16_t n;
};

class ScrubMode : public ActivatedWindow, public testing::WithParamInterface<ScrubCase> {};

TEST_P(ScrubMode, StepsByTheDirectionOfTheSum) {
    const ScrubCase& c = GetParam();
    window.nm = 1;
    window.n = 3;
    // An empty xy_old leaves XYold empty, covering a comparison with no earlier sum.
    window.XYold = c.xy_old ? platform::SingleState(*c.xy_old) : platform::SingleState();
    move(window, c.x, c.y);
    EXPECT_EQ(window.n.get(), c.n);
    EXPECT_EQ(window.XYold.get(), c.x + c.y);
    // 500 is the fixture's interval when no speed-mode move has happened.
    EXPECT_EQ(window.Timer1.interval(), 500) << "scrub mode leaves the interval alone";
}

// A sum greater than or equal to the old one steps forward (n = 2), a smaller one back (n = -2);
// an empty old sum acts as zero, so 0 steps forward and -0.25 back.
INSTANTIATE_TEST_SUITE_P(
    Movements, ScrubMode,
    testing::Values(ScrubCase{"right_steps_forward", 5.0f, 3.0f, 2.5f, 2}, ScrubCase{"down_steps_forward", 5.0f, 2.0f, 3.5f, 2},
                    ScrubCase{"left_steps_back", 5.0f, 2.0f, 2.5f, -2}, ScrubCase{"equal_sum_steps_forward", 5.0f, 1.0f, 4.0f, 2},
                    ScrubCase{"empty_old_sum_and_zero_steps_forward", std::nullopt, 0.0f, 0.0f, 2},
                    ScrubCase{"empty_old_sum_and_negative_steps_back", std::nullopt, -0.5f, 0.25f, -2},
                    // 0.1f + 0.2f rounds to a float just above 0.3f, so this is a step forward.
                    ScrubCase{"sum_rounded_once_to_single", 0.3f, 0.1f, 0.2f, 2}),
    case_name<ScrubCase>);

using MouseSequences = ActivatedWindow;

TEST_F(MouseSequences, FirstScrubMovementStopsAForwardRunInPlace) {
    // The first scrub move holds the forward run at 9; later moves step it up or down by one per
    // tick as the sum rises or falls.
    EXPECT_EQ(run("k+ t c m1,1 t t m2,2 t m1,1 t"), (std::vector<int>{9, 9, 9, 10, 9}));
}

TEST_F(MouseSequences, FirstScrubMovementStepsTheStartRunOnceThenHolds) {
    EXPECT_EQ(run("c m1,1 t t"), (std::vector<int>{8, 8}));
}

TEST_F(MouseSequences, OnlyTheLastMovementBeforeATickCounts) {
    // Each move overwrites the command, so only the last counts: in the second run m4,4 gives 8,
    // below m8,8's 16, and steps back.
    EXPECT_EQ(run("c m5,5 m4,4 m6,6 t"), (std::vector<int>{8}));
    EXPECT_EQ(run("m7,7 m8,8 m4,4 t"), (std::vector<int>{7}));
}

TEST_F(MouseSequences, FirstScrubMovementIsComparedWithTheLastSpeedModeSum) {
    // The sum 8 is below the 10 stored by m5,5 in speed mode, so the first scrub tick steps back.
    EXPECT_EQ(run("m5,5 c m4,4 t"), (std::vector<int>{6}));
    EXPECT_EQ(window.Timer1.interval(), 1) << "set by the speed-mode movement, kept through the click and scrubbing";
}

TEST_F(MouseSequences, PendingKeyCommandIsReplacedByAScrubStep) {
    // The scrub move's command overwrites the '-' still pending from the key.
    EXPECT_EQ(run("c k- m1,1 t"), (std::vector<int>{8}));
}

TEST_F(MouseSequences, ScrubMovementsActUnderTheOverviewStill) {
    run("space c m1,1");
    // The move still sets n to 2 while the overview still is on.
    EXPECT_EQ(window.n.get(), 2);
}

TEST_F(MouseSequences, ReturnToSpeedModeKeepsTheIntervalUntilTheNextMovement) {
    run("c m1,1 c");
    EXPECT_EQ(window.Timer1.interval(), 500);
    run("m1,1");
    EXPECT_EQ(window.Timer1.interval(), 1);
}

}  // namespace
