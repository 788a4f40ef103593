#pragma once

#include "platform/form_widget.h"
#include "platform/picture_box_widget.h"
#include "platform/picture_data.h"
#include "viewer/flyer_window.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

// Runs the event loop for a while. QTest::qWait sleeps between rounds of
// events, which would hold back a timer with a short interval.
inline void run_event_loop_for(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The program's window shown on the platform and activated by it, as a user
// first sees it.
class ShownWindow : public testing::Test {
protected:
    void SetUp() override {
        window.form.on_activate = [this] {
            ++activations;
            window.Form_Activate();
        };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top_level()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return activations > 0; }, 2000));
    }

    QWindow* top_level() const { return window.form.widget().windowHandle(); }
    QWidget& picture_area() const { return window.Picture1.widget(); }
    // Where a pixel of the picture area lies in the top-level window.
    QPoint in_window(QPoint pixel) const { return picture_area().mapTo(&window.form.widget(), pixel); }

    Zidade_Dudiz window;
    int activations = 0;
};
