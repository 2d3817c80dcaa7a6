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

// Where each part of the oldest layout starts in the file.
namespace OldestAt {
inline constexpr std::size_t Header = 4;              // 7 bytes, the older capacity header
inline constexpr std::size_t GlobalSettings = 11;     // 245 bytes, the older layout
inline constexpr std::size_t DialAnalysis = 256;      // 1500
inline constexpr std::size_t Routes = 1756;           // 76 × 6
inline constexpr std::size_t Authorisation1 = 2212;   // 80
inline constexpr std::size_t Authorisation2 = 2292;   // 80
inline constexpr std::size_t Authorisation3 = 2372;   // tables 3 to 6, 160 each
inline constexpr std::size_t EmergencyNumbers = 3012; // 40
inline constexpr std::size_t GroupRecords = 3052;     // 2 × 81
inline constexpr std::size_t ServiceNumbering = 3214; // 480
inline constexpr std::size_t LineNumbers = 3694;      // 56 × 3 symbols
inline constexpr std::size_t InternalLines = 3862;    // 56 × 50, record A
inline constexpr std::size_t InternalServices = 6662; // 56 × 56, record B
inline constexpr std::size_t ExternalLines = 9798;    // 24 × 166
inline constexpr std::size_t ExternalAccess = 13782;  // 24 × 130
inline constexpr std::size_t SpeedDialIndex = 16902;  // the first 100 entries of 2 bytes
inline constexpr std::size_t SpeedDialFlags = 17102;  // the first 100 bytes
inline constexpr std::size_t PhoneReferences = 17202; // 30 × 64
inline constexpr std::size_t SpeedDialPool = 19122;   // the first 14868 bytes
inline constexpr std::size_t PhoneKeys = 33990;       // 30 × 24
inline constexpr std::size_t PhoneTails = 34710;      // 30 × 100
inline constexpr std::size_t End = 37710;
// Each part ends where the next begins.
static_assert(Header + 7 == GlobalSettings && GlobalSettings + 245 == DialAnalysis && DialAnalysis + 1500 == Routes &&
              Routes + 76 * 6 == Authorisation1 && Authorisation1 + 80 == Authorisation2 &&
              Authorisation2 + 80 == Authorisation3 && Authorisation3 + 4 * 160 == EmergencyNumbers &&
              EmergencyNumbers + 40 == GroupRecords && GroupRecords + 2 * 81 == ServiceNumbering &&
              ServiceNumbering + 480 == LineNumbers && LineNumbers + 56 * 3 == InternalLines &&
              InternalLines + 56 * 50 == InternalServices && InternalServices + 56 * 56 == ExternalLines &&
              ExternalLines + 24 * 166 == ExternalAccess && ExternalAccess + 24 * 130 == SpeedDialIndex &&
              SpeedDialIndex + 200 == SpeedDialFlags && SpeedDialFlags + 100 == PhoneReferences &&
              PhoneReferences + 30 * 64 == SpeedDialPool && SpeedDialPool + 14868 == PhoneKeys &&
              PhoneKeys + 30 * 24 == PhoneTails && PhoneTails + 30 * 100 == End);
} // namespace OldestAt

class TOldestFile {
public:
    TOldestFile() : Bytes(OldestAt::End, 0) {
        Bytes[0] = 'Z';
        Bytes[1] = 'C';
        Bytes[2] = 1;
        const std::uint8_t header[] = {0x01, 0x45, 4, 2, 3, 0, 0}; // 4 lines, 2 telephones, 3 trunks
        std::copy(std::begin(header), std::end(header), Bytes.begin() + OldestAt::Header);
        for (std::size_t i = 0; i < 80; ++i) // the orders of the internal and external lines
            Bytes[OldestAt::GlobalSettings + 156 + i] = static_cast<std::uint8_t>(i < 56 ? i : i - 56);
        std::ranges::copy(TextToCodes("1357", 4), Bytes.begin() + OldestAt::GlobalSettings + 113);
        std::ranges::copy(TextToCodes("11", 3), Bytes.begin() + OldestAt::LineNumbers);
    }
    std::uint8_t& InternalLine(std::size_t n, std::size_t at) { return Bytes[OldestAt::InternalLines + 50 * n + at]; }
    std::uint8_t& Trunk(std::size_t e, std::size_t at) { return Bytes[OldestAt::ExternalLines + 166 * e + at]; }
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
