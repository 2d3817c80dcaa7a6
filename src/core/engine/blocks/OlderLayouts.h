// Exchanges up to effective 2.10 carry the dial analysis and the routes in older eight-part
// layouts. These helpers convert both ways and tell whether an image fits them.
#pragma once

#include <cstdint>

#include "config/Bytes.h"

namespace zelvo {

class TData;

namespace OlderLayout {
inline constexpr std::size_t Parts = 8;
inline constexpr std::size_t PartSize = 128;
inline constexpr std::size_t DialEntries = 64;   // 8 parts of 8 entries of 16 bytes
inline constexpr std::size_t DialEntrySize = 16; // a byte, up to 14 symbols, a byte
inline constexpr std::size_t DialPrefix = 14;
inline constexpr std::size_t RouteEntries = 32;   // 8 parts of 4 entries of 32 bytes
inline constexpr std::size_t RouteEntrySize = 32; // two bytes and a zero-terminated name
inline constexpr std::size_t RouteName = 30;      // the name's bytes, its terminating zero included
inline constexpr std::size_t RouteNameSymbols = RouteName - 1;
// A route's name position: none, or one outside the 254-byte name pool that marks a name the
// exchange sent but the pool had no room for.
inline constexpr std::uint8_t NoRouteName = 255;
inline constexpr std::uint8_t LostRouteName = 254;
} // namespace OlderLayout

bool UsesOlderDialLayouts(std::uint16_t effectiveVersion);

// Why an image cannot be written in an exchange's older layouts; None when it can.
enum class TOlderLayoutMisfit : std::uint8_t {
    None,
    TooManyDialRecords, // more than 64 dial-analysis records, or a prefix over 14 symbols
    RoutesBeyondOlder,  // routes 33 to 76 in use
    RouteNameTooLong,   // a route's name over 29 symbols
    RouteNameLost,      // a route refers to a name outside the name pool
    FourSymbolNumbers,  // internal numbers of four symbols for an exchange below 1.74
    OlderThan170,       // software below 1.70: its layouts cannot be written faithfully
    ShortDialTooLong,   // a short-dial entry too long for the older entry form (below effective 2.08)
};
TOlderLayoutMisfit CheckOlderLayouts(const TData& data, std::uint16_t exchangeVersion);
// Text id that explains a misfit.
int MisfitText(TOlderLayoutMisfit misfit);

// How many routes lost their names on the way in from an exchange (or a file) of the older
// layouts: their names did not fit the name pool. Asked before the image takes the program's
// own version.
std::size_t LostRouteNames(const TData& data);

} // namespace zelvo
