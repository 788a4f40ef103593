/*
 * Builds the window's controls from a description, then routes each control event to its handler
 * through lambdas that capture this, which is why copying is deleted. The frame table is reached
 * only through a range check.
 */
#include "viewer/flyer_window.h"

#include "platform/run_time.h"

#include <string>

Zidade_Dudiz::Zidade_Dudiz(const WindowDescription& description)
    : form(description.window),
      Picture1(form, description.picture_area),
      Timer1(description.timer_interval_ms),
      Image1(description.images) {
    // Connected last, once every control it refers to exists.
    connect_handlers();
}

void Zidade_Dudiz::connect_handlers() {
    form.on_activate = [this] { Form_Activate(); };
    Timer1.on_timer = [this] { Timer1_Timer(); };
    Picture1.on_key_press = [this](std::int16_t& key_ascii) { Picture1_KeyPress(key_ascii); };
    Picture1.on_click = [this] { Picture1_Click(); };
    Picture1.on_dbl_click = [this] { Picture1_DblClick(); };
    Picture1.on_mouse_move = [this](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
        Picture1_MouseMove(button, shift, x, y);
    };
}

void Zidade_Dudiz::show() {
    form.show();
}

// The test is made on the signed value, so a negative index fails here instead of wrapping in the
// cast; 0 to 24 pass.
std::size_t Zidade_Dudiz::checked_frame_index(int index) const {
    if (index < 0 || index >= static_cast<int>(frames.size())) {
        platform::run_time::fail("frame index " + std::to_string(index) + " out of range");
    }
    return static_cast<std::size_t>(index);
}

void Zidade_Dudiz::store_frame(int index, const platform::Picture& picture) {
    frames[checked_frame_index(index)] = picture;
}

const platform::Picture& Zidade_Dudiz::frame(int index) const {
    return frames[checked_frame_index(index)];
}
