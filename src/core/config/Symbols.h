// Dialled numbers, prefixes and passwords are stored one byte per symbol: the byte is the
// symbol's position in the exchange's alphabet, 0 ends the number.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo {

using SymbolCodes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t SymbolWait = 21; // "W": in the wait variant a parameter byte follows

// The character of a code 1..32; 0 for any other code.
char SymbolOfCode(std::uint8_t code);
// The code of a character (1..32); 0 when the character is not a symbol.
std::uint8_t CodeOfSymbol(char symbol);

SymbolCodes TextToCodes(std::string_view text, std::size_t width);
std::string CodesToText(std::span<const std::uint8_t> codes, std::size_t width);

SymbolCodes TextToCodesWithWait(std::string_view text, std::size_t width, std::uint8_t waitParameter);
struct TextWithWait {
    std::string Text;
    std::uint8_t WaitParameter = 1;
};
TextWithWait CodesToTextWithWait(std::span<const std::uint8_t> codes, std::size_t width);

SymbolCodes TextToCodesWithGroups(std::string_view text, std::size_t width);
std::string CodesToTextWithGroups(std::span<const std::uint8_t> codes, std::size_t width);

} // namespace zelvo
