// The standard CRC-32 (reflected polynomial 0xEDB88320, start and final exclusive-or all
// ones). It checks serial and UDP frames, configuration files and software files; the site
// file's check code runs the same register steps with start and end values of its own.
#pragma once

#include <cstdint>
#include <span>

namespace zelvo {

inline constexpr std::uint32_t Crc32Start = 0xFFFFFFFFu;

// Feeds bytes into a running CRC register (no final exclusive-or).
std::uint32_t Crc32Update(std::uint32_t reg, std::span<const std::uint8_t> bytes);
inline std::uint32_t Crc32Update(std::uint32_t reg, std::uint8_t byte) {
    return Crc32Update(reg, std::span(&byte, 1));
}
inline std::uint32_t Crc32Finish(std::uint32_t reg) {
    return reg ^ 0xFFFFFFFFu;
}

// The whole CRC of a byte range.
inline std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    return Crc32Finish(Crc32Update(Crc32Start, bytes));
}

} // namespace zelvo
