// The yardstick for the viewer's start-up and memory: the least a Qt Widgets
// program does to show a window of the viewer's client size and take keys in
// it. Its background is one fixed colour so that a probe outside can tell
// when it is painted; like the viewer it asks for the keyboard focus when
// shown, and Esc ends it at once, the viewer's way out.
#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class EmptyWindow : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            std::fflush(nullptr);
            std::_Exit(EXIT_SUCCESS);
        }
        QWidget::keyPressEvent(event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    EmptyWindow window;
    window.setFixedSize(1000, 460);
    window.setPalette(QPalette(QColor(0x33, 0x66, 0xcc)));
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
