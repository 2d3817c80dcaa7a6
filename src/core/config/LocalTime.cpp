/*
 * Translates between system clock time points and the computer's local calendar fields, and checks
 * whether a set of fields names a real date and time. FromLocalTime validates first, so mktime
 * never quietly normalises an impossible date into a different one.
 */
#include "config/LocalTime.h"

#include <ctime>

namespace zelvo {

TLocalTime ToLocalTime(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool IsValidDateTime(const TLocalTime& local) {
    static constexpr int DaysIn[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (local.Month < 1 || local.Month > 12 || local.Day < 1 || local.Hour < 0 || local.Hour > 23 || local.Minute < 0 ||
        local.Minute > 59 || local.Second < 0 || local.Second > 59)
        return false;
    // 2000 is a leap year and 1900 is not, so February 29th passes only in years such as 2000 or
    // 2024.
    const bool leap = (local.Year % 4 == 0 && local.Year % 100 != 0) || local.Year % 400 == 0;
    const int days = DaysIn[local.Month - 1] + (local.Month == 2 && leap ? 1 : 0);
    return local.Day <= days;
}

std::optional<std::chrono::system_clock::time_point> FromLocalTime(const TLocalTime& local) {
    if (!IsValidDateTime(local))
        return std::nullopt;
    std::tm parts{};
    parts.tm_year = local.Year - 1900;
    parts.tm_mon = local.Month - 1;
    parts.tm_mday = local.Day;
    parts.tm_hour = local.Hour;
    parts.tm_min = local.Minute;
    parts.tm_sec = local.Second;
    parts.tm_isdst = -1; // the zone's rules decide
    const std::time_t seconds = std::mktime(&parts);
    // mktime gives -1 for a time it cannot represent.
    if (seconds == static_cast<std::time_t>(-1))
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

} // namespace zelvo
