/*
 * Implements the picture box on a QWidget: it paints the held picture or the window colour, turns
 * Qt key and mouse events into the box's events, and limits repaints to the display's frame rate
 * with a timer. set_picture goes through schedule_repaint and the timer's ticks through on_frame,
 * which share changed_since_paint_, while a Click pairs a press with its release through
 * click_pending_.
 */
#include "platform/picture_box_widget.h"

#include "platform/character_code.h"
#include "platform/mouse_state.h"
#include "platform/picture_data.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace platform {

namespace {

constexpr double fallback_refresh_hz = 60.0;

// The period of one display frame in whole milliseconds, truncated: at 60 Hz, 1000 / 60 gives 16;
// a screen reporting 1 Hz or less, or no screen, counts as 60 Hz, and the result is at least 1.
int frame_period_ms(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    const double hz = screen != nullptr && screen->refreshRate() > 1.0 ? screen->refreshRate() : fallback_refresh_hz;
    return std::max(1, static_cast<int>(1000.0 / hz));
}

}  // namespace

PictureBoxWidget::PictureBoxWidget(QWidget* parent, const PictureBoxSettings& settings, PictureBoxEvents& events)
    : QWidget(parent),
      events_(events),
      scale_width_(settings.scale_width),
      scale_height_(settings.scale_height),
      input_enabled_(settings.input_enabled) {
    setGeometry(twips_to_pixels(settings.left_twips), twips_to_pixels(settings.top_twips), twips_to_pixels(settings.width_twips),
                twips_to_pixels(settings.height_twips));
    // Everything visible is painted each time, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    // The interval is fixed from the screen the widget is on when it is built.
    frame_clock_.setInterval(frame_period_ms(*this));
    QObject::connect(&frame_clock_, &QTimer::timeout, this, [this] { on_frame(); });
}

void PictureBoxWidget::set_picture(const Picture& picture) {
    picture_ = picture;
    schedule_repaint();
}

// However often the picture changes, the screen is painted at most once per
// display frame: a tick only hands over a reference.
void PictureBoxWidget::schedule_repaint() {
    // While the clock runs a frame is already due, so the change only marks the next tick to
    // paint.
    if (frame_clock_.isActive()) {
        changed_since_paint_ = true;
        return;
    }
    // With the clock stopped the change paints now and starts the clock to catch later changes.
    update();
    frame_clock_.start();
}

void PictureBoxWidget::on_frame() {
    if (!changed_since_paint_) {
        frame_clock_.stop();
        return;
    }
    changed_since_paint_ = false;
    update();
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (const PictureData* shown = picture_.data()) {
        painter.drawImage(0, 0, shown->screen_image);
        return;
    }
    painter.fillRect(rect(), palette().window());
}

void PictureBoxWidget::keyPressEvent(QKeyEvent* event) {
    const auto code = character_code(event->key(), event->modifiers(), event->text());
    // An ignored key goes on to the parent widget; keys that give no character code are passed on
    // even while input is on.
    if (!input_enabled_ || !code) {
        event->ignore();
        return;
    }
    std::int16_t key_ascii = *code;
    if (events_.on_key_press) {
        events_.on_key_press(key_ascii);
    }
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
    if (input_enabled_ && event->button() == Qt::LeftButton) {
        click_pending_ = true;
    }
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !click_pending_) {
        return;
    }
    click_pending_ = false;
    // The release must fall inside the area for a Click; a release outside still clears the
    // pending press.
    if (input_enabled_ && rect().contains(event->position().toPoint()) && events_.on_click) {
        events_.on_click();
    }
}

void PictureBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!input_enabled_ || event->button() != Qt::LeftButton) {
        return;
    }
    click_pending_ = false;
    if (events_.on_dbl_click) {
        events_.on_dbl_click();
    }
}

void PictureBoxWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!input_enabled_ || !events_.on_mouse_move) {
        return;
    }
    std::int16_t button = button_bits(event->buttons());
    std::int16_t shift = shift_bits(event->modifiers());
    float x = user_x(event->position().x());
    float y = user_y(event->position().y());
    events_.on_mouse_move(button, shift, x, y);
}

// The area is the window's only control that takes the focus, so Tab is a
// character typed on it rather than a move to another control.
bool PictureBoxWidget::focusNextPrevChild(bool) {
    return false;
}

// Maps pixels to the user scale by proportion: with a width of 200 pixels and scale_width 1000,
// pixel 50 gives 250.
float PictureBoxWidget::user_x(double pixel_x) const {
    return static_cast<float>(pixel_x * static_cast<double>(scale_width_) / width());
}

float PictureBoxWidget::user_y(double pixel_y) const {
    return static_cast<float>(pixel_y * static_cast<double>(scale_height_) / height());
}

}  // namespace platform
