#pragma once

#include <memory>
#include <string>

class QApplication;

namespace platform {

struct ApplicationInfo {
    std::string name;     // also the window class the desktop matches the program by
    std::string version;  // dotted, such as "1.0.0.0"
};

// The run time of one program: created first, it runs the event loop that
// delivers every event to the handlers, one at a time.
class Application {
public:
    Application(int& argc, char** argv, const ApplicationInfo& info);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until the program ends.
    int run();

private:
    std::unique_ptr<QApplication> app_;
};

}  // namespace platform
