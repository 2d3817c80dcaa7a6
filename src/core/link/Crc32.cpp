/*
 * Builds the 256-entry table for the reflected CRC-32 at compile time and feeds each byte through
 * it, indexing by the register's low byte and shifting the register right by eight.
 */
#include "link/Crc32.h"

#include <array>

namespace zelvo {

namespace {
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto Table = MakeTable();
} // namespace

std::uint32_t Crc32Update(std::uint32_t reg, std::span<const std::uint8_t> bytes) {
    for (std::uint8_t b : bytes)
        reg = Table[(reg ^ b) & 0xFFu] ^ (reg >> 8);
    return reg;
}

} // namespace zelvo
