// Exchange software versions are BCD words: major * 256 + minor, so 1.70 is 0x0170 and
// numeric comparison keeps their order.
#pragma once

#include <cstdint>
#include <string>

namespace zelvo {

// 1.80 to 1.99 were the first releases of the 2.x family: they count as 2.00 to 2.19.
constexpr std::uint16_t EffectiveVersionOf(std::uint16_t word) {
    return (word >= 0x0180 && word <= 0x01FF) ? static_cast<std::uint16_t>(word + 0x0080) : word;
}

// The program's own version as a BCD version word.
std::uint16_t ProgramVersionWord();

// "%d.%02x" of the two version bytes, as the program shows exchange versions.
std::string VersionText(std::uint16_t word);

} // namespace zelvo
