/*
 * Converts local times to and from the exchange's seven BCD clock bytes, and builds the six-byte
 * time fields of the clock-setting and timed-reset requests. Decoding rejects the unread marker,
 * any nibble that is not a digit and any date that cannot exist.
 */
#include "config/ExchangeClock.h"

#include "config/Bytes.h"

namespace zelvo {

namespace {

// Two BCD digits, or -1 when either nibble is not a digit.
int Digits(std::uint8_t bcd) {
    if ((bcd >> 4) > 9 || (bcd & 0x0F) > 9)
        return -1;
    return FromBcd(bcd);
}

} // namespace

TExchangeClock EncodeExchangeClock(const TLocalTime& time) {
    return {ToBcd(time.Hour),       ToBcd(time.Minute),     ToBcd(time.Day),   ToBcd(time.Month),
            ToBcd(time.Year / 100), ToBcd(time.Year % 100), ToBcd(time.Second)};
}

std::optional<TLocalTime> DecodeExchangeClock(const TExchangeClock& clock) {
    if (clock[0] == 0xFF)
        return std::nullopt;
    int digits[7];
    for (std::size_t i = 0; i < clock.size(); ++i)
        if ((digits[i] = Digits(clock[i])) < 0)
            return std::nullopt;
    // Century byte 0x20 and year byte 0x24 decode to 20 * 100 + 24 = 2024, and the wire order is
    // rearranged into year, month, day, hour, minute, second.
    const TLocalTime time{digits[4] * 100 + digits[5], digits[3], digits[2], digits[0], digits[1], digits[6]};
    if (!IsValidDateTime(time))
        return std::nullopt;
    return time;
}

std::array<std::uint8_t, 6> ClockSettingBytes(const TLocalTime& time) {
    return {ToBcd(time.Hour),  ToBcd(time.Minute),     ToBcd(time.Day),
            ToBcd(time.Month), ToBcd(time.Year / 100), ToBcd(time.Year % 100)};
}

std::array<std::uint8_t, 6> ResetTimeBytes(const TLocalTime& time) {
    return {ToBcd(time.Day),        ToBcd(time.Month), ToBcd(time.Year / 100),
            ToBcd(time.Year % 100), ToBcd(time.Hour),  ToBcd(time.Minute)};
}

} // namespace zelvo
