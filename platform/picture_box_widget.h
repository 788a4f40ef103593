#pragma once

#include "platform/picture.h"
#include "platform/picture_box.h"

#include <QTimer>
#include <QWidget>

namespace platform {

// The Qt widget behind a PictureBox.
class PictureBoxWidget : public QWidget {
public:
    PictureBoxWidget(QWidget* parent, const PictureBoxSettings& settings, PictureBoxEvents& events);

    void set_picture(const Picture& picture);
    const Picture& picture() const { return picture_; }

    bool input_enabled() const { return input_enabled_; }
    void set_input_enabled(bool enabled) { input_enabled_ = enabled; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void schedule_repaint();
    void on_frame();

    float user_x(double pixel_x) const;
    float user_y(double pixel_y) const;

    PictureBoxEvents& events_;
    float scale_width_;
    float scale_height_;
    Picture picture_;
    bool input_enabled_;
    // Set by the press that starts a click; a double-click's second press
    // clears it, so its release raises no second Click.
    bool click_pending_ = false;

    // Runs while the picture keeps changing: the first change paints at once,
    // later ones wait for the next frame, and a frame with no change stops it.
    QTimer frame_clock_;
    bool changed_since_paint_ = false;
};

}  // namespace platform
