#include "handler_event.h"

#include <array>
#include <bit>
#include <cstdio>
#include <limits>

namespace {

template <class... Kinds>
struct Overloaded : Kinds... {
    using Kinds::operator()...;
};

constexpr std::int16_t escape = 27;
constexpr std::array<std::int16_t, 7> command_keys{'-', '+', ',', '/', '*', '.', ' '};

// Codes that share their low byte with a command key, or lie at the ends of the range.
constexpr std::array<std::int16_t, 12> near_misses{'-' + 256, '+' - 256, ',' + 0x7F00, '/' - 0x7F00, '*' + 512, '.' - 512,
                                                     ' ' + 256, escape + 256, escape - 256, 0, -1,
                                                     std::numeric_limits<std::int16_t>::min()};

// The picture area's user scale, as the window description stores it, over 1017 x 769 pixels.
const float scale_width = std::bit_cast<float>(0x416F47B1u);
const float scale_height = std::bit_cast<float>(0x416ECCD1u);
constexpr int area_width_px = 1017;
constexpr int area_height_px = 769;
constexpr int visible_width_px = 1000;
constexpr int visible_height_px = 460;

// Positions whose product x * y lands on a rounding tie of the interval:
// 1.5 -> 2, 2.5 -> 2 and 0.5 -> 0.
constexpr std::array<std::array<float, 2>, 3> interval_ties{{{10.0f, 25.0f}, {30.0f, 25.0f}, {-10.0f, 25.0f}}};

template <typename Value, std::size_t size>
const Value& pick(std::mt19937_64& random, const std::array<Value, size>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, size - 1)(random)];
}

// A pixel position in the picture area's user scale, as the run time reports it.
float user_x(double pixel_x) {
    return static_cast<float>(pixel_x * static_cast<double>(scale_width) / area_width_px);
}

float user_y(double pixel_y) {
    return static_cast<float>(pixel_y * static_cast<double>(scale_height) / area_height_px);
}

}  // namespace

std::string describe(const HandlerEvent& event) {
    return std::visit(Overloaded{
                          [](const Tick&) { return std::string("tick"); },
                          [](const KeyPress& key) { return "key press " + std::to_string(key.code); },
                          [](const Click&) { return std::string("click"); },
                          [](const MouseMove& move) {
                              char text[96];
                              std::snprintf(text, sizeof text, "mouse move x=%.9g y=%.9g (button %d, shift %d)",
                                            static_cast<double>(move.x), static_cast<double>(move.y), move.button, move.shift);
                              return std::string(text);
                          },
                      },
                      event);
}

HandlerEvent EventSource::next() {
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < 35) {
        return Tick{};
    }
    if (roll < 70) {
        return key_press();
    }
    if (roll < 75) {
        return Click{};
    }
    return mouse_move();
}

KeyPress EventSource::key_press() {
    const int roll = std::uniform_int_distribution<int>(0, 9)(random_);
    if (roll < 5) {
        return {pick(random_, command_keys)};
    }
    if (roll < 6) {
        return {pick(random_, near_misses)};
    }
    std::int16_t code = escape;
    while (code == escape) {
        code = any_int16();
    }
    return {code};
}

MouseMove EventSource::mouse_move() {
    MouseMove move{};
    move.button = any_int16();
    move.shift = any_int16();
    if (std::uniform_int_distribution<int>(0, 19)(random_) == 0) {
        const auto& tie = pick(random_, interval_ties);
        move.x = tie[0];
        move.y = tie[1];
        return move;
    }
    move.x = user_x(pixel(visible_width_px, area_width_px));
    move.y = user_y(pixel(visible_height_px, area_height_px));
    return move;
}

// A pixel coordinate along one axis: mostly over the visible part (fractional
// too, as high-resolution pointers report), sometimes an edge of the visible
// part or of the area, sometimes anywhere an X server can place the pointer.
double EventSource::pixel(int visible_extent, int area_extent) {
    const int roll = std::uniform_int_distribution<int>(0, 9)(random_);
    if (roll < 6) {
        return std::uniform_real_distribution<double>(0.0, visible_extent)(random_);
    }
    if (roll < 8) {
        const std::array<double, 8> edges{0.0, -0.0, -1.0, 1.0, visible_extent - 1.0, double(visible_extent), double(area_extent),
                                          area_extent - 1.0};
        return pick(random_, edges);
    }
    if (roll < 9) {
        return std::uniform_int_distribution<int>(0, 1)(random_) == 0 ? -32768.0 : 32767.0;
    }
    return any_int16();
}

std::int16_t EventSource::any_int16() {
    return static_cast<std::int16_t>(std::uniform_int_distribution<int>(-32768, 32767)(random_));
}
