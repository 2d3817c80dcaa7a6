/*
 * Implements the shared byte helpers: BCD conversion, byte swapping, bit copying, single-bit
 * lookup and fixed-width names.
 */
#include "config/Bytes.h"

#include <algorithm>
#include <vector>

namespace zelvo {

std::uint8_t ToBcd(int value) {
    if (value < 0 || value > 99)
        return 0;
    // For example, 42 becomes 0x42.
    return static_cast<std::uint8_t>(((value / 10) << 4) | (value % 10));
}

int FromBcd(std::uint8_t bcd) {
    const int high = bcd >> 4;
    const int low = bcd & 0x0F;
    // For example, 0x42 gives 42, and 0x4A gives 0.
    if (high > 9 || low > 9)
        return 0;
    return high * 10 + low;
}

std::uint16_t Swap16(std::uint16_t value) {
    return static_cast<std::uint16_t>((value << 8) | (value >> 8));
}

void CopyBits(Bytes destination, std::size_t destinationBit, ConstBytes source, std::size_t sourceBit,
              std::size_t count) {
    // All bits are read before any is written, so overlapping ranges in one set see the source as
    // it was before the copy.
    std::vector<bool> bits(count);
    for (std::size_t i = 0; i < count; ++i)
        bits[i] = TestBit(source, sourceBit + i);
    for (std::size_t i = 0; i < count; ++i)
        SetBit(destination, destinationBit + i, bits[i]);
}

std::uint8_t SingleBitIndex(std::uint8_t value) {
    if (value == 0)
        return 0;
    // Clearing the lowest set bit leaves something only when more than one bit was set. For
    // example, 0x08 passes and gives index 3.
    if ((value & (value - 1)) != 0)
        return 255;
    std::uint8_t index = 0;
    while ((value & 1u) == 0) {
        value >>= 1;
        ++index;
    }
    return index;
}

std::string ReadName(ConstBytes field) {
    // The name ends at the first zero byte, or at the field's full width when no zero is found.
    const auto end = std::find(field.begin(), field.end(), 0);
    return std::string(field.begin(), end);
}

void WriteName(Bytes field, std::string_view name) {
    // The field is zeroed first, so a shorter name is padded; a longer name is cut to the field's
    // width.
    std::fill(field.begin(), field.end(), 0);
    std::copy_n(name.begin(), std::min(name.size(), field.size()), field.begin());
}

} // namespace zelvo
