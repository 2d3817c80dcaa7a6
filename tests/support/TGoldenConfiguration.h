// The golden configuration of current software, as the records of its file carry it, put
// together byte by byte from the table and block layouts rather than saved by the program;
// and a loading of such files through the ordinary command. A reader and a writer that drift
// together still agree with each other; they no longer agree with these files.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/TData.h"
#include "config/TField.h"
#include "file/ConfigFile.h"
#include "support/TConfigFileBuilder.h"
#include "support/TModelRunner.h"
#include "support/TTempDir.h"

namespace zelvo::test {

using ByteVector = std::vector<std::uint8_t>;

// 4 internal lines, of which the last 2 are the ports of the 2 system telephones; 2 trunks;
// one E&M line, one GSM line and one ISDN line (2 channels).
constexpr std::size_t GoldenLines = 4;
constexpr std::size_t GoldenPhones = 2;
constexpr std::size_t GoldenTrunks = 2;

// One block of a file: the table it carries, the bytes of each part, and how many bytes of
// the table travel (all of it, the records in use, or the parts in use).
struct TBlockLayout {
    std::uint8_t Block;
    TTableId Table;
    std::size_t PartSize;
    std::size_t Carried;
};

// The blocks of a file of current software with the lines above, in file order: the order of
// a whole read, without the identification. Blocks that give nothing are named where they
// would stand.
inline const std::vector<TBlockLayout> CurrentBlocks = {
    // 108: the exchange type check never goes into a file.
    {39, TTableId::ExchangeInfo, 251, 251},
    {40, TTableId::HardwareSlots, 144, 144},
    {0, TTableId::GlobalSettings, 231, 231},
    {38, TTableId::ModemSettings, 95, 95},
    {11, TTableId::GroupSwitchTimes, 82, 2 * 82},
    {14, TTableId::InternalLineNumbers, 4 * GoldenLines, 4 * GoldenLines},
    {15, TTableId::InternalLines, 45, GoldenLines * 45},
    {16, TTableId::InternalLineServices, 47, GoldenLines * 47},
    {43, TTableId::DialAnalysis, 250, 1500},
    {44, TTableId::Routes, 228, 456},
    {3, TTableId::RouteNames, 254, 254},
    {4, TTableId::AuthorisationTable1, 80, 80},
    {5, TTableId::AuthorisationTable2, 80, 80},
    {6, TTableId::AuthorisationTable3, 160, 160},
    {7, TTableId::AuthorisationTable4, 160, 160},
    {8, TTableId::AuthorisationTable5, 160, 160},
    {9, TTableId::AuthorisationTable6, 160, 160},
    {10, TTableId::EmergencyNumbers, 40, 40},
    {21, TTableId::ServiceNumbering, 240, 480},
    {19, TTableId::ExternalLines, 33, GoldenTrunks * 33},
    {20, TTableId::ExternalLineAccess, 122, GoldenTrunks * 122},
    // 25: the older key list, from older software only.
    {31, TTableId::Bundles, 192, 384},
    {32, TTableId::Departments, 224, 448},
    {33, TTableId::InternalLineDdi, 4 * GoldenLines, 4 * GoldenLines},
    {27, TTableId::EmLines, 32, 32},
    {34, TTableId::EmLineExtras, 8, 8},
    {28, TTableId::GsmLines, 33, 33},
    {35, TTableId::GsmLineExtras, 8, 8},
    {49, TTableId::GsmModules, 96, 96},
    {29, TTableId::IsdnLines, 193, 193},
    {30, TTableId::IsdnLineAccess, 171, 171},
    // 102: a command, not a table.
    {13, TTableId::CommonSpeedDialIndex, 200, 400},
    // 18: older software only.
    {26, TTableId::SystemPhones, 127, GoldenPhones * 127},
    // The pool travels part by part as long as some entry reaches into the part; the golden
    // entries lie in part 0 (see TGoldenConfiguration).
    {24, TTableId::SpeedDialPool, 236, 236},
    {23, TTableId::CommonSpeedDialFlags, 200, 200},
    {37, TTableId::RingingTables, 250, 1000}, // the first 1000 bytes only
    {36, TTableId::RingingIndex, 200, 200},   // high byte first, as on the wire
    {41, TTableId::DdiRingingNumbers, 200, 400},
    {42, TTableId::DdiRingingTargets, 200, 200},
    {45, TTableId::VirtualPortNumbers, 200, 796},
    {46, TTableId::VirtualLines, 220, 2189},
};

inline void PutBytes(std::vector<std::uint8_t>& table, std::size_t at, const std::vector<std::uint8_t>& bytes) {
    std::ranges::copy(bytes, table.begin() + static_cast<std::ptrdiff_t>(at));
}

inline ByteVector PaddedName(const std::string& text, std::size_t width) {
    ByteVector name(text.begin(), text.end());
    name.resize(width, 0);
    return name;
}

// The tables of the golden configuration as its records carry them. Every byte not named
// holds a filler that differs from byte to byte and table to table, so that a part stored at
// the wrong place, or a record read by the wrong length, shows.
struct TGoldenConfiguration {
    // poolParts: how many parts of the short-dial pool travel, for a test that adds entries
    // reaching further.
    explicit TGoldenConfiguration(std::size_t poolParts = 1) : Blocks(CurrentBlocks) {
        std::ranges::find(Blocks, TTableId::SpeedDialPool, &TBlockLayout::Table)->Carried = 236 * poolParts;
        for (std::size_t b = 0; b < Blocks.size(); ++b) {
            auto& table = Tables[Blocks[b].Table];
            table.resize(Blocks[b].Carried);
            for (std::size_t i = 0; i < table.size(); ++i)
                table[i] = static_cast<std::uint8_t>(7 * i + 31 * b + 1);
        }
        // Software 2.20; the line counts, E&M in the low and GSM in the high nibble of byte 5,
        // ISDN channels in byte 6.
        Header = {0x02, 0x20, GoldenLines, GoldenPhones, GoldenTrunks, 0x11, 2};

        // One module of each kind in slots 0 to 5, each with two ports: byte 0 the first port,
        // byte 1 the type, byte 2 the first line within the kind. The trunk module is of
        // variant 3. All other slots are empty.
        auto& slots = Tables[TTableId::HardwareSlots];
        std::ranges::fill(slots, 0xFF);
        PutBytes(slots, 0, {0, 0x00, 0, 0xFF});
        PutBytes(slots, 4, {2, 0x10, 0, 0xFF});
        PutBytes(slots, 8, {4, 0x23, 0, 0xFF});
        PutBytes(slots, 12, {6, 0x30, 0, 0xFF});
        PutBytes(slots, 16, {8, 0x40, 0, 0xFF});
        PutBytes(slots, 20, {10, 0x50, 0, 0xFF});
        // Revision byte 178 from 19 on: the virtual lines' byte 8 stands as it is.
        Tables[TTableId::ExchangeInfo][178] = 0x20;

        auto& global = Tables[TTableId::GlobalSettings];
        PutBytes(global, 89, {2, 5, 8, 10}); // supervisor password 2580
        PutBytes(global, 93, {1, 3, 9, 7});  // user password 1397
        global[196] = 15;                    // a 0 here would be made 1 on loading
        // User change date (32 bits, least significant byte first); the modem string from 15.
        PutBytes(Tables[TTableId::ModemSettings], 7, {0x44, 0x33, 0x22, 0x11});
        PutBytes(Tables[TTableId::ModemSettings], 15, {'A', 'T', 'Z', 0});

        // Line numbers 21, 305, 44 and 45, line 1's DDI suffix 7305 (4 symbol codes each; 10
        // is the digit 0).
        PutBytes(Tables[TTableId::InternalLineNumbers], 0, {2, 1, 0, 0, 3, 10, 5, 0, 4, 4, 0, 0, 4, 5, 0, 0});
        PutBytes(Tables[TTableId::InternalLineDdi], 0, {2, 1, 0, 0, 7, 3, 10, 5, 4, 4, 0, 0, 4, 5, 0, 0});
        // Line 1 (record A, 45 bytes): the name in bytes 2 to 15, the pickup department in
        // byte 24, intrusion (low nibble) and calling level (high nibble) in byte 27, pulse
        // dialling in bit 2 of byte 37.
        auto& lines = Tables[TTableId::InternalLines];
        PutBytes(lines, 45 + 2, PaddedName("Recepce", 14));
        lines[45 + 24] = 2;
        lines[45 + 27] = 0x52;
        lines[45 + 37] = 0x04;
        // Line 1 (record B, 47 bytes): its password 8642 in bytes 0 to 3, the daily wake-up
        // hour in BCD in byte 43, the prepaid credit high byte first in bytes 45 and 46.
        auto& services = Tables[TTableId::InternalLineServices];
        PutBytes(services, 47 + 0, {8, 6, 4, 2});
        services[47 + 43] = 0x07;
        PutBytes(services, 47 + 45, {0x01, 0x2C});

        // Trunk 0 (33 bytes): byte 0 with bit 3, which only a trunk on a module of variant 3
        // to 6 keeps; the name in bytes 1 to 14.
        auto& trunks = Tables[TTableId::ExternalLines];
        trunks[0] = 0x2A;
        PutBytes(trunks, 1, PaddedName("Linka Praha", 14));
        // Trunk 1's access record (122 bytes): internal line 1's 16-bit value, high byte
        // first, at byte 10 + 2 × 1.
        PutBytes(Tables[TTableId::ExternalLineAccess], 122 + 12, {0x04, 0x56});

        // Ringing tables 0 and 1 start at entries 0 and 0x105; the others are unused. The
        // starts travel high byte first.
        auto& ringingIndex = Tables[TTableId::RingingIndex];
        std::ranges::fill(ringingIndex, 0xFF);
        PutBytes(ringingIndex, 0, {0x00, 0x00, 0x01, 0x05});

        // One common short-dial entry at pool offset 0, in the current form: name length + 1,
        // name, number length + 1, number. System telephone 1's sixth personal entry (the 32
        // personal references lead its record, high byte first) is the same entry.
        auto& index = Tables[TTableId::CommonSpeedDialIndex];
        std::ranges::fill(index, 0xFF);
        PutBytes(index, 0, {0x00, 0x00});
        PutBytes(Tables[TTableId::SpeedDialPool], 0, {8, 'K', 'a', 'n', 't', 'y', 'n', 'a', 5, 1, 2, 3, 4});
        auto& phones = Tables[TTableId::SystemPhones];
        for (std::size_t p = 0; p < GoldenPhones; ++p)
            std::fill_n(phones.begin() + static_cast<std::ptrdiff_t>(127 * p), 64, 0xFF);
        PutBytes(phones, 127 + 2 * 5, {0x00, 0x00});

        // The names of the other kinds: E&M and GSM in bytes 1 to 14, ISDN in 169 to 182.
        PutBytes(Tables[TTableId::EmLines], 1, PaddedName("E&M Plzen", 14));
        PutBytes(Tables[TTableId::GsmLines], 1, PaddedName("GSM Ostrava", 14));
        PutBytes(Tables[TTableId::IsdnLines], 169, PaddedName("ISDN Kladno", 14));
    }

