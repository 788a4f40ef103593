/*
 * Sets the program up for Qt and enters its event loop. Qt's messages are held from before
 * QApplication opens the display until run drops the holder. The stage shared with the holder's
 * explanation tells whether a failure came while opening the display or while making the window.
 */
#include "platform/application.h"

#include "platform/display_request.h"
#include "platform/held_messages.h"
#include "platform/picture_store.h"
#include "platform/standard_streams.h"
#include "platform/start_failure.h"

#include <QApplication>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {

DisplayRequest display_request(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    return requested_display(arguments, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
}

}  // namespace

// Qt reads its own options, -platform and -display among them, and takes
// them out of the arguments; what was asked for is read before that.
Application::Application(int& argc, char** argv, const ApplicationInfo& info) : stage_(StartStage::opening_display) {
    keep_standard_streams_open();
    if (!info.pictures.picture_sources.empty()) {
        picture_store::start(info.pictures);
    }
    QApplication::setApplicationName(QString::fromStdString(info.name));
    QApplication::setApplicationVersion(QString::fromStdString(info.version));
    QApplication::setDesktopFileName(QString::fromStdString(info.name));
    starting_ = std::make_unique<HeldMessages>(
        [this, request = display_request(argc, argv)](std::span<const QtMessageText> said, std::string_view fatal) {
            return start_failure_line(request, stage_.load(), said, fatal);
        });
    app_ = std::make_unique<QApplication>(argc, argv);
    // From here on a fatal message is blamed on making the window.
    stage_ = StartStage::making_window;
}

Application::~Application() = default;

int Application::run() {
    // Releases what was held and puts Qt's previous handler back before the loop starts.
    starting_.reset();
    return QApplication::exec();
}

}  // namespace platform
