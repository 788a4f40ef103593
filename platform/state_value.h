#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// A state variable of a window. It holds nothing until it is first written,
// and an empty one reads as zero in every sum, remainder and comparison; only
// a copy keeps the emptiness itself, so a saved variable can be put back as
// it was.
template <typename T>
class StateValue {
public:
    constexpr StateValue() = default;
    constexpr StateValue(T value) : value_(value) {}

    constexpr bool empty() const { return !value_.has_value(); }
    constexpr T get() const { return value_.value_or(T{}); }
    constexpr operator T() const { return get(); }

private:
    std::optional<T> value_;
};

using Int16State = StateValue<std::int16_t>;
using SingleState = StateValue<float>;

}  // namespace platform
