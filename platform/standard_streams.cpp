#include "platform/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {

namespace {

constexpr int standard_stream_count = 3;

bool is_open(int descriptor) {
    return fcntl(descriptor, F_GETFD) != -1 || errno != EBADF;
}

}  // namespace

void keep_standard_streams_open() {
    for (int descriptor = 0; descriptor < standard_stream_count; ++descriptor) {
        if (is_open(descriptor)) {
            continue;
        }
        // open() gives the lowest free number, and every lower one is open by now.
        if (open("/dev/null", O_RDWR) != descriptor) {
            // Nothing can be said where nobody would read it; carrying on would
            // let the display's connection take the stream's place.
            std::_Exit(EXIT_FAILURE);
        }
    }
}

}  // namespace platform
