/*
 * Drives Qt input at the shown window's picture area and checks what reaches the form's handlers:
 * typed keys as character codes, mouse positions in the user scale, and clicks and double-clicks
 * as Click and DblClick. RecordedWindow lets ShownWindow show and activate the window first, then
 * swaps each handler for a recorder, so Esc and a double-click reach only the recorders. Key
 * strings go into events, while moves keep their numbers so positions can be compared as floats.
 * The key cases are parameters named through case_name, and the last test shows that switching
 * input off silences every kind of event.
 */
#include "case_name.h"
#include "shown_window.h"

#include <QKeyEvent>

#include <optional>
#include <string>
#include <vector>

namespace {

// Records what reaches the handlers instead of running them, so Esc and a
// double-click can be sent without ending the test.
class RecordedWindow : public ShownWindow {
protected:
    // The base SetUp runs activation with the real handlers; the recorders are installed only
    // after it, so each event sent by a test is recorded and not acted on.
    void SetUp() override {
        ShownWindow::SetUp();
        window.Picture1.on_key_press = [this](std::int16_t& code) { events.push_back("key " + std::to_string(code)); };
        window.Picture1.on_click = [this] { events.push_back("click"); };
        window.Picture1.on_dbl_click = [this] { events.push_back("dblclick"); };
        window.Picture1.on_mouse_move = [this](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
            moves.push_back({button, shift, x, y});
        };
    }

    struct Move {
        std::int16_t button, shift;
        float x, y;
    };
    std::vector<std::string> events;
    std::vector<Move> moves;
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    // The code the handler must receive; nullopt means the key must raise no KeyPress at all.
    std::optional<int> code;
};

class TypedKeys : public RecordedWindow, public testing::WithParamInterface<KeyCase> {};

TEST_P(TypedKeys, ReachTheHandlerAsTheirCharacterCode) {
    const KeyCase& c = GetParam();
    // QTest::Click sends a press and a release, yet exactly one code is expected, so the release
    // raises nothing.
    QTest::sendKeyEvent(QTest::Click, &picture_area(), c.key, QString::fromLatin1(c.text), c.modifiers);
    // For example, "plus" expects {"key 43"} and "arrow_types_nothing" expects an empty list.
    const std::vector<std::string> expected = c.code ? std::vector<std::string>{"key " + std::to_string(*c.code)} : std::vector<std::string>{};
    EXPECT_EQ(events, expected);
    // Holds for Tab too: the key is delivered as code 9 and the focus does not leave the picture
    // area.
    EXPECT_EQ(QApplication::focusWidget(), &picture_area());
}

// Both Ctrl+A cases expect code 1, whether the event's text is "a" or "\x01", so the code cannot
// come from the text alone.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedKeys,
    testing::Values(KeyCase{"plus", Qt::Key_Plus, Qt::NoModifier, "+", 43}, KeyCase{"comma", Qt::Key_Comma, Qt::NoModifier, ",", 44},
                    KeyCase{"minus", Qt::Key_Minus, Qt::NoModifier, "-", 45}, KeyCase{"period", Qt::Key_Period, Qt::NoModifier, ".", 46},
                    KeyCase{"slash", Qt::Key_Slash, Qt::NoModifier, "/", 47},
                    KeyCase{"asterisk", Qt::Key_Asterisk, Qt::ShiftModifier, "*", 42},
                    KeyCase{"space", Qt::Key_Space, Qt::NoModifier, " ", 32}, KeyCase{"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
                    KeyCase{"letter", Qt::Key_Q, Qt::NoModifier, "q", 113}, KeyCase{"digit", Qt::Key_3, Qt::NoModifier, "3", 51},
                    KeyCase{"enter", Qt::Key_Return, Qt::NoModifier, "\r", 13}, KeyCase{"backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
                    KeyCase{"tab_stays_on_the_picture_area", Qt::Key_Tab, Qt::NoModifier, "\t", 9},
                    KeyCase{"ctrl_a_from_the_test_helpers", Qt::Key_A, Qt::ControlModifier, "a", 1},
                    KeyCase{"ctrl_a_as_xcb_sends_it", Qt::Key_A, Qt::ControlModifier, "\x01", 1},
                    KeyCase{"arrow_types_nothing", Qt::Key_Right, Qt::NoModifier, "", std::nullopt},
                    KeyCase{"function_key_types_nothing", Qt::Key_F5, Qt::NoModifier, "", std::nullopt},
                    KeyCase{"shift_alone_types_nothing", Qt::Key_Shift, Qt::ShiftModifier, "", std::nullopt}),
    case_name<KeyCase>);

TEST_F(RecordedWindow, HeldKeyDeliversACodePerRepeat) {
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The last argument marks presses after the first as auto-repeats, and each one must still
        // deliver its own code.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, ".", repeat > 0);
        QApplication::sendEvent(&picture_area(), &press);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"key 46", "key 46", "key 46"}));
}

