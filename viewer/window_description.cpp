#include "viewer/window_description.h"

#include <bit>
#include <string>

namespace {

constexpr int frame_count = 25;

// 22 blanks, the title, 47 blanks, then the hint with nothing after it.
std::string caption() {
    return std::string(22, ' ') + "Vorkel Opposed Piston Portable Zazav" + std::string(47, ' ') +
           "Use: ESC , . /  Mouse SpaceBar";
}

std::vector<std::string> frame_sources() {
    std::vector<std::string> sources;
    for (int index = 0; index < frame_count; ++index) {
        sources.push_back(":/frames/" + std::to_string(index) + ".bmp");
    }
    return sources;
}

}  // namespace

WindowDescription standard_description() {
    WindowDescription description;
    description.window = {caption(), 15000, 6900};
    // The scale is stored as these exact single-precision values, a few units
    // in the last place above 14.955 and 14.925.
    // Input stays off until activation switches it on: a command taken in
    // before the start values are set would make a tick divide by the empty
    // loop length.
    description.picture_area = {0, 0, 15255, 11535, std::bit_cast<float>(0x416F47B1u), std::bit_cast<float>(0x416ECCD1u), false};
    description.timer_interval_ms = 500;
    description.images = {15000, 7500, frame_sources()};
    return description;
}
