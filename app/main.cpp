#include "platform/application.h"
#include "viewer/flyer_window.h"

// The window is the program's start-up object: once it is shown, everything
// happens in its handlers. Its pictures are carried in the program, so they
// are checked and converted while the display opens, before the window exists.
int main(int argc, char** argv) {
    const WindowDescription description = standard_description();
    platform::Application application(argc, argv, {"zazav", ZAZAV_VERSION, description.images});
    Zidade_Dudiz window(description);
    window.show();
    return application.run();
}
