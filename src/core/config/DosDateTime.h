#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "config/LocalTime.h"

namespace zelvo {

// A local date and time packed as a 32-bit file date: date in the high word
// ((year - 1980) << 9 | month << 5 | day), time in the low word (hour << 11 | minute << 5 |
// second / 2).
std::uint32_t DosDateTime(std::chrono::system_clock::time_point when);

using TDosDateTimeParts = TLocalTime;
// The parts of a file date; nothing when it is 0 or no valid date and time.
std::optional<TDosDateTimeParts> DecodeDosDateTime(std::uint32_t packed);

} // namespace zelvo
