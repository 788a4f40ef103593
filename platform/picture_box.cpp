/*
 * Forwards each call to the PictureBoxWidget it owns; the widget is made a child of the form's
 * widget and calls the handlers set on this PictureBox, which it holds as its events.
 */
#include "platform/picture_box.h"

#include "platform/form.h"
#include "platform/form_widget.h"
#include "platform/picture_box_widget.h"

namespace platform {

PictureBox::PictureBox(Form& container, const PictureBoxSettings& settings)
    : widget_(std::make_unique<PictureBoxWidget>(&container.widget(), settings, *this)) {}

PictureBox::~PictureBox() = default;

void PictureBox::set_picture(const Picture& picture) {
    widget_->set_picture(picture);
}

const Picture& PictureBox::picture() const {
    return widget_->picture();
}

void PictureBox::set_input_enabled(bool enabled) {
    widget_->set_input_enabled(enabled);
}

bool PictureBox::input_enabled() const {
    return widget_->input_enabled();
}

}  // namespace platform
