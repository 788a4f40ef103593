/*
 * Checks the shown and activated window as a user first sees it: its caption, fixed 1000 x 460
 * size without caption-bar buttons, its place on the screen, the picture area and its focus, and
 * the still shown on activation. It also checks an unscaled paint after one tick and how Timer1
 * keeps its interval. Every test builds on ShownWindow, so each starts after Form_Activate has run
 * exactly once through on_activate.
 */
#include "shown_window.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

using Window = ShownWindow;

TEST_F(Window, HasItsCaptionFixedSizeAndNoCaptionBarButtons) {
    const QWidget& form = window.form.widget();
    EXPECT_EQ(form.windowTitle().toStdString(), standard_description().window.caption);
    EXPECT_EQ(form.size(), QSize(1000, 460));
    // Equal minimum and maximum sizes are what fix the size.
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the user cannot resize it";
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(Window, IsCentredOnTheScreen) {
    const QRectF screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRectF client = window.form.widget().geometry();
    // Some platforms add a frame and shift the client area inside it.
    const double frame_margin = (window.form.widget().frameGeometry().width() - client.width()) / 2;
    EXPECT_NEAR(client.center().x(), screen.center().x(), 1.0 + frame_margin);
    EXPECT_NEAR(client.center().y(), screen.center().y(), 1.0 + frame_margin);
}

TEST_F(Window, PictureAreaCoversTheClientAreaAndHoldsTheFocus) {
    // 1017 x 769 is larger than the 1000 x 460 form, so the area reaches past the client area's
    // right and bottom edges.
    EXPECT_EQ(picture_area().geometry(), QRect(0, 0, 1017, 769));
    EXPECT_EQ(QApplication::focusWidget(), &picture_area());
}

TEST_F(Window, ActivationShowsTheOverviewStillAndRunsOnce) {
    EXPECT_EQ(window.l.get(), 6);
    EXPECT_EQ(window.Picture1.picture(), window.Image1(0).picture());

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.form.widget().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top_level()));
    // activations counts on_activate calls; it stays at 1 after the focus leaves the window and
    // comes back.
    EXPECT_EQ(activations, 1) << "returning to the window does not fill the table again";
}

TEST_F(Window, PaintsThePictureUnscaledAtTheTopLeft) {
    // After one tick the area is expected to show Image1(8); the short event loop lets the repaint
    // happen before the grab.
    window.Timer1_Timer();
    run_event_loop_for(50);
    const QImage painted = picture_area().grab(QRect(0, 0, 1000, 460)).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& frame8 = window.Image1(8).picture().data()->screen_image;
    // Only the visible 1000 x 460 corner is compared, pixel for pixel, which is what unscaled
    // means.
    EXPECT_EQ(painted, frame8.copy(0, 0, 1000, 460));
}

TEST_F(Window, TimerTicksEvery500Milliseconds) {
    int ticks = 0;
    window.Timer1.on_timer = [&] { ++ticks; };
    // A new interval starts the grid afresh, so the wait below begins on it.
    window.Timer1.set_interval(1);
    window.Timer1.set_interval(500);
    run_event_loop_for(1150);
    EXPECT_EQ(ticks, 2);
}

// An interval of 0 or below runs the timer at its shortest interval: it
// neither stops for good nor spins.
TEST_F(Window, TimerRunsAtOneMillisecondForIntervalsOfZeroOrBelow) {
    for (const std::int32_t interval : {0, -479}) {
        int ticks = 0;
        window.Timer1.on_timer = [&] { ++ticks; };
        window.Timer1.set_interval(interval);
        // interval() returns the value as set, even 0 or -479, while the timer actually runs every
        // millisecond.
        EXPECT_EQ(window.Timer1.interval(), interval);
        QElapsedTimer elapsed;
        elapsed.start();
        run_event_loop_for(100);
        // At least 10 ticks in 100 ms shows it did not stop, and at most one tick per elapsed
        // millisecond plus one shows it does not spin.
        EXPECT_GE(ticks, 10) << "interval " << interval;
        EXPECT_LE(ticks, elapsed.elapsed() + 1) << "interval " << interval;
        // Restores 500 ms before the next interval is tried.
        window.Timer1.set_interval(500);
    }
}

}  // namespace
