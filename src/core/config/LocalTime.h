// Local calendar time, the way the exchange and its files count it: whole seconds in the
// computer's time zone.
#pragma once

#include <chrono>
#include <optional>

namespace zelvo {

struct TLocalTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    friend bool operator==(const TLocalTime&, const TLocalTime&) = default;
};

TLocalTime ToLocalTime(std::chrono::system_clock::time_point when);
// Nothing when the parts name no time (a month of 13, a 30th of February).
std::optional<std::chrono::system_clock::time_point> FromLocalTime(const TLocalTime& local);
bool IsValidDateTime(const TLocalTime& local);

} // namespace zelvo
