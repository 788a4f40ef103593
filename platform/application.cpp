#include "platform/application.h"

#include <QApplication>

namespace platform {

Application::Application(int& argc, char** argv, const ApplicationInfo& info) {
    QApplication::setApplicationName(QString::fromStdString(info.name));
    QApplication::setApplicationVersion(QString::fromStdString(info.version));
    QApplication::setDesktopFileName(QString::fromStdString(info.name));
    app_ = std::make_unique<QApplication>(argc, argv);
}

Application::~Application() = default;

int Application::run() {
    return QApplication::exec();
}

}  // namespace platform
