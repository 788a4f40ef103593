#include "platform/picture_box_widget.h"
#include "viewer/flyer_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a user can do in the first moments after the window appears, sent to
// the picture area as Qt events: keys that set commands, Esc, movements, a
// click and a double-click.
void type(QWidget& area, Qt::Key key, const char* text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
    QApplication::sendEvent(&area, &press);
}

void mouse(QWidget& area, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, area.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&area, &event);
}

void click(QWidget& area, QPointF at) {
    mouse(area, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(area, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void early_input(QWidget& area) {
    for (const auto& [key, text] : {std::pair{Qt::Key_Plus, "+"}, {Qt::Key_Minus, "-"}, {Qt::Key_Period, "."},
                                    {Qt::Key_Slash, "/"}, {Qt::Key_Space, " "}, {Qt::Key_Escape, "\x1b"}}) {
        type(area, key, text);
    }
    mouse(area, QEvent::MouseMove, {200, 100}, Qt::NoButton, Qt::NoButton);
    click(area, {210, 110});
    mouse(area, QEvent::MouseMove, {260, 150}, Qt::NoButton, Qt::NoButton);
    click(area, {260, 150});
    mouse(area, QEvent::MouseButtonDblClick, {260, 150}, Qt::LeftButton, Qt::LeftButton);
    mouse(area, QEvent::MouseMove, {100, 50}, Qt::NoButton, Qt::NoButton);
}

// The window as the run time builds it, before Activate: its handlers are
// wrapped so that every call is recorded. Esc and the double-click are only
// recorded, since they would end the test program.
class WindowBeforeActivation : public testing::Test {
protected:
    void SetUp() override {
        window.Picture1.on_key_press = [this](std::int16_t& code) {
            reached.push_back("key " + std::to_string(code));
            if (code != 27) {
                window.Picture1_KeyPress(code);
            }
        };
        window.Picture1.on_click = [this] {
            reached.push_back("click");
            window.Picture1_Click();
        };
        window.Picture1.on_dbl_click = [this] { reached.push_back("dblclick"); };
        window.Picture1.on_mouse_move = [this](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
            reached.push_back("move");
            window.Picture1_MouseMove(button, shift, x, y);
        };
    }

    // The names of the state variables that hold a value.
    std::vector<std::string> written_state() const {
        std::vector<std::string> written;
        const std::pair<const char*, const platform::Int16State*> variables[] = {
            {"k", &window.k},     {"l", &window.l},     {"m", &window.m},       {"mm", &window.mm}, {"n", &window.n},
            {"nn", &window.nn},   {"m1", &window.m1},   {"mm1", &window.mm1},   {"n1", &window.n1}, {"st", &window.st},
            {"ke", &window.ke},   {"ke1", &window.ke1}, {"nm", &window.nm},     {"nmm", &window.nmm},
            {"yyy", &window.yyy}, {"hl", &window.hl},   {"updo", &window.updo}, {"v1", &window.v1}, {"v2", &window.v2},
            {"spe", &window.spe}};
        for (const auto& [name, variable] : variables) {
            if (!variable->empty()) {
                written.emplace_back(name);
            }
        }
        if (!window.XYold.empty()) {
            written.emplace_back("XYold");
        }
        return written;
    }

    QWidget& area() { return window.Picture1.widget(); }

    Zidade_Dudiz window;
    std::vector<std::string> reached;
};

TEST_F(WindowBeforeActivation, InputReachesNoHandlerAndChangesNothing) {
    early_input(area());

    EXPECT_EQ(reached, std::vector<std::string>{});
    EXPECT_EQ(written_state(), std::vector<std::string>{});
    EXPECT_EQ(window.Timer1.interval(), 500);
}

// The same events do reach the handlers once activation has switched input
// on, so the silence above is the switch's doing.
TEST_F(WindowBeforeActivation, TheSameInputReachesTheHandlersAfterActivation) {
    early_input(area());
    window.Form_Activate();
    early_input(area());

    EXPECT_EQ(reached, (std::vector<std::string>{"key 43", "key 45", "key 46", "key 47", "key 32", "key 27", "move", "click", "move",
                                                 "click", "dblclick", "move"}));
    EXPECT_EQ(window.Timer1.interval(), 1) << "a movement in speed mode sets the shortest interval";
}

}  // namespace
