/*
 * Packs a local time into a 32-bit DOS stamp, date in the high half and time in the low half, and
 * unpacks such a stamp with a range check. Seconds are kept to two-second steps. A stamp of 0 or
 * one with an impossible part decodes to nothing.
 */
#include "config/DosDateTime.h"

#include <algorithm>

#include "config/LocalTime.h"

namespace zelvo {

std::uint32_t DosDateTime(std::chrono::system_clock::time_point when) {
    const TLocalTime local = ToLocalTime(when);
    // Years before 1980 give 0, and years after 2107 give 127, the most that 7 bits hold.
    const int year = std::clamp(local.Year - 1980, 0, 127);
    const std::uint32_t date = static_cast<std::uint32_t>((year << 9) | (local.Month << 5) | local.Day);
    const std::uint32_t time =
        static_cast<std::uint32_t>((local.Hour << 11) | (local.Minute << 5) | (local.Second / 2));
    return (date << 16) | time;
}

std::optional<TDosDateTimeParts> DecodeDosDateTime(std::uint32_t packed) {
    // A zero stamp means that none was set.
    if (packed == 0)
        return std::nullopt;
    const std::uint32_t date = packed >> 16;
    const std::uint32_t time = packed & 0xFFFF;
    TDosDateTimeParts parts{static_cast<int>(1980 + (date >> 9)), static_cast<int>((date >> 5) & 0x0F),
                            static_cast<int>(date & 0x1F),        static_cast<int>(time >> 11),
                            static_cast<int>((time >> 5) & 0x3F), static_cast<int>(2 * (time & 0x1F))};
    // February allows 29 days in any year, since no leap-year check is made; a date such as 31
    // April is rejected.
    static constexpr int DaysIn[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (parts.Month < 1 || parts.Month > 12 || parts.Day < 1 || parts.Day > DaysIn[parts.Month - 1] ||
        parts.Hour > 23 || parts.Minute > 59 || parts.Second > 59)
        return std::nullopt;
    return parts;
}

} // namespace zelvo
