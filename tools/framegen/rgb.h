#pragma once

#include <cstdint>

namespace framegen {

// One palette entry: 8 bits per channel.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

}  // namespace framegen
