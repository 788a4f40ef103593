/*
 * Checked conversions and sums that report through run_time::fail, rather than give a wrapped or
 * infinite value, when a result leaves its type's range or a divisor is zero.
 */
#include "platform/arithmetic.h"

#include "platform/run_time.h"

#include <cmath>
#include <limits>

namespace platform {

std::int16_t to_int16(int value) {
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
        run_time::fail("overflow: integer result out of the 16-bit range");
    }
    return static_cast<std::int16_t>(value);
}

std::int16_t remainder16(int dividend, int divisor) {
    if (divisor == 0) {
        run_time::fail("division by zero");
    }
    // The % of C++ keeps the dividend's sign: -7 % 3 is -1 and 7 % -3 is 1.
    return to_int16(dividend % divisor);
}

std::int32_t round_to_int32(double value) {
    // nearbyint follows the current rounding mode, which is to nearest, ties to even.
    const double rounded = std::nearbyint(value);
    // The range is checked after rounding, so 2147483647.4 rounds to 2147483647 and fits, while
    // 2147483647.6 rounds to 2147483648 and fails.
    const bool fits = rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
                      rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (!fits) {  // also catches NaN
        run_time::fail("overflow: value out of the 32-bit integer range");
    }
    return static_cast<std::int32_t>(rounded);
}

float single_sum(float a, float b) {
    const float sum = a + b;
    if (!std::isfinite(sum)) {
        run_time::fail("overflow: single-precision sum out of range");
    }
    return sum;
}

}  // namespace platform
