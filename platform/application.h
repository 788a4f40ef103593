#pragma once

#include "platform/image_array.h"

#include <atomic>
#include <memory>
#include <string>

class QApplication;

namespace platform {

class HeldMessages;
enum class StartStage;

struct ApplicationInfo {
    std::string name;     // also the window class the desktop matches the program by
    std::string version;  // dotted, such as "1.0.0.0"
    // The pictures the program carries for its window, if any: they are
    // checked and converted while the display opens (platform/picture_store.h).
    ImageArraySettings pictures;
};

// The run time of one program: created first, it runs the event loop that
// delivers every event to the handlers, one at a time. From its creation
// until the event loop starts, what Qt says is held back, so that a display
// that cannot be opened, or a window that cannot be made on it, ends the
// program with one line and status 1.
class Application {
public:
    Application(int& argc, char** argv, const ApplicationInfo& info);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until the program ends.
    int run();

private:
    std::atomic<StartStage> stage_;
    std::unique_ptr<HeldMessages> starting_;
    std::unique_ptr<QApplication> app_;
};

}  // namespace platform
