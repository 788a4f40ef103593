#include "shown_window.h"

#include <QKeyEvent>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using EndingDeathTest = ShownWindow;

TEST_F(EndingDeathTest, EscTypedEndsTheProgramWithStatusZero) {
    EXPECT_EXIT(QTest::keyClick(&picture_area(), Qt::Key_Escape), testing::ExitedWithCode(0), "");
}

// The Click of the first press runs, then the double-click ends the program.
TEST_F(EndingDeathTest, DoubleClickEndsTheProgramAfterItsClick) {
    window.Picture1.on_click = [this] {
        std::fputs("click\n", stderr);
        window.Picture1_Click();
    };
    EXPECT_EXIT(QTest::mouseDClick(top_level(), Qt::LeftButton, Qt::NoModifier, in_window({200, 200})),
                testing::ExitedWithCode(0), "click\n$");
}

// Ticks already due and a repeated Esc wait behind the first Esc; none of
// them runs once the program has ended.
TEST_F(EndingDeathTest, NothingRunsAfterTheEnd) {
    auto run_to_end = [this] {
        window.Timer1.on_timer = [] { std::fputs("tick\n", stderr); };
        window.Picture1.on_key_press = [this](std::int16_t& code) {
            std::fputs("key\n", stderr);
            window.Picture1_KeyPress(code);
        };
        window.Timer1.set_interval(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (int press = 0; press < 2; ++press) {
            QCoreApplication::postEvent(&picture_area(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b", press > 0));
        }
        QTest::qWait(200);
    };
    EXPECT_EXIT(run_to_end(), testing::ExitedWithCode(0), "key\n$");
}

}  // namespace
