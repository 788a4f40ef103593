#include "json_line.h"

#include <cstdio>

namespace bench {

JsonLine& JsonLine::add(std::string_view key, double value) {
    add_key(key);
    char number[32];
    std::snprintf(number, sizeof number, "%.3f", value);
    text_ += number;
    return *this;
}

JsonLine& JsonLine::add(std::string_view key, std::int64_t value) {
    add_key(key);
    text_ += std::to_string(value);
    return *this;
}

// The texts written here are names of our own choosing: nothing in them
// needs escaping.
JsonLine& JsonLine::add(std::string_view key, std::string_view text) {
    add_key(key);
    text_ += '"';
    text_ += text;
    text_ += '"';
    return *this;
}

void JsonLine::add_key(std::string_view key) {
    text_ += text_.empty() ? "{\"" : ", \"";
    text_ += key;
    text_ += "\": ";
}

void JsonLine::print() const {
    std::printf("%s}\n", text_.c_str());
    std::fflush(stdout);
}

}  // namespace bench
