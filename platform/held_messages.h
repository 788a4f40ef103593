#pragma once

#include <string>

namespace platform {

// Holds back what Qt says while the program opens its display. Should Qt give
// up there, the user reads one line that names the display instead of Qt's
// advice to reinstall, and the program exits with status 1 rather than
// aborting. When the holder goes, everything held back is passed on as Qt
// would have written it. One holder at a time.
class HeldMessages {
public:
    explicit HeldMessages(std::string line_on_failure);
    ~HeldMessages();
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
};

}  // namespace platform
