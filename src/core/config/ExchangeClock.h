// The exchange's clock as it travels: seven BCD bytes, hour, minute, day, month, century,
// year within the century and second. An hour byte of 255 means the clock was never read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "config/LocalTime.h"

namespace zelvo {

using TExchangeClock = std::array<std::uint8_t, 7>;

inline constexpr TExchangeClock UnreadClock = {0xFF, 0, 0, 0, 0, 0, 0};

TExchangeClock EncodeExchangeClock(const TLocalTime& time);
// Nothing when the clock was never read or its bytes name no valid time.
std::optional<TLocalTime> DecodeExchangeClock(const TExchangeClock& clock);

// The clock-setting request's six BCD bytes after its command: hour, minute, day, month,
// century and year within the century (no seconds).
std::array<std::uint8_t, 6> ClockSettingBytes(const TLocalTime& time);
// The timed reset's six BCD bytes: day, month, century, year within the century, hour, minute.
std::array<std::uint8_t, 6> ResetTimeBytes(const TLocalTime& time);

} // namespace zelvo
