#include "platform/form.h"

#include "platform/form_widget.h"
#include "platform/run_time.h"
#include "platform/twips.h"
#include "platform/window_loss_watch.h"
#include "platform/x_visual.h"

#include <QEvent>
#include <QScreen>

#include <string>

namespace platform {

namespace {

// Long enough for any window manager to hand over the focus, short enough
// that nobody waits for the first picture.
constexpr int activation_fallback_ms = 300;

// A caption bar with the title only: no system menu, close, minimise or maximise.
constexpr Qt::WindowFlags fixed_window_flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Refused before the window maps: where Qt cannot paint the window it would
// stay black, or show the pictures in colours nobody chose.
void refuse_unpaintable_window(QWidget& window) {
    const std::optional<XVisual> visual = x_visual_of(window);
    if (visual && !qt_can_paint(*visual)) {
        run_time::refuse_to_start("the display gives the window " + std::to_string(visual->depth) + " bits per pixel of " +
                                  std::string(visual_class_name(visual->visual_class)) +
                                  "; the viewer needs true colour of at least " + std::to_string(least_paintable_depth) +
                                  " bits per pixel");
    }
}

}  // namespace

FormWidget::FormWidget(std::function<void()> activate) : activate_(std::move(activate)) {
    activation_fallback_.setSingleShot(true);
    activation_fallback_.setInterval(activation_fallback_ms);
    QObject::connect(&activation_fallback_, &QTimer::timeout, this, [this] { activate_once(); });
}

void FormWidget::request_activation() {
    activateWindow();
    activation_fallback_.start();
}

bool FormWidget::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        activate_once();
    }
    return QWidget::event(event);
}

void FormWidget::centre_on_screen() {
    const QScreen* shown_on = screen();
    if (shown_on == nullptr) {
        return;
    }
    QRect frame(QPoint(0, 0), frameGeometry().size());
    frame.moveCenter(shown_on->availableGeometry().center());
    move(frame.topLeft());
}

// By the time the window is active a window manager has framed it, so the
// frame's size is known and the window can be centred as a whole.
void FormWidget::activate_once() {
    if (activated_) {
        return;
    }
    activated_ = true;
    activation_fallback_.stop();
    centre_on_screen();
    activate_();
}

Form::Form(const FormSettings& settings)
    : widget_(std::make_unique<FormWidget>([this] {
          if (on_activate) {
              on_activate();
          }
      })),
      loss_watch_(std::make_unique<WindowLossWatch>(*widget_)) {
    widget_->setWindowFlags(fixed_window_flags);
    widget_->setWindowTitle(QString::fromLatin1(settings.caption.data(), static_cast<qsizetype>(settings.caption.size())));
    widget_->setFixedSize(twips_to_pixels(settings.client_width_twips), twips_to_pixels(settings.client_height_twips));
}

Form::~Form() = default;

void Form::show() {
    refuse_unpaintable_window(*widget_);
    widget_->centre_on_screen();
    widget_->show();
    widget_->request_activation();
}

}  // namespace platform
