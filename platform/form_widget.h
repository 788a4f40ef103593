#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

namespace platform {

// The Qt window behind a Form.
class FormWidget : public QWidget {
public:
    explicit FormWidget(std::function<void()> activate);

    // Asks for the focus and makes sure Activate comes even where nothing
    // grants it, as on a display without a window manager.
    void request_activation();

    // Places the window, frame included, in the middle of its screen.
    void centre_on_screen();

protected:
    bool event(QEvent* event) override;

private:
    void activate_once();

    std::function<void()> activate_;
    bool activated_ = false;
    QTimer activation_fallback_;
};

}  // namespace platform
