#include "window_costs.h"

#include "platform/picture_box_widget.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

struct TickCase {
    const char* name;
    std::int16_t pending;  // the command waiting in n when the tick runs
    std::int16_t overview;  // spe
};

// n = 1 is the start run that activation leaves: no command to consume.
constexpr std::array tick_cases{
    TickCase{"running", 1, 0},       TickCase{"run back", -1, 0},   TickCase{"run forward", 3, 0},
    TickCase{"step back", -2, 0},    TickCase{"step forward", 2, 0}, TickCase{"overview still", 1, 1},
};

struct KeyCase {
    const char* name;
    char key;
};

constexpr std::array key_cases{KeyCase{"run forward '+'", '+'}, KeyCase{"overview ' '", ' '}, KeyCase{"other 'x'", 'x'}};

struct MouseCase {
    const char* name;
    std::int16_t mode;  // nm: 0 speed, 1 scrub
};

constexpr std::array mouse_cases{MouseCase{"speed mode", 0}, MouseCase{"scrub mode", 1}};

void register_ticks(Zidade_Dudiz& window) {
    for (const TickCase& c : tick_cases) {
        benchmark::RegisterBenchmark((std::string("tick/") + c.name).c_str(), [&window, c](benchmark::State& state) {
            window.spe = c.overview;
            for (auto _ : state) {
                window.n = c.pending;
                window.Timer1_Timer();
            }
        });
    }
}

void register_key_presses(Zidade_Dudiz& window) {
    for (const KeyCase& c : key_cases) {
        benchmark::RegisterBenchmark((std::string("key press/") + c.name).c_str(), [&window, c](benchmark::State& state) {
            for (auto _ : state) {
                std::int16_t code = static_cast<unsigned char>(c.key);
                window.Picture1_KeyPress(code);
            }
        });
    }
}

// Movements go back and forth between two points, so that scrub mode steps
// both ways.
void register_mouse_moves(Zidade_Dudiz& window) {
    for (const MouseCase& c : mouse_cases) {
        benchmark::RegisterBenchmark((std::string("mouse move/") + c.name).c_str(), [&window, c](benchmark::State& state) {
            window.nm = c.mode;
            std::int16_t button = 0;
            std::int16_t shift = 0;
            float x = 3.5F;
            float y = 2.25F;
            for (auto _ : state) {
                x = 7.0F - x;
                window.Picture1_MouseMove(button, shift, x, y);
            }
        });
    }
}

// Paints the picture area and hands the result to the display, as a repaint
// at the display's frame rate does.
void register_repaint(Zidade_Dudiz& window) {
    benchmark::RegisterBenchmark("repaint of the picture area", [&window](benchmark::State& state) {
        QWidget& area = window.Picture1.widget();
        for (auto _ : state) {
            area.repaint();
        }
    });
}

}  // namespace

void register_window_costs(Zidade_Dudiz& window) {
    register_ticks(window);
    register_key_presses(window);
    register_mouse_moves(window);
    register_repaint(window);
}
