#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <variant>

// One event the window handles without ending the program.
struct Tick {};
struct KeyPress {
    std::int16_t code;
};
struct Click {};
struct MouseMove {
    std::int16_t button;
    std::int16_t shift;
    float x;
    float y;
};
using HandlerEvent = std::variant<Tick, KeyPress, Click, MouseMove>;

std::string describe(const HandlerEvent& event);

// Draws events the way a user and the run time could deliver them: ticks,
// every character code but Esc's (the command keys and space more often),
// single clicks, and movements at any position an X server can report.
class EventSource {
public:
    explicit EventSource(std::uint64_t seed) : random_(seed) {}
    HandlerEvent next();

private:
    KeyPress key_press();
    MouseMove mouse_move();
    double pixel(int visible_extent, int area_extent);
    std::int16_t any_int16();

    std::mt19937_64 random_;
};
