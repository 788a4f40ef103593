/*
 * Checks the platform arithmetic helpers by value and by death test: a 16-bit remainder that keeps
 * the dividend's sign, narrowing to 16 bits, half-to-even rounding to 32 bits and a float sum
 * rounded once. Every failing input is expected to end the process with status 1 and a message
 * naming division by zero or overflow, not to wrap or return a value.
 */
#include "platform/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

TEST(Arithmetic, RemainderTakesTheSignOfTheDividend) {
    struct Case { int dividend, divisor, remainder; };
    // Traced: -25 = -1 * 24 + -1, so the remainder is negative like the dividend, while Case{7,
    // -24, 7} shows the divisor's sign plays no part.
    for (const Case c : {Case{47, 24, 23}, Case{24, 24, 0}, Case{23, 24, 23}, Case{-1, 24, -1}, Case{-25, 24, -1},
                         Case{7, -24, 7}, Case{2, 2, 0}, Case{1, 2, 1}}) {
        EXPECT_EQ(remainder16(c.dividend, c.divisor), c.remainder) << c.dividend << " mod " << c.divisor;
    }
}

TEST(ArithmeticDeathTest, RemainderByZeroIsReportedNotUndefined) {
    EXPECT_EXIT(remainder16(7, 0), testing::ExitedWithCode(1), "division by zero");
}

TEST(ArithmeticDeathTest, SixteenBitOverflowIsReported) {
    EXPECT_EQ(to_int16(32767), 32767);
    EXPECT_EQ(to_int16(-32768), -32768);
    EXPECT_EXIT(to_int16(32768), testing::ExitedWithCode(1), "overflow");
    EXPECT_EXIT(to_int16(-32769), testing::ExitedWithCode(1), "overflow");
}

TEST(Arithmetic, RoundingGoesHalfToEven) {
    struct Case { double value; std::int32_t rounded; };
    // 1.5 and 2.5 both give 2 and -0.5 gives 0, so ties go to the even neighbour rather than away
    // from zero; the last two rows reach both ends of the int32 range.
    for (const Case c : {Case{1.5, 2}, Case{2.5, 2}, Case{0.5, 0}, Case{-0.5, 0}, Case{-1.5, -2}, Case{1.4999, 1},
                         Case{1.0, 1}, Case{2147483647.0, 2147483647}, Case{-2147483648.0, std::numeric_limits<std::int32_t>::min()}}) {
        EXPECT_EQ(round_to_int32(c.value), c.rounded) << c.value;
    }
}

TEST(ArithmeticDeathTest, RoundingOutsideThe32BitRangeIsAnOverflow) {
    // 2147483647.5 is a tie whose even neighbour is 2147483648, one past the int32 maximum, so it
    // overflows although it lies below the next integer.
    EXPECT_EXIT(round_to_int32(2147483647.5), testing::ExitedWithCode(1), "overflow");
    EXPECT_EXIT(round_to_int32(-2147483649.0), testing::ExitedWithCode(1), "overflow");
    // NaN has no integer value and is reported under the same overflow message.
    EXPECT_EXIT(round_to_int32(std::nan("")), testing::ExitedWithCode(1), "overflow");
}

TEST(Arithmetic, SingleSumRoundsOnceToSinglePrecision) {
    // 16777216 + 1 is exactly between two floats; the tie goes to the even one.
    EXPECT_EQ(single_sum(16777216.0f, 1.0f), 16777216.0f);
    // Above 2^24 floats are 2 apart, so 16777219 lies midway between 16777218 and 16777220 and
    // goes to 16777220, the one with the even last significand bit.
    EXPECT_EQ(single_sum(16777216.0f, 3.0f), 16777220.0f);
    // The expected value is plain float addition, so without overflow the helper must agree with
    // it exactly.
    EXPECT_EQ(single_sum(0.1f, 0.2f), 0.1f + 0.2f);
}

TEST(ArithmeticDeathTest, SingleSumOverflowIsReported) {
    const float huge = std::numeric_limits<float>::max();
    // Two maximum floats sum past the float range, which must end the process rather than yield a
    // value.
    EXPECT_EXIT(single_sum(huge, huge), testing::ExitedWithCode(1), "overflow");
}
