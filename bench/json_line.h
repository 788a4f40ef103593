#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bench {

// One flat JSON object on one line: how each harness hands its figures to
// the script that builds the table.
class JsonLine {
public:
    JsonLine& add(std::string_view key, double value);
    JsonLine& add(std::string_view key, std::int64_t value);
    JsonLine& add(std::string_view key, std::string_view text);

    // Writes the object and a newline to standard output.
    void print() const;

private:
    void add_key(std::string_view key);

    std::string text_;
};

}  // namespace bench
