// Prepaid tariff credits: the exchange keeps a credit in tariff units, 16 bits, 0xFFFF meaning
// no limit; a person reads and types it in money, in hundredths of the currency unit, with the
// price of one unit (P hundredths) between the two.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo {

inline constexpr std::uint16_t NoCreditLimit = 0xFFFF;
// The largest amount a person may type, in hundredths.
inline constexpr std::int64_t MaxCreditAmount = 6553500;

// The hundredths of a typed amount: whole units, then a comma (or a point) and one digit of
// tenths or two of hundredths. Nothing for text that is not an amount. However many digits
// the whole part has, the result is never less than what was typed, so a long amount is capped
// as a large one rather than wrapped.
std::optional<std::int64_t> ParseCreditAmount(std::string_view text);

// What the price allows of a typed amount: a negative or too large amount becomes the largest,
// which is also capped so that its units stay below the no-limit value, and the amount is then
// lowered to a whole number of units. price must not be 0.
std::int64_t AllowedCreditAmount(std::int64_t typed, std::uint16_t price);

// An amount as shown: whole units, a comma, two digits of hundredths ("7,00").
std::string CreditAmountText(std::int64_t hundredths);

// The text of stored units at a price: nothing for no limit (the caller shows its own text);
// with price 0 the units themselves, since no amount can be worked out.
std::optional<std::string> CreditText(std::uint16_t units, std::uint16_t price);

// The units a typed text stores at a price: NoCreditLimit for text that is not an amount.
// Nothing with price 0: there is no way to turn money into units, so nothing is stored.
std::optional<std::uint16_t> CreditUnits(std::string_view text, std::uint16_t price);

} // namespace zelvo
