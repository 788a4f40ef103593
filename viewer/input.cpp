#include "viewer/flyer_window.h"

#include "platform/arithmetic.h"
#include "platform/run_time.h"

using platform::remainder16;

namespace {

// A typed character compared with a one-character key text. Comparing codes
// keeps every 16-bit code harmless, whatever character it stands for.
bool typed(std::int16_t key_ascii, char key_text) {
    return key_ascii == static_cast<unsigned char>(key_text);
}

constexpr std::int16_t escape = 27;

}  // namespace

// Esc ends the program before any other rule is looked at; each later test is
// made whatever the earlier ones found.
void Zidade_Dudiz::Picture1_KeyPress(std::int16_t& KeyAscii) {
    if (KeyAscii == escape) {
        platform::run_time::end_program();
    }
    if (typed(KeyAscii, '-')) {
        n = -1;
        spe = 0;
    }
    if (typed(KeyAscii, '+') || typed(KeyAscii, ',')) {
        n = 3;
        spe = 0;
    }
    if (typed(KeyAscii, '/')) {
        n = -2;
        spe = 0;
    }
    if (typed(KeyAscii, '*') || typed(KeyAscii, '.')) {
        n = 2;
        spe = 0;
    }
    if (typed(KeyAscii, ' ')) {
        spe = remainder16(spe + 1, 2);
    } else {
        spe = 0;
    }
}

void Zidade_Dudiz::Picture1_DblClick() {
    platform::run_time::end_program();
}

// Entering scrub mode saves the run as it stands; leaving it puts that run
// back, whatever happened to it in between.
void Zidade_Dudiz::Picture1_Click() {
    if (nm == 0) {
        n1 = n;
        mm1 = mm;
        m1 = m;
    }
    nm = remainder16(nm + 1, 2);
    if (nm == 0) {
        n = n1;
        mm = mm1;
        m = m1;
    }
}

// Speed mode sets the tick interval from the position; scrub mode turns the
// direction of the movement into a single step. Both remember the sum x + y.
void Zidade_Dudiz::Picture1_MouseMove(std::int16_t&, std::int16_t&, float& X, float& Y) {
    if (nm == 0) {
        Timer1.set_interval(platform::round_to_int32(static_cast<double>(X) * static_cast<double>(Y) / 500.0 + 1.0));
    } else if (platform::single_sum(X, Y) < XYold) {
        n = -2;
    } else {
        n = 2;
    }
    XYold = platform::single_sum(X, Y);
}
