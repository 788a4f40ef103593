#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

namespace platform {

// Ends the program when another X client destroys its window. Qt carries on
// without the window otherwise: ticking with nothing to show, and with no way
// left for the user to end it.
class WindowLossWatch : public QAbstractNativeEventFilter {
public:
    explicit WindowLossWatch(const QWidget& window);
    ~WindowLossWatch() override;
    WindowLossWatch(const WindowLossWatch&) = delete;
    WindowLossWatch& operator=(const WindowLossWatch&) = delete;

    bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

private:
    const QWidget& window_;
};

}  // namespace platform
