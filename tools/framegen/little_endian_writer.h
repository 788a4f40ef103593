/*
 * Accumulates a file image as bytes, writing multi-byte fields lowest byte first.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace framegen {

// Appends file fields one at a time in little-endian order, independent of the host's byte order.
class LittleEndianWriter {
public:
    void put_u8(std::uint8_t value) { bytes_.push_back(value); }
    void put_u16(std::uint16_t value) { put_le(value, 2); }
    void put_u32(std::uint32_t value) { put_le(value, 4); }
    // The cast to unsigned keeps the two's-complement bit pattern, so -1 is written as FF FF FF
    // FF.
    void put_i32(std::int32_t value) { put_le(static_cast<std::uint32_t>(value), 4); }

    void put_bytes(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    void put_bytes(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

    // Moves the buffer out, so take belongs after the last put.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    void put_le(std::uint32_t value, int byte_count) {
        for (int i = 0; i < byte_count; ++i) {
            // Byte i holds bits 8i to 8i+7, lowest first; put_u16(0x1234) appends 34 then 12.
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }

    std::vector<std::uint8_t> bytes_;
};

}  // namespace framegen
