#include "platform/screen_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace platform {

namespace {

constexpr std::size_t huge_page_bytes = std::size_t{2} << 20;
// Each slot starts on its own cache line, so that two threads filling
// neighbouring pictures never write to one line.
constexpr std::size_t cache_line_bytes = 64;
constexpr int bytes_per_pixel = 4;

std::size_t round_up(std::size_t value, std::size_t unit) {
    return (value + unit - 1) / unit * unit;
}

// Huge pages are only used where a whole aligned 2 MiB range lies in the
// mapping, so the block is mapped one huge page larger than it needs and the
// ends around an aligned start are given back.
std::byte* map_aligned(std::size_t bytes) {
    const std::size_t mapped_bytes = bytes + huge_page_bytes;
    void* mapped = mmap(nullptr, mapped_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = round_up(start, huge_page_bytes);
    if (aligned > start) {
        munmap(mapped, aligned - start);
    }
    const std::size_t tail = start + mapped_bytes - (aligned + bytes);
    if (tail > 0) {
        munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    }
    return reinterpret_cast<std::byte*>(aligned);
}

}  // namespace

ScreenMemory::ScreenMemory(std::size_t pictures, int width, int height)
    : bytes_per_line_(width * bytes_per_pixel),
      slot_bytes_(round_up(static_cast<std::size_t>(bytes_per_line_) * static_cast<std::size_t>(height), cache_line_bytes)),
      block_bytes_(round_up(std::max<std::size_t>(pictures * slot_bytes_, 1), huge_page_bytes)),
      block_(map_aligned(block_bytes_)) {
    // Where the kernel gives this process no huge pages the block still
    // works, only slower to fill; so a refusal is no failure.
    madvise(block_, block_bytes_, MADV_HUGEPAGE);
}

ScreenMemory::~ScreenMemory() {
    munmap(block_, block_bytes_);
}

std::uint32_t* ScreenMemory::picture(std::size_t index) const {
    return reinterpret_cast<std::uint32_t*>(block_ + index * slot_bytes_);
}

}  // namespace platform
