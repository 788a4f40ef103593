/*
 * Checks activation and the window description: the start values Form_Activate stores and the
 * still it shows, the order in which ticks walk the frame table, a tick that falls due during
 * activation, a second activation over a used window, and the caption and scale as stored.
 */
#include "activated_window.h"

#include <bit>
#include <chrono>
#include <thread>

namespace {

// The variable's name goes into the failure message, since several are checked in a row.
void expect_empty(const platform::Int16State& variable, const char* name) {
    EXPECT_TRUE(variable.empty()) << name;
}

TEST(Activation, StoresTheStartValuesAndShowsTheOverviewStill) {
    Zidade_Dudiz window;
    EXPECT_TRUE(window.Picture1.picture().empty()) << "no picture before activation";
    EXPECT_FALSE(window.Picture1.input_enabled()) << "no input before activation";
    window.Form_Activate();

    EXPECT_EQ(window.n.get(), 1);
    EXPECT_EQ(window.hl.get(), 0);
    EXPECT_EQ(window.l.get(), 6);
    EXPECT_EQ(window.v1.get(), 23);
    EXPECT_EQ(window.v2.get(), 24);
    expect_empty(window.m, "m");
    expect_empty(window.mm, "mm");
    expect_empty(window.spe, "spe");
    expect_empty(window.nm, "nm");
    expect_empty(window.n1, "n1");
    expect_empty(window.m1, "m1");
    expect_empty(window.mm1, "mm1");
    EXPECT_TRUE(window.XYold.empty());
    // Activation ends on image 0, the overview still.
    EXPECT_EQ(shown_index(window), 0);
    EXPECT_TRUE(window.Picture1.input_enabled());
}

using FrameTable = ActivatedWindow;

// Each tick shows an entry of the frame table; finding it to be the very
// picture an image control holds shows the table shares, never copies.
TEST_F(FrameTable, EveryEntryIsThePictureOfTheImageControlWithItsIndex) {
    std::vector<int> seen;
    // From l = 6 the first tick shows image 8; (index - 1) % 24 + 1 maps 8 to 24 onto themselves
    // and 25 to 31 onto 1 to 7, so 24 ticks show every frame once.
    for (int tick = 0; tick < 24; ++tick) {
        window.Timer1_Timer();
        seen.push_back(shown());
    }
    std::vector<int> expected;
    for (int index = 8; index < 8 + 24; ++index) {
        expected.push_back((index - 1) % 24 + 1);
    }
    EXPECT_EQ(seen, expected);
}

struct NestedTick {
    bool l_was_empty;
    bool input_enabled;
    int shown;
};

// A tick that falls due while the table fills runs nested inside activation
// and finds the playback state still empty.
TEST(Activation, TickDuringLoadingShowsPicture1AndLeavesTheStateEmpty) {
    Zidade_Dudiz window;
    std::vector<NestedTick> nested;
    // The timer's callback is replaced with one that runs the handler and records what it found,
    // so nested ticks can be inspected afterwards.
    window.Timer1.on_timer = [&] {
        window.Timer1_Timer();
        nested.push_back({window.l.empty(), window.Picture1.input_enabled(), shown_index(window)});
    };
    // A 1 ms interval and a 5 ms sleep make the timer due before activation starts.
    window.Timer1.set_interval(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));

    window.Form_Activate();

    // ASSERT, so the loop below cannot pass by having nothing to check.
    ASSERT_FALSE(nested.empty());
    for (const NestedTick& tick : nested) {
        EXPECT_TRUE(tick.l_was_empty);
        EXPECT_FALSE(tick.input_enabled) << "keys and mouse stay out while the table fills";
        EXPECT_EQ(tick.shown, 1);
    }
    EXPECT_EQ(shown_index(window), 0) << "the still is shown when activation ends";
    EXPECT_EQ(window.l.get(), 6);
}

using SecondActivation = ActivatedWindow;

TEST_F(SecondActivation, RestoresStartValuesButLeavesTheRestAlone) {
    // k- then a tick leaves the backward run (n 1, m 1, mm 0); space sets spe to 1; the click
    // saves the run and sets nm to 1; m3,4 in that mode stores XYold = 3 + 4 = 7.
    run("t k- t space c m3,4");
    window.Form_Activate();
    EXPECT_EQ(window.n.get(), 1);
    EXPECT_EQ(window.l.get(), 6);
    EXPECT_EQ(window.m.get(), 1) << "the backward run's flag stays";
    EXPECT_EQ(window.mm.get(), 0);
    EXPECT_EQ(window.spe.get(), 1);
    EXPECT_EQ(window.nm.get(), 1);
    EXPECT_EQ(window.XYold.get(), 7.0f);
    EXPECT_EQ(shown(), 0);
}

TEST(WindowDescription, CaptionIsTheExact135Characters) {
    const std::string caption = standard_description().window.caption;
    // 22 + 36 + 47 + 30 characters make 135, with no blank padding after the last word.
    EXPECT_EQ(caption.size(), 135u);
    EXPECT_EQ(caption, std::string(22, ' ') + "Vorkel Opposed Piston Portable Zazav" + std::string(47, ' ') +
                           "Use: ESC , . /  Mouse SpaceBar");
    EXPECT_NE(caption.back(), ' ');
}

TEST(WindowDescription, ScaleHasTheStoredSinglePrecisionBits) {
    const auto area = standard_description().picture_area;
    // The bits are compared exactly; the greater-than checks also fail if the stored value's bits
    // differ.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(area.scale_width), 0x416F47B1u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(area.scale_height), 0x416ECCD1u);
    EXPECT_GT(area.scale_width, 14.955f);
    EXPECT_GT(area.scale_height, 14.925f);
}

}  // namespace