    // The records in file order. Without a trailer the settings record carries the passwords
    // itself; with one, fixed placeholders (*#*# and #*#*) stand in their place.
    std::vector<TFileRecord> Records(bool placeholders) const {
        std::vector<TFileRecord> records;
        for (const TBlockLayout& block : Blocks) {
            const auto& table = Tables.at(block.Table);
            for (std::size_t at = 0, part = 0; at < block.Carried; at += block.PartSize, ++part) {
                const std::size_t size = std::min(block.PartSize, block.Carried - at);
                records.push_back({block.Block, static_cast<std::uint8_t>(part),
                                   ByteVector(table.begin() + static_cast<std::ptrdiff_t>(at),
                                              table.begin() + static_cast<std::ptrdiff_t>(at + size))});
            }
        }
        if (placeholders) {
            auto& global = std::ranges::find(records, std::uint8_t{0}, &TFileRecord::Block)->Data;
            PutBytes(global, 89, {11, 12, 11, 12, 12, 11, 12, 11});
        }
        return records;
    }

    TConfigFileBuilder File(const std::string& magic, std::uint8_t format) const {
        TConfigFileBuilder file;
        file.Magic = magic;
        file.Format = format;
        file.Level = Access::Supervisor;
        std::ranges::copy(Header, file.Header.begin());
        file.Records = Records(magic == "ZX");
        const auto& global = Tables.at(TTableId::GlobalSettings);
        std::copy_n(global.begin() + 89, 4, file.SupervisorPassword.begin());
        std::copy_n(global.begin() + 93, 4, file.UserPassword.begin());
        return file;
    }

    std::vector<TBlockLayout> Blocks;
    std::map<TTableId, std::vector<std::uint8_t>> Tables;
    std::array<std::uint8_t, 7> Header{};
};

struct TGoldenLoading {
    TGoldenLoading() : Unused(sim::TExchangeSetup{}), Runner(Host, Unused) {}
    // Loads a file through the ordinary command, typing a supervisor password (the golden
    // configuration's by default).
    std::unique_ptr<TData> Load(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                const std::string& password = "2580") {
        const auto path = Dir / name;
        WriteBytes(path, std::string(bytes.begin(), bytes.end()));
        auto data = std::make_unique<TData>(TImageVariant::Full, Host);
        Runner.Passwords = {{password, true}};
        Result = LoadFile(*data, path, Runner);
        return data;
    }

    TTestHost Host;
    sim::TExchangeModel Unused;
    TModelRunner Runner;
    TTempDir Dir;
    TFileResult Result;
};

// A field of a record, read through its declaration.
inline std::string FieldText(const TData& data, TField field, std::size_t record = 0) {
    return ReadText(data, {field, record});
}
inline std::uint32_t FieldNumber(const TData& data, TField field, std::size_t record = 0) {
    return ReadNumber(data, {field, record});
}

} // namespace zelvo::test
