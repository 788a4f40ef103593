#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdint>

namespace bench {

// Counts the paint events a widget receives, leaving them to the widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }

    std::int64_t paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints_;
        }
        return false;
    }

private:
    std::int64_t paints_ = 0;
};

}  // namespace bench
