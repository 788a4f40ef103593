#pragma once

#include "platform/start_failure.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Holds back what Qt says while the program opens its display and makes its
// window. Should Qt give up there, the user reads one line instead of Qt's
// advice to reinstall, and the program exits with status 1 rather than
// aborting. A warning or critical message that Qt was told to make fatal
// (QT_FATAL_WARNINGS, QT_FATAL_CRITICALS) is not held: Qt aborts right after
// it, so it is passed on at once, after whatever was held before it. When the
// holder goes, everything held is passed on in order to the handler that was
// there before. Qt logs from more than one thread, so every step takes a lock.
// One holder at a time.
class HeldMessages {
public:
    // Makes the one line out of what Qt said before it gave up.
    using Explanation = std::function<std::string(std::span<const QtMessageText> said, std::string_view fatal)>;

    // Which kinds of message Qt was told it may make fatal.
    struct FatalKinds {
        bool warnings = false;
        bool criticals = false;

        // Read from QT_FATAL_WARNINGS and QT_FATAL_CRITICALS as Qt reads them.
        static FatalKinds from_environment();
    };

    explicit HeldMessages(Explanation explain, FatalKinds fatal = FatalKinds::from_environment());
    ~HeldMessages();
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
};

// Passes on at once whatever is held, for a failure of the program's own that
// ends it while the holder is still there.
void pass_on_held_messages();

}  // namespace platform
