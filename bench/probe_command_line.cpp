/*
 * Takes the arguments two at a time as option and value until "--"; the program part is handed
 * back in place within argv, ended by argv[argc], which is null.
 */
#include "probe_command_line.h"

#include <cstdio>
#include <string>

namespace bench {

char** read_probe_command_line(int argc, char** argv, const std::function<bool(std::string_view option, const char* value)>& take) {
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--") {
            // A "--" with nothing after it yields nullptr, like any malformed line.
            return i + 1 < argc ? argv + i + 1 : nullptr;
        }
        if (i + 1 >= argc || !take(option, argv[i + 1])) {
            return nullptr;
        }
    }
    return nullptr;
}

bool read_pair(const char* text, char separator, int& first, int& second) {
    // With ',' this builds "%d,%d"; sscanf stops after the second number, so trailing text after
    // it is not checked.
    const std::string format = std::string("%d") + separator + "%d";
    return std::sscanf(text, format.c_str(), &first, &second) == 2;
}

}  // namespace bench
