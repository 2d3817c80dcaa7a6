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

// The generations of the exchange's layouts: every decision on how a table looks on the wire
// or in a file names one of these, so that each threshold is written once.
// Below 1.70 blocks 0, 11, 15, 19, 25 and 26 travel in the older layouts.
inline constexpr std::uint16_t OlderLayoutsBelow = 0x0170;
// Internal numbers have four symbols from 1.74, three before.
inline constexpr std::uint16_t FourSymbolNumbersFrom = 0x0174;
// The exchange type check (block 108) exists from 1.75.
inline constexpr std::uint16_t TypeCheckFrom = 0x0175;
// Short-dial entries take their current form from effective 2.08 (see ShortDialConversion).
inline constexpr std::uint16_t OlderShortDialBelow = 0x0208;
// System telephone records take their current layout from effective 2.10; the dial analysis
// and the routes keep their eight-part layouts up to 2.10 and take the current ones above it.
inline constexpr std::uint16_t CurrentPhonesFromEffective = 0x0210;
inline constexpr std::uint16_t CurrentDialLayoutsAboveEffective = 0x0210;
// Byte 39 of the internal line services means something from effective 2.12 on hardware
// revision 6 and later.
inline constexpr std::uint16_t LineServiceByte39FromEffective = 0x0212;
inline constexpr std::uint8_t LineServiceByte39FromRevision = 6;

// The program's own version as a BCD version word.
std::uint16_t ProgramVersionWord();

// "%d.%02x" of the two version bytes, as the program shows exchange versions.
std::string VersionText(std::uint16_t word);

} // namespace zelvo
