// Small helpers for the byte conventions every table shares: 16-bit values high byte
// first, bit sets counted from the least significant bit, BCD bytes, fixed-width names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zelvo {

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

// Two decimal digits, tens in the high nibble; anything outside 0..99 gives 0.
std::uint8_t ToBcd(int value);
// 0 when either nibble is not a decimal digit.
int FromBcd(std::uint8_t bcd);
std::uint16_t Swap16(std::uint16_t value);

inline std::uint16_t GetBe16(ConstBytes bytes, std::size_t offset) {
    return static_cast<std::uint16_t>((bytes[offset] << 8) | bytes[offset + 1]);
}
inline void SetBe16(Bytes bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value >> 8);
    bytes[offset + 1] = static_cast<std::uint8_t>(value);
}
inline std::uint16_t GetLe16(ConstBytes bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}
inline void SetLe16(Bytes bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline std::uint32_t GetLe32(ConstBytes bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}
inline void SetLe32(Bytes bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
inline void SetBe32(Bytes bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * (3 - i)));
}

// Bit sets: member i lives in byte i / 8 under mask 1 << (i % 8).
inline bool TestBit(ConstBytes set, std::size_t bit) {
    return (set[bit / 8] >> (bit % 8)) & 1u;
}
inline void SetBit(Bytes set, std::size_t bit, bool on) {
    const auto mask = static_cast<std::uint8_t>(1u << (bit % 8));
    if (on)
        set[bit / 8] |= mask;
    else
        set[bit / 8] &= static_cast<std::uint8_t>(~mask);
}
// Copies count bits from source (starting at sourceBit) to destination (starting at destinationBit).
// Overlapping ranges in the same set are copied as if through a temporary.
void CopyBits(Bytes destination, std::size_t destinationBit, ConstBytes source, std::size_t sourceBit,
              std::size_t count);
// Index of the only set bit; 255 when several are set, 0 when none is.
std::uint8_t SingleBitIndex(std::uint8_t value);

// Fixed-width 8-bit names: padded with zero bytes, not terminated when full.
std::string ReadName(ConstBytes field);
void WriteName(Bytes field, std::string_view name);

} // namespace zelvo
