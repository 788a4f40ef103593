#pragma once

#include "platform/picture.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Form;
class PictureBoxWidget;

// What the window description says of a picture box.
struct PictureBoxSettings {
    int left_twips = 0;
    int top_twips = 0;
    int width_twips = 0;
    int height_twips = 0;
    float scale_width = 0;   // the user scale: x runs from 0 to scale_width across the inner area
    float scale_height = 0;  // and y from 0 to scale_height down it
    bool input_enabled = true;  // off: no event is raised until input is switched on
};

// The events a picture box raises, with their arguments as handlers receive them.
struct PictureBoxEvents {
    std::function<void()> on_click;
    std::function<void()> on_dbl_click;
    std::function<void(std::int16_t& key_ascii)> on_key_press;
    std::function<void(std::int16_t& button, std::int16_t& shift, float& x, float& y)> on_mouse_move;
};

// A picture area: shows its picture unscaled at its top-left corner, takes
// the keyboard focus, and reports clicks, double-clicks, typed characters and
// mouse movements in its own coordinate scale.
class PictureBox : public PictureBoxEvents {
public:
    PictureBox(Form& container, const PictureBoxSettings& settings);
    ~PictureBox();
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;

    // Hands over a reference; the pixels are painted at the display's next frame.
    void set_picture(const Picture& picture);
    const Picture& picture() const;

    // While input is off the area still shows its picture but raises no event.
    void set_input_enabled(bool enabled);
    bool input_enabled() const;

    PictureBoxWidget& widget() const { return *widget_; }

private:
    std::unique_ptr<PictureBoxWidget> widget_;
};

}  // namespace platform
