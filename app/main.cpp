#include "platform/application.h"
#include "viewer/flyer_window.h"

// The window is the program's start-up object: once it is shown, everything
// happens in its handlers.
int main(int argc, char** argv) {
    platform::Application application(argc, argv, {"zazav", ZAZAV_VERSION});
    Zidade_Dudiz window;
    window.show();
    return application.run();
}
