/*
 * Maps between text and the exchange's one-byte symbol codes, where a code is a position in a
 * fixed alphabet and 0 ends a number. Three encoder and decoder pairs share this mapping: plain
 * numbers, numbers whose "W" carries a following parameter byte, and numbers with bracketed
 * groups, each stored as a leading byte of 0x80 plus its symbol count. Every encoder pads or cuts
 * its output to the given width. Decoders stop at the width, at the end of the codes or at the
 * first byte that is no symbol.
 */
#include "config/Symbols.h"

#include <algorithm>

namespace zelvo {

namespace {
// Position 0 is the end-of-number code; codes 23..30 are all shown as "x".
constexpr std::string_view Alphabet = ".1234567890*#F,SABCDTW-xxxxxxxx?P";
constexpr std::uint8_t HighestCode = 32;
constexpr std::uint8_t GroupBase = 0x80;
} // namespace

char SymbolOfCode(std::uint8_t code) {
    if (code == 0 || code > HighestCode)
        return 0;
    return Alphabet[code];
}

std::uint8_t CodeOfSymbol(char symbol) {
    // Starting at 1 keeps position 0 out of reach, so '.' gets 0 like any unknown character, and
    // 'x' always gives 23, its first position.
    const auto position = Alphabet.find(symbol, 1);
    return position == std::string_view::npos ? 0 : static_cast<std::uint8_t>(position);
}

SymbolCodes TextToCodes(std::string_view text, std::size_t width) {
    SymbolCodes codes(width, 0);
    for (std::size_t i = 0; i < width && i < text.size(); ++i)
        codes[i] = CodeOfSymbol(text[i]);
    return codes;
}

std::string CodesToText(std::span<const std::uint8_t> codes, std::size_t width) {
    std::string text;
    for (std::size_t i = 0; i < width && i < codes.size(); ++i) {
        const char symbol = SymbolOfCode(codes[i]);
        if (symbol == 0)
            break;
        text += symbol;
    }
    return text;
}

SymbolCodes TextToCodesWithWait(std::string_view text, std::size_t width, std::uint8_t waitParameter) {
    SymbolCodes codes(width, 0);
    std::size_t position = 0;
    for (std::size_t i = 0; i < text.size() && position < width; ++i) {
        const std::uint8_t code = CodeOfSymbol(text[i]);
        // An unknown character stores 0 here, which a decoder reads as the end of the number.
        codes[position++] = code;
        // A "W" in the last position has no room for its parameter: it stays without one
        // rather than spilling into the next field, and reads back with parameter 1.
        if (code == SymbolWait && position < width)
            codes[position++] = waitParameter;
    }
    return codes;
}

TextWithWait CodesToTextWithWait(std::span<const std::uint8_t> codes, std::size_t width) {
    TextWithWait result;
    bool parameterSeen = false;
    const std::size_t end = std::min(width, codes.size());
    for (std::size_t i = 0; i < end; ++i) {
        const char symbol = SymbolOfCode(codes[i]);
        if (symbol == 0)
            break;
        result.Text += symbol;
        // Codes 1, 21, 5 read back as "1W" with parameter 5; a later W's byte is skipped, and only
        // the first parameter is reported.
        if (codes[i] == SymbolWait && i + 1 < end) {
            ++i;
            if (!parameterSeen) {
                result.WaitParameter = codes[i];
                parameterSeen = true;
            }
        }
    }
    return result;
}

SymbolCodes TextToCodesWithGroups(std::string_view text, std::size_t width) {
    SymbolCodes produced;
    std::vector<std::size_t> abandoned; // reserved bytes of groups that were never closed or are empty
    std::size_t openAt = 0;
    bool open = false;
    for (char ch : text) {
        if (produced.size() >= width)
            break;
        if (ch == '(') {
            // A nested '(' abandons the outer group: "(12(34)" yields 1, 2, 0x82, 3, 4 once the
            // outer group's reserved byte is removed.
            if (open)
                abandoned.push_back(openAt);
            openAt = produced.size();
            open = true;
            produced.push_back(0);
        } else if (ch == ')') {
            if (!open)
                continue;
            const std::size_t symbols = produced.size() - openAt - 1;
            // 127 is the most symbols a byte above 0x80 can count.
            if (symbols == 0 || symbols > 127)
                abandoned.push_back(openAt);
            else
                produced[openAt] = static_cast<std::uint8_t>(GroupBase + symbols);
            open = false;
        } else {
            produced.push_back(CodeOfSymbol(ch));
        }
    }
    if (open)
        abandoned.push_back(openAt);
    // Erasing from the highest position down keeps the lower recorded positions valid.
    std::sort(abandoned.rbegin(), abandoned.rend());
    for (std::size_t at : abandoned)
        produced.erase(produced.begin() + static_cast<std::ptrdiff_t>(at));
    produced.resize(width, 0);
    return produced;
}

std::string CodesToTextWithGroups(std::span<const std::uint8_t> codes, std::size_t width) {
    std::string text;
    int groupLeft = 0;
    const std::size_t end = std::min(width, codes.size());
    for (std::size_t i = 0; i < end; ++i) {
        const std::uint8_t code = codes[i];
        // A byte above 0x80 opens a group of code minus 0x80 symbols and closes any group still
        // open, so 0x82, 3, 4 reads as "(34)".
        if (code > GroupBase) {
            if (groupLeft > 0)
                text += ')';
            text += '(';
            groupLeft = code - GroupBase;
            continue;
        }
        const char symbol = SymbolOfCode(code);
        if (symbol == 0)
            break;
        text += symbol;
        if (groupLeft > 0 && --groupLeft == 0)
            text += ')';
    }
    if (groupLeft > 0)
        text += ')';
    return text;
}

} // namespace zelvo
