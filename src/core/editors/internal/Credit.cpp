/*
 * Converts credit limits between units of a price and money amounts in hundredths written with a
 * comma. Typed text is parsed to hundredths, then clamped and rounded down to whole units. Units
 * are shown as an amount, or as a bare count when the price is 0. NoCreditLimit stands for no
 * limit both ways.
 */
#include "editors/internal/Credit.h"

#include <algorithm>
#include <cstdio>

#include "text/Trim.h"

namespace zelvo {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Accepts an optional minus, digits, and one or two decimals after a comma or point: "12,5" gives
// 1250. Text like "12,", "1.234", "-" or empty text gives no value.
std::optional<std::int64_t> ParseCreditAmount(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const auto separator = text.find_first_of(",.");
    const std::string_view whole = text.substr(0, separator);
    const std::string_view fraction =
        separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    if (whole.empty() || !std::all_of(whole.begin(), whole.end(), IsDigit))
        return std::nullopt;
    if (separator != std::string_view::npos &&
        (fraction.empty() || fraction.size() > 2 || !std::all_of(fraction.begin(), fraction.end(), IsDigit)))
        return std::nullopt;
    // Far more than any credit: more digits only keep it at that, instead of overflowing.
    constexpr std::int64_t Ceiling = std::int64_t{1} << 50;
    std::int64_t units = 0;
    for (const char c : whole)
        units = std::min(Ceiling, units * 10 + (c - '0'));
    std::int64_t hundredths = 0;
    if (fraction.size() == 1)
        hundredths = (fraction[0] - '0') * 10;
    else if (fraction.size() == 2)
        hundredths = (fraction[0] - '0') * 10 + (fraction[1] - '0');
    const std::int64_t amount = units * 100 + hundredths;
    return negative ? -amount : amount;
}

// Negative or too large amounts become the largest; the result is rounded down to whole units, so
// with price 25, 1260 gives 1250.
std::int64_t AllowedCreditAmount(std::int64_t typed, std::uint16_t price) {
    // The largest amount whose units are still a limit: 0xFFFE units at most.
    const std::int64_t largest = std::min<std::int64_t>(MaxCreditAmount, std::int64_t{0xFFFE} * price);
    const std::int64_t amount = typed < 0 || typed > largest ? largest : typed;
    return amount - amount % price;
}

std::string CreditAmountText(std::int64_t hundredths) {
    char text[32];
    // For example, 1250 gives "12,50".
    std::snprintf(text, sizeof text, "%lld,%02lld", static_cast<long long>(hundredths / 100),
                  static_cast<long long>(hundredths % 100));
    return text;
}

std::optional<std::string> CreditText(std::uint16_t units, std::uint16_t price) {
    if (units == NoCreditLimit)
        return std::nullopt;
    if (price == 0)
        return std::to_string(units);
    return CreditAmountText(std::int64_t{units} * price);
}

std::optional<std::uint16_t> CreditUnits(std::string_view text, std::uint16_t price) {
    if (price == 0)
        return std::nullopt;
    const std::optional<std::int64_t> typed = ParseCreditAmount(text);
    // Text that does not parse, empty text included, means no limit; a negative amount becomes the
    // largest allowed.
    if (!typed)
        return NoCreditLimit;
    return static_cast<std::uint16_t>(AllowedCreditAmount(*typed, price) / price);
}

} // namespace zelvo
