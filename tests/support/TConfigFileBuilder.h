// A configuration file put together from its layout byte by byte, without the program's
// writer: the header, the block records in the form of the file's format, and for "ZX" files
// the checksum and the password trailer. Files built with it catch a reader and a writer that
// drift from the layout together, which a save-then-load test cannot see.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "link/Crc32.h"

namespace zelvo::test {

struct TFileRecord {
    std::uint8_t Block;
    std::uint8_t Part;
    std::vector<std::uint8_t> Data;
};

class TConfigFileBuilder {
public:
    // "ZX" files end with a checksum and the password trailer; "ZC" files have neither.
    std::string Magic = "ZX";
    // 3: a 2-byte length (least significant first) and the write command byte before the block
    // id; any other: a 1-byte length right before the block id.
    std::uint8_t Format = 3;
    std::uint8_t Level = 1; // the access level the file was saved at
    std::array<std::uint8_t, 7> Header{};
    std::vector<TFileRecord> Records;
    // Symbol codes; only a "ZX" trailer carries them.
    std::array<std::uint8_t, 4> SupervisorPassword{};
    std::array<std::uint8_t, 4> UserPassword{};

    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out = {static_cast<std::uint8_t>(Magic.at(0)), static_cast<std::uint8_t>(Magic.at(1)),
                                         Format, Level};
        out.insert(out.end(), Header.begin(), Header.end());
        for (const TFileRecord& record : Records) {
            if (Format == 3) {
                // The length counts the whole record: itself, the command, block and part bytes.
                const std::size_t length = 2 + 3 + record.Data.size();
                out.insert(out.end(), {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8), 1,
                                       record.Block, record.Part});
            } else {
                const std::size_t length = 1 + 2 + record.Data.size();
                if (length > 255)
                    throw std::length_error("record too long for a 1-byte length");
                out.insert(out.end(), {static_cast<std::uint8_t>(length), record.Block, record.Part});
            }
            out.insert(out.end(), record.Data.begin(), record.Data.end());
        }
        if (Magic != "ZX")
            return out;
        // The checksum covers the capacity header and the records, not "ZX", format and level.
        // It is the standard CRC-32, whose check value BytesTest pins, not the writer's own.
        const std::uint32_t crc = Crc32(std::span(out).subspan(4));
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
        std::array<std::uint8_t, 12> trailer{}; // bytes 8 to 11 carry nothing
        std::copy(SupervisorPassword.begin(), SupervisorPassword.end(), trailer.begin());
        std::copy(UserPassword.begin(), UserPassword.end(), trailer.begin() + 4);
        for (std::size_t i = 0; i < trailer.size(); ++i)
            out.push_back(trailer[i] ^ static_cast<std::uint8_t>(crc >> (8 * (i % 4))));
        return out;
    }
};

} // namespace zelvo::test
