// Configuration file bytes changed the way a faulty program or a hand edit would change them,
// for the tests of damaged and older files.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/Bytes.h"
#include "link/Crc32.h"

namespace zelvo::test {

// A changed "ZX" file made to pass its checksum again: the CRC over the header and the
// records, and the trailer's passwords combined with the new CRC instead of the old one.
inline std::vector<std::uint8_t> Resealed(std::vector<std::uint8_t> bytes) {
    const std::size_t crcAt = bytes.size() - 16;
    const std::uint32_t old = GetLe32(bytes, crcAt);
    const std::uint32_t crc = Crc32(std::span(bytes).subspan(4, crcAt - 4));
    for (std::size_t i = 0; i < 4; ++i)
        bytes[crcAt + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    for (std::size_t i = 0; i < 12; ++i)
        bytes[crcAt + 4 + i] ^= static_cast<std::uint8_t>((old ^ crc) >> (8 * (i % 4)));
    return bytes;
}

// The same file with 1-byte record lengths and without the leading command byte. The route
// names record is too long for a 1-byte length; software of that format had none.
inline std::vector<std::uint8_t> AsFormat2(const std::vector<std::uint8_t>& format3, bool withTrailer) {
    std::vector<std::uint8_t> out(format3.begin(), format3.begin() + 11);
    out[2] = 2;
    if (!withTrailer)
        out[1] = 'C';
    std::size_t at = 11;
    while (at < format3.size() - 16) {
        const std::size_t length = GetLe16(format3, at);
        if (length - 2 <= 255) {
            out.push_back(static_cast<std::uint8_t>(length - 2));
            out.insert(out.end(), format3.begin() + static_cast<std::ptrdiff_t>(at + 3),
                       format3.begin() + static_cast<std::ptrdiff_t>(at + length));
        }
        at += length;
    }
    if (!withTrailer)
        return out;
    out.insert(out.end(), format3.end() - 16, format3.end());
    return Resealed(out);
}

// Where the records of a format 3 "ZX" file start, in file order.
inline std::vector<std::size_t> RecordStarts(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 11; at < bytes.size() - 16; at += GetLe16(bytes, at))
        starts.push_back(at);
    return starts;
}

} // namespace zelvo::test
