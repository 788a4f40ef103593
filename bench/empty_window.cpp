// The yardstick for the viewer's start-up and memory: the least a Qt Widgets
// program does to show a window of the viewer's client size. Its background
// is one fixed colour so that a probe outside can tell when it is painted.
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(1000, 460);
    window.setPalette(QPalette(QColor(0x33, 0x66, 0xcc)));
    window.show();
    return QApplication::exec();
}
