#pragma once

#include <cstdint>

// The run time's arithmetic on state values. Where a result does not fit its
// type, or a divisor is zero, the run time reports a failure instead of
// producing a value.
namespace platform {

// Stores an integer result in a 16-bit integer.
std::int16_t to_int16(int value);

// The integer remainder, with the sign of the dividend, as a 16-bit integer.
std::int16_t remainder16(int dividend, int divisor);

// Rounds to the nearest 32-bit integer, a tie going to the even neighbour.
std::int32_t round_to_int32(double value);

// The exact sum rounded once to single precision.
float single_sum(float a, float b);

}  // namespace platform
