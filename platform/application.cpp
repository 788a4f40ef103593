#include "platform/application.h"

#include "platform/display_request.h"
#include "platform/held_messages.h"
#include "platform/run_time.h"

#include <QApplication>
#include <QScreen>

#include <cstdlib>
#include <string>
#include <vector>

namespace platform {

namespace {

// Qt has no way to paint on a screen with fewer bits per pixel: on an 8-bit
// screen every paint fails and the window stays black.
constexpr int least_screen_depth = 15;

std::string cannot_open_display(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    return cannot_open(requested_display(arguments, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY")));
}

void refuse_shallow_screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && screen->depth() < least_screen_depth) {
        run_time::refuse_to_start("the screen has " + std::to_string(screen->depth()) +
                                  " bits per pixel; the viewer needs at least " + std::to_string(least_screen_depth));
    }
}

}  // namespace

// Qt reads its own options, -platform and -display among them, and takes
// them out of the arguments; the failure line is worked out before that.
Application::Application(int& argc, char** argv, const ApplicationInfo& info) {
    QApplication::setApplicationName(QString::fromStdString(info.name));
    QApplication::setApplicationVersion(QString::fromStdString(info.version));
    QApplication::setDesktopFileName(QString::fromStdString(info.name));
    HeldMessages opening(cannot_open_display(argc, argv));
    app_ = std::make_unique<QApplication>(argc, argv);
    refuse_shallow_screen();
}

Application::~Application() = default;

int Application::run() {
    return QApplication::exec();
}

}  // namespace platform
