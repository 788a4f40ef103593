#pragma once

#include <cstdint>
#include <optional>

// What the window should hold after each event, worked out from the rule
// tables alone: the tick by its table of run states and pending commands (how
// far it moves and which run state it leaves), not by its seven rules.
struct PlaybackModel {
    using Maybe = std::optional<std::int16_t>;

    std::int16_t l = 0;
    Maybe n, m, mm, n1, m1, mm1, nm, spe;
    std::optional<float> XYold;
    std::int32_t interval_ms = 500;
    int shown = -1;  // index of the picture shown; -1 for none

    // The window right after its Activate handler has run.
    static PlaybackModel activated();

    void tick();
    void key_press(std::int16_t code);
    void click();
    void mouse_move(float x, float y);
};
