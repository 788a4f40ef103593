#include "viewer/flyer_window.h"

#include "platform/arithmetic.h"
#include "platform/run_time.h"

using platform::remainder16;

// Fills the frame table while input is off, so that only ticks run in the
// servicing of events between pictures, then sets the start run at position 6.
void Zidade_Dudiz::Form_Activate() {
    Picture1.set_input_enabled(true);
    store_frame(0, Image1(0).picture());
    Picture1.set_picture(frame(0));
    Picture1.set_input_enabled(false);
    for (std::int16_t i = 1; i <= 24; i = static_cast<std::int16_t>(i + 1)) {
        store_frame(i, Image1(i).picture());
        platform::run_time::service_pending_events();
    }
    Picture1.set_picture(frame(0));
    Picture1.set_input_enabled(true);
    n = 1;
    hl = 0;
    l = 6;
    v1 = 23;
    v2 = 24;
}

// All seven rules, in order, every tick. A step back adds v1 under the
// remainder so that no dividend is ever negative.
void Zidade_Dudiz::Timer1_Timer() {
    if (n == -1) {
        l = remainder16(l + v1, v2);
        mm = 0;
        m = 1;
        n = 1;
    }
    if (n == 3) {
        l = remainder16(l + 1, v2);
        m = 0;
        mm = 1;
        n = 1;
    }
    if (n == -2) {
        l = remainder16(l + v1 + m + mm, v2);
        mm = 0;
        m = 0;
        n = 0;
    }
    if (n == 2) {
        l = remainder16(l + 1 - m - mm, v2);
        mm = 0;
        m = 0;
        n = 0;
    }
    if (n != 0 && m == 0) {
        l = remainder16(l + n, v2);
    }
    if (m == 1) {
        l = remainder16(l + v1, v2);
    }
    if (spe == 0) {
        Picture1.set_picture(frame(1 + l + hl * v2));
    } else {
        Picture1.set_picture(frame(0));
        l = 6;
    }
}
