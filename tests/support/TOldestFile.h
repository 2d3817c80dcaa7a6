// A file of the oldest fixed layout built byte by byte: software 1.45 with 4 internal lines,
// 2 system telephones and 3 trunks, supervisor password 1357, line 0 numbered 11. Tests set
// single bytes of the lines and trunks to show a conversion.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "config/Symbols.h"

namespace zelvo::test {

class TOldestFile {
public:
    TOldestFile() : Bytes(37710, 0) {
        Bytes[0] = 'Z';
        Bytes[1] = 'C';
        Bytes[2] = 1;
        const std::uint8_t header[] = {0x01, 0x45, 4, 2, 3, 0, 0}; // 4 lines, 2 telephones, 3 trunks
        std::copy(std::begin(header), std::end(header), Bytes.begin() + 4);
        for (std::size_t i = 0; i < 80; ++i) // the orders of the internal and external lines
            Bytes[11 + 156 + i] = static_cast<std::uint8_t>(i < 56 ? i : i - 56);
        std::ranges::copy(TextToCodes("1357", 4), Bytes.begin() + 11 + 113);
        std::ranges::copy(TextToCodes("11", 3), Bytes.begin() + 3694);
    }
    std::uint8_t& InternalLine(std::size_t n, std::size_t at) { return Bytes[3862 + 50 * n + at]; }
    std::uint8_t& Trunk(std::size_t e, std::size_t at) { return Bytes[9798 + 166 * e + at]; }
    void RingingList(std::size_t e, std::size_t k, std::size_t entries, std::uint8_t kind) {
        for (std::size_t i = 0; i < entries; ++i) {
            Trunk(e, 23 + 64 * k + 2 * i) = static_cast<std::uint8_t>(kind + i);
            Trunk(e, 23 + 64 * k + 2 * i + 1) = static_cast<std::uint8_t>(i);
        }
    }
    std::string Text() const { return {Bytes.begin(), Bytes.end()}; }

    std::vector<std::uint8_t> Bytes;
};

} // namespace zelvo::test
