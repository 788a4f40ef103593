#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class FormWidget;
class WindowLossWatch;

// What the window description says of a top-level window.
struct FormSettings {
    std::string caption;  // single-byte characters
    int client_width_twips = 0;
    int client_height_twips = 0;
};

// A top-level window with a caption and a fixed single border: the user cannot
// resize it, and its caption bar has no control box, no minimise and no
// maximise button. It raises Activate once, when it first becomes active. The
// program ends when another program destroys the window.
class Form {
public:
    explicit Form(const FormSettings& settings);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::function<void()> on_activate;

    // Shows the window centred on the screen.
    void show();

    FormWidget& widget() const { return *widget_; }

private:
    std::unique_ptr<FormWidget> widget_;
    std::unique_ptr<WindowLossWatch> loss_watch_;
};

}  // namespace platform
