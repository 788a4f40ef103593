/*
 * Tests Picture1_KeyPress, the window's key handler, which takes a character code and sets the run
 * command n and the overview flag spe. The parameterised test sets every related field by hand,
 * calls the handler once in each mode and checks that only n and spe changed. The sequence tests
 * drive ticks through the fixture's run and compare the number each tick yields. Escape ends the
 * process with status 0.
 */
#include "activated_window.h"

#include <optional>

namespace {

struct KeyCase {
    const char* name;
    std::int16_t code;
    // May be empty, to cover the flag's unset state.
    std::optional<std::int16_t> spe_before;
    std::int16_t n_after;  // n is 1 before every case
    std::int16_t spe_after;
};

class KeyCommands : public ActivatedWindow, public testing::WithParamInterface<KeyCase> {};

// Keys act alike in speed and scrub mode and touch nothing but n and spe.
TEST_P(KeyCommands, SetTheCommandAndTheOverviewFlag) {
    const KeyCase& c = GetParam();
    // Each key is tried in both modes, so any dependence on the mode fails.
    for (const int mode : {0, 1}) {
        window.n = 1;
        window.nm = static_cast<std::int16_t>(mode);
        window.l = 11;
        window.m = 0;
        window.mm = 1;
        set_state(window.spe, c.spe_before);
        // Passed as a variable so the check below can see whether the handler changed it.
        std::int16_t code = c.code;

        window.Picture1_KeyPress(code);

        EXPECT_EQ(code, c.code) << "the handler leaves its argument alone";
        EXPECT_EQ(window.n.get(), c.n_after) << "mode " << mode;
        EXPECT_FALSE(window.spe.empty());
        EXPECT_EQ(window.spe.get(), c.spe_after) << "mode " << mode;
        EXPECT_EQ(window.l.get(), 11);
        EXPECT_EQ(window.m.get(), 0);
        EXPECT_EQ(window.mm.get(), 1);
        EXPECT_EQ(window.nm.get(), mode);
        // n1 staying empty shows the key does not save the run the way a click does.
        EXPECT_TRUE(window.n1.empty());
    }
}

constexpr std::optional<std::int16_t> empty = std::nullopt;

// Command keys map to n: '-' to -1, '+' and ',' to 3, '/' to -2, '*' and '.' to 2; each also sets
// spe to 0, even from empty.
INSTANTIATE_TEST_SUITE_P(
    Commands, KeyCommands,
    testing::Values(KeyCase{"minus_runs_backward", '-', 1, -1, 0}, KeyCase{"plus_runs_forward", '+', 1, 3, 0},
                    KeyCase{"comma_runs_forward", ',', empty, 3, 0}, KeyCase{"slash_steps_back", '/', 1, -2, 0},
                    KeyCase{"asterisk_steps_forward", '*', 1, 2, 0}, KeyCase{"period_steps_forward", '.', 0, 2, 0}),
    case_name<KeyCase>);

// Space toggles spe between 1 and 0, an empty flag counting as off; any other code, whatever its
// range, sets it to 0 and leaves n at 1. 43 + 256 shows the whole code is compared, not its low
// byte.
INSTANTIATE_TEST_SUITE_P(
    OverviewFlag, KeyCommands,
    testing::Values(KeyCase{"space_switches_an_empty_flag_on", ' ', empty, 1, 1}, KeyCase{"space_switches_it_off", ' ', 1, 1, 0},
                    KeyCase{"space_switches_a_zero_flag_on", ' ', 0, 1, 1}, KeyCase{"letter_switches_it_off", 'a', 1, 1, 0},
                    KeyCase{"digit_switches_it_off", '7', 1, 1, 0}, KeyCase{"enter_switches_it_off", 13, 1, 1, 0},
                    KeyCase{"ctrl_a_switches_it_off", 1, 1, 1, 0}, KeyCase{"tab_switches_it_off", 9, 1, 1, 0},
                    KeyCase{"code_zero_switches_it_off", 0, 1, 1, 0}, KeyCase{"latin1_switches_it_off", 0xE4, 1, 1, 0},
                    KeyCase{"code_above_latin1_switches_it_off", 0x20AC, 1, 1, 0},
                    KeyCase{"plus_above_one_byte_is_no_command", 43 + 256, 1, 1, 0},
                    KeyCase{"negative_code_switches_it_off", -32768, 1, 1, 0},
                    KeyCase{"largest_code_switches_it_off", 32767, 1, 1, 0},
                    KeyCase{"other_character_leaves_it_off", 'q', empty, 1, 0}),
    case_name<KeyCase>);

using KeySequences = ActivatedWindow;

TEST_F(KeySequences, TwoSpacesBeforeATickLeaveTheFlagAsItWas) {
    // Two spaces switch the still on and off again, so the second tick still advances; from a
    // still, the same pair leaves it still and the ticks yield 0.
    EXPECT_EQ(run("t space space t"), (std::vector<int>{8, 9}));
    EXPECT_EQ(run("space t space space t"), (std::vector<int>{0, 0}));
}

TEST_F(KeySequences, SpaceLeavesAPendingCommandForTheNextTick) {
    EXPECT_EQ(run("k+ space t"), (std::vector<int>{0}));
    EXPECT_EQ(window.mm.get(), 1) << "the run command was carried out under the still";
    EXPECT_EQ(run("space t"), (std::vector<int>{8}));
}

TEST_F(KeySequences, PlusInTheStartRunMovesTwoThenOne) {
    // The first tick shows 9 rather than the 8 a plain first tick shows, then each tick adds one.
    EXPECT_EQ(run("k+ t t t"), (std::vector<int>{9, 10, 11}));
}

TEST_F(KeySequences, SlashDuringAForwardRunStopsInPlace) {
    EXPECT_EQ(run("k+ t k/ t t"), (std::vector<int>{9, 9, 9}));
}

TEST_F(KeySequences, CommandKeyEndsTheStillAndActs) {
    EXPECT_EQ(run("t space t k- t t"), (std::vector<int>{8, 0, 5, 4}));
}

TEST_F(KeySequences, SameKeyTwiceDoesNotAddUp) {
    // The second '.' sets the same command instead of adding to it, so the ticks show what one '.'
    // gives.
    EXPECT_EQ(run("k. k. t t"), (std::vector<int>{8, 8}));
}

using KeyEndsTheProgram = ActivatedWindow;

TEST_F(KeyEndsTheProgram, EscEndsWithStatusZeroInAnyState) {
    // The death test exits only in its child process, so these states pile up in this window from
    // one iteration to the next.
    for (const char* state : {"t", "t k- t", "t space t", "t k. t", "c m1,1"}) {
        run(state);
        std::int16_t escape = 27;
        EXPECT_EXIT(window.Picture1_KeyPress(escape), testing::ExitedWithCode(0), "") << state;
    }
}

}  // namespace