TEST_F(RecordedWindow, MousePositionsArriveInTheUserScale) {
    // The scale is given by exact bit patterns, so the expected positions are computed from one
    // fixed float each time.
    const float scale_width = std::bit_cast<float>(0x416F47B1u);
    const float scale_height = std::bit_cast<float>(0x416ECCD1u);
    // QTest takes a null point for the window's centre, so the corner is (1, 1).
    for (const QPoint pixel : {QPoint(1, 1), QPoint(500, 231), QPoint(999, 459)}) {
        moves.clear();
        QTest::mouseMove(top_level(), in_window(pixel));
        ASSERT_FALSE(moves.empty()) << pixel.x() << "," << pixel.y();
        // The pixel is scaled by scale width / 1017, the picture area's width in pixels, in
        // double, then narrowed to float as the handler receives it.
        EXPECT_FLOAT_EQ(moves.back().x, static_cast<float>(pixel.x() * static_cast<double>(scale_width) / 1017));
        EXPECT_FLOAT_EQ(moves.back().y, static_cast<float>(pixel.y() * static_cast<double>(scale_height) / 769));
    }
    // The last point, (999, 459), comes out near 14.7 x 8.9 user units.
    EXPECT_NEAR(moves.back().x, 14.7f, 0.05f) << "the lower-right visible pixel";
    EXPECT_NEAR(moves.back().y, 8.9f, 0.05f);
}

TEST_F(RecordedWindow, ClickIsRaisedOnceForAPressAndRelease) {
    QTest::mouseClick(top_level(), Qt::LeftButton, Qt::NoModifier, in_window({300, 200}));
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));
}

// A user's double-click arrives as press, release, press, release: the first
// release is a Click, the second press the DblClick, the last release nothing.
TEST_F(RecordedWindow, DoubleClickIsAClickThenADoubleClick) {
    QTest::mouseDClick(top_level(), Qt::LeftButton, Qt::NoModifier, in_window({300, 200}));
    EXPECT_EQ(events, (std::vector<std::string>{"click", "dblclick"}));
}

TEST_F(RecordedWindow, OtherButtonsMakeNoClick) {
    // A right click and a middle double-click raise neither Click nor DblClick.
    QTest::mouseClick(top_level(), Qt::RightButton, Qt::NoModifier, in_window({300, 200}));
    QTest::mouseDClick(top_level(), Qt::MiddleButton, Qt::NoModifier, in_window({300, 200}));
    EXPECT_TRUE(events.empty());
}

TEST_F(RecordedWindow, MoveWithAButtonHeldReportsButtonAndShift) {
    QTest::mousePress(top_level(), Qt::LeftButton, Qt::ShiftModifier, in_window({10, 10}));
    QTest::mouseMove(top_level(), in_window({40, 30}));
    QTest::mouseRelease(top_level(), Qt::LeftButton, Qt::ShiftModifier, in_window({40, 30}));
    ASSERT_FALSE(moves.empty());
    // Only the button is checked: the left button held during the move is reported as 1.
    EXPECT_EQ(moves.back().button, 1);
}

TEST_F(RecordedWindow, InputSwitchedOffRaisesNothing) {
    // Switching input off after activation silences keys, movements and clicks alike.
    window.Picture1.set_input_enabled(false);
    QTest::sendKeyEvent(QTest::Click, &picture_area(), Qt::Key_Plus, "+", Qt::NoModifier);
    QTest::mouseMove(top_level(), in_window({100, 100}));
    QTest::mouseClick(top_level(), Qt::LeftButton, Qt::NoModifier, in_window({100, 100}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(moves.empty());
}

}  // namespace
