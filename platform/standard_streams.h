#pragma once

namespace platform {

// Makes sure standard input, output and error are open, on /dev/null where a
// launcher left one closed. Otherwise the next file the program opens, such as
// the connection to the display, takes that number, and whatever is written
// to stderr lands in it. Called before anything else opens a file.
void keep_standard_streams_open();

}  // namespace platform
