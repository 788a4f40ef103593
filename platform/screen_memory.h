#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Memory for the screen form of a number of pictures of one size, taken as
// one block with a slot for each. Most of what converting a picture costs is
// the kernel bringing in fresh pages as they are first written; the block
// asks for huge pages, so that one fault brings in 2 MiB rather than 4 KiB,
// and one mapping serves every picture, so that the threads filling it do not
// wait on each other's mapping calls.
class ScreenMemory {
public:
    ScreenMemory(std::size_t pictures, int width, int height);
    ~ScreenMemory();
    ScreenMemory(const ScreenMemory&) = delete;
    ScreenMemory& operator=(const ScreenMemory&) = delete;

    // The first pixel of a picture's slot, rows top first, bytes_per_line() apart.
    std::uint32_t* picture(std::size_t index) const;
    int bytes_per_line() const { return bytes_per_line_; }

private:
    int bytes_per_line_;
    std::size_t slot_bytes_;
    std::size_t block_bytes_;
    std::byte* block_;
};

}  // namespace platform
