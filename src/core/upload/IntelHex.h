// Reading Intel HEX text into a 64 KiB software image.
#pragma once

#include <array>
#include <cstdint>
#include <istream>

namespace zelvo {

inline constexpr std::size_t HexImageSize = 65536;
using THexImage = std::array<std::uint8_t, HexImageSize>;

enum class THexRead : std::uint8_t {
    Ok,        // an end-of-file record was reached
    BadRecord, // a record does not parse, its checksum is wrong, it reaches past 64 KiB, it
               // names a non-zero extended address, or the text ends without an end record
};

// Reads the records of one file into image (which the caller fills with 0xFF first). Lines not
// starting with ':' are skipped, and lines may be of any length. Data records are copied at
// their 16-bit address; only an end-of-file record (type 01) ends the file; extended addresses
// of zero (types 02 and 04, as toolchains put them first) and start addresses (03, 05) are
// skipped, since they place nothing.
THexRead ReadIntelHex(std::istream& text, THexImage& image);

} // namespace zelvo
