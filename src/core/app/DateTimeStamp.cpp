/*
 * Converts between calendar parts and a double that counts days from 1899-12-30, with the time as
 * the fraction of a day. Both directions go through day counts from 1970-01-01 (DaysFromCivil and
 * CivilFromDays), shifted by Epoch. Encoding checks the parts first and adds or subtracts the time
 * fraction. Decoding splits off whole days and rounds the fraction to milliseconds.
 */
#include "app/DateTimeStamp.h"

#include <cmath>
#include <cstdint>

namespace zelvo {

namespace {

constexpr std::int64_t MSecPerDay = 86'400'000;

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so the leap day falls at its end, and January and February
    // belong to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

// 1899-12-30 lies 25569 days before 1970-01-01, so Epoch is -25569.
const std::int64_t Epoch = DaysFromCivil(1899, 12, 30);

} // namespace

std::optional<double> EncodeDateTime(const TDateTimeParts& p) {
    // The month is checked before DaysInMonth in this chain, so a month outside 1 to 12 never
    // indexes its table.
    if (p.Year < 1 || p.Year > 9999 || p.Month < 1 || p.Month > 12 || p.Day < 1 ||
        p.Day > DaysInMonth(p.Year, p.Month) || p.Hour < 0 || p.Hour > 23 || p.Min < 0 || p.Min > 59 || p.Sec < 0 ||
        p.Sec > 59 || p.MSec < 0 || p.MSec > 999)
        return std::nullopt;
    // Whole days from the epoch: 1899-12-29 gives -1, and with 06:00 the result below is -1.25.
    const auto date = static_cast<double>(
        DaysFromCivil(p.Year, static_cast<unsigned>(p.Month), static_cast<unsigned>(p.Day)) - Epoch);
    const double time =
        static_cast<double>(((p.Hour * 60 + p.Min) * 60 + p.Sec) * 1000 + p.MSec) / static_cast<double>(MSecPerDay);
    // Before the epoch the date counts down while the time of day still counts up.
    return date < 0 ? date - time : date + time;
}

TDateTimeParts DecodeDateTime(double stamp) {
    TDateTimeParts parts;
    // NaN, infinities and values outside the years 1 to 9999 return the default parts, 1899-12-30
    // 00:00.
    if (!std::isfinite(stamp) || stamp < -693593.0 || stamp >= 2958466.0)
        return parts;
    std::int64_t days = static_cast<std::int64_t>(std::trunc(stamp));
    // The fraction is taken without sign: for -1.25 the whole part is -1 and the fraction 0.25
    // gives 21,600,000 ms (06:00), which reproduces 1899-12-29 06:00.
    std::int64_t msec = std::llround(std::fabs(stamp - std::trunc(stamp)) * static_cast<double>(MSecPerDay));
    // Rounding can reach a full day (a fraction of 0.9999999999 gives 86,400,000 ms). The day then
    // moves away from zero, because for negative stamps the date counts down.
    if (msec >= MSecPerDay) {
        msec -= MSecPerDay;
        days += stamp < 0 ? -1 : 1;
    }
    CivilFromDays(days + Epoch, parts.Year, parts.Month, parts.Day);
    parts.Hour = static_cast<int>(msec / 3'600'000);
    parts.Min = static_cast<int>(msec / 60'000 % 60);
    parts.Sec = static_cast<int>(msec / 1000 % 60);
    parts.MSec = static_cast<int>(msec % 1000);
    return parts;
}

} // namespace zelvo
