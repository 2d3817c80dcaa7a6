// Golden configuration files, put together byte by byte from the file layouts rather than
// saved by the program: the reader must find every known field where the layout puts it, and
// the writer must give the same bytes back. A reader and a writer that drift together still
// agree with each other; they no longer agree with these files.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "config/Bytes.h"
#include "config/DosDateTime.h"
#include "config/TData.h"
#include "config/TField.h"
#include "config/Version.h"
#include "config/fields/GlobalSettingsFields.h"
#include "config/fields/InternalLineFields.h"
#include "file/ConfigFile.h"
#include "support/TConfigFileBuilder.h"
#include "support/TModelRunner.h"
#include "support/TTempDir.h"

namespace zelvo {
namespace {

using test::TConfigFileBuilder;
using test::TFileRecord;

using Codes = std::vector<std::uint8_t>;

constexpr std::size_t Lines = 2;
constexpr std::size_t Trunks = 2;

// One block of a file: the table it carries, the bytes of each part, and how many bytes of
// the table travel (all of it, the records in use, or the parts in use).
struct TBlockLayout {
    std::uint8_t Block;
    TTableId Table;
    std::size_t PartSize;
    std::size_t Carried;
};

// The blocks of a file of current software with 2 internal lines and 2 trunks and nothing
// else, in file order: the order of a whole read, without the identification. Blocks that
// give nothing here are named where they would stand.
const std::vector<TBlockLayout> CurrentBlocks = {
    // 108: the exchange type check never goes into a file.
    {39, TTableId::ExchangeInfo, 251, 251},
    {40, TTableId::HardwareSlots, 144, 144},
    {0, TTableId::GlobalSettings, 231, 231},
    {38, TTableId::ModemSettings, 95, 95},
    {11, TTableId::GroupSwitchTimes, 82, 2 * 82},
    {14, TTableId::InternalLineNumbers, 4 * Lines, 4 * Lines},
    {15, TTableId::InternalLines, 45, Lines * 45},
    {16, TTableId::InternalLineServices, 47, Lines * 47},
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
    {19, TTableId::ExternalLines, 33, Trunks * 33},
    {20, TTableId::ExternalLineAccess, 122, Trunks * 122},
    // 25: the older key list, from older software only.
    {31, TTableId::Bundles, 192, 384},
    {32, TTableId::Departments, 224, 448},
    {33, TTableId::InternalLineDdi, 4 * Lines, 4 * Lines},
    // 27, 34, 28, 35, 49, 29, 30: no E&M, GSM or ISDN lines. 102: a command, not a table.
    {13, TTableId::CommonSpeedDialIndex, 200, 400},
    // 18: older software only. 26: no system telephones.
    // The pool travels only as far as some entry lies in it: the one entry, at offset 0.
    {24, TTableId::SpeedDialPool, 236, 236},
    {23, TTableId::CommonSpeedDialFlags, 200, 200},
    {37, TTableId::RingingTables, 250, 1000}, // the first 1000 bytes only
    {36, TTableId::RingingIndex, 200, 200},  // high byte first, as on the wire
    {41, TTableId::DdiRingingNumbers, 200, 400},
    {42, TTableId::DdiRingingTargets, 200, 200},
    {45, TTableId::VirtualPortNumbers, 200, 796},
    {46, TTableId::VirtualLines, 220, 2189},
};

void Put(std::vector<std::uint8_t>& table, std::size_t at, const std::vector<std::uint8_t>& bytes) {
    std::ranges::copy(bytes, table.begin() + static_cast<std::ptrdiff_t>(at));
}

Codes Name(const std::string& text, std::size_t width) {
    Codes name(text.begin(), text.end());
    name.resize(width, 0);
    return name;
}

// The tables of the golden configuration as its records carry them. Every byte not named
// holds a filler that differs from byte to byte and table to table, so that a part stored at
// the wrong place, or a record read by the wrong length, shows.
struct TGolden {
    TGolden() {
        for (std::size_t b = 0; b < CurrentBlocks.size(); ++b) {
            auto& table = Tables[CurrentBlocks[b].Table];
            table.resize(CurrentBlocks[b].Carried);
            for (std::size_t i = 0; i < table.size(); ++i)
                table[i] = static_cast<std::uint8_t>(7 * i + 31 * b + 1);
        }
        // Software 2.20; 2 internal lines, no system telephones, 2 trunks, no E&M, GSM or ISDN.
        Header = {0x02, 0x20, Lines, 0, Trunks, 0x00, 0};

        // Slot 0: an internal-line module (ports 0 and 1, lines 0 and 1); slot 1: a trunk
        // module of variant 3 (ports 2 and 3, trunks 0 and 1); all other slots empty.
        auto& slots = Tables[TTableId::HardwareSlots];
        std::ranges::fill(slots, 0xFF);
        Put(slots, 0, {0, 0x00, 0, 0xFF});
        Put(slots, 4, {2, 0x23, 0, 0xFF});
        // Revision byte 178 from 19 on: the virtual lines' byte 8 stands as it is.
        Tables[TTableId::ExchangeInfo][178] = 0x20;

        auto& global = Tables[TTableId::GlobalSettings];
        Put(global, 89, {2, 5, 8, 10}); // supervisor password 2580
        Put(global, 93, {1, 3, 9, 7});  // user password 1397
        global[196] = 15;               // a 0 here would be made 1 on loading
        // User change date (32 bits, least significant byte first); the modem string from 15.
        Put(Tables[TTableId::ModemSettings], 7, {0x44, 0x33, 0x22, 0x11});
        Put(Tables[TTableId::ModemSettings], 15, {'A', 'T', 'Z', 0});

        // Line numbers 21 and 305, the second line's DDI suffix 7305 (4 symbol codes each; 10
        // is the digit 0).
        Put(Tables[TTableId::InternalLineNumbers], 0, {2, 1, 0, 0, 3, 10, 5, 0});
        Put(Tables[TTableId::InternalLineDdi], 0, {2, 1, 0, 0, 7, 3, 10, 5});
        // Line 1 (record A, 45 bytes): the name in bytes 2 to 15, the pickup department in
        // byte 24, intrusion (low nibble) and calling level (high nibble) in byte 27, pulse
        // dialling in bit 2 of byte 37.
        auto& lines = Tables[TTableId::InternalLines];
        Put(lines, 45 + 2, Name("Recepce", 14));
        lines[45 + 24] = 2;
        lines[45 + 27] = 0x52;
        lines[45 + 37] = 0x04;
        // Line 1 (record B, 47 bytes): its password 8642 in bytes 0 to 3, the daily wake-up
        // hour in BCD in byte 43, the prepaid credit high byte first in bytes 45 and 46.
        auto& services = Tables[TTableId::InternalLineServices];
        Put(services, 47 + 0, {8, 6, 4, 2});
        services[47 + 43] = 0x07;
        Put(services, 47 + 45, {0x01, 0x2C});

        // Trunk 0 (33 bytes): byte 0 with bit 3, which only a trunk on a module of variant 3
        // to 6 keeps; the name in bytes 1 to 14.
        auto& trunks = Tables[TTableId::ExternalLines];
        trunks[0] = 0x2A;
        Put(trunks, 1, Name("Linka Praha", 14));
        // Trunk 1's access record (122 bytes): internal line 1's 16-bit value, high byte
        // first, at byte 10 + 2 × 1.
        Put(Tables[TTableId::ExternalLineAccess], 122 + 12, {0x04, 0x56});

        // Ringing tables 0 and 1 start at entries 0 and 0x105; the others are unused. The
        // starts travel high byte first.
        auto& ringingIndex = Tables[TTableId::RingingIndex];
        std::ranges::fill(ringingIndex, 0xFF);
        Put(ringingIndex, 0, {0x00, 0x00, 0x01, 0x05});

        // One common short-dial entry at pool offset 0, in the current form: name length + 1,
        // name, number length + 1, number.
        auto& index = Tables[TTableId::CommonSpeedDialIndex];
        std::ranges::fill(index, 0xFF);
        Put(index, 0, {0x00, 0x00});
        Put(Tables[TTableId::SpeedDialPool], 0, {8, 'K', 'a', 'n', 't', 'y', 'n', 'a', 5, 1, 2, 3, 4});
    }

    // The records in file order. Without a trailer the settings record carries the passwords
    // itself; with one, fixed placeholders (*#*# and #*#*) stand in their place.
    std::vector<TFileRecord> Records(bool placeholders) const {
        std::vector<TFileRecord> records;
        for (const TBlockLayout& block : CurrentBlocks) {
            const auto& table = Tables.at(block.Table);
            for (std::size_t at = 0, part = 0; at < block.Carried; at += block.PartSize, ++part) {
                const std::size_t size = std::min(block.PartSize, block.Carried - at);
                records.push_back({block.Block, static_cast<std::uint8_t>(part),
                                   Codes(table.begin() + static_cast<std::ptrdiff_t>(at),
                                         table.begin() + static_cast<std::ptrdiff_t>(at + size))});
            }
        }
        if (placeholders) {
            auto& global = std::ranges::find(records, std::uint8_t{0}, &TFileRecord::Block)->Data;
            Put(global, 89, {11, 12, 11, 12, 12, 11, 12, 11});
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

    std::map<TTableId, std::vector<std::uint8_t>> Tables;
    std::array<std::uint8_t, 7> Header{};
};

struct Loading {
    Loading() : Unused(sim::TExchangeSetup{}), Runner(Host, Unused) {}
    // Loads a file through the ordinary command, typing the golden supervisor password.
    std::unique_ptr<TData> Load(const std::vector<std::uint8_t>& bytes, const std::string& name) {
        const auto path = Dir / name;
        test::WriteBytes(path, std::string(bytes.begin(), bytes.end()));
        auto data = std::make_unique<TData>(TImageVariant::Full, Host);
        Runner.Passwords = {{"2580", true}};
        Result = LoadFile(*data, path, Runner);
        return data;
    }

    test::TTestHost Host;
    sim::TExchangeModel Unused;
    test::TModelRunner Runner;
    test::TTempDir Dir;
    TFileResult Result;
};

std::string Text(const TData& data, TField field, std::size_t record = 0) { return ReadText(data, {field, record}); }
std::uint32_t Number(const TData& data, TField field, std::size_t record = 0) {
    return ReadNumber(data, {field, record});
}

// The named fields of the golden configuration, read through their declarations.
void ExpectGoldenFields(const TData& data) {
    EXPECT_EQ(data.InternalLineCount(), Lines);
    EXPECT_EQ(data.SystemPhoneCount(), 0u);
    EXPECT_EQ(data.ExternalLineCount(), Trunks);
    EXPECT_EQ(Text(data, GlobalSetting::SupervisorPassword), "2580");
    EXPECT_EQ(Text(data, GlobalSetting::UserPassword), "1397");
    EXPECT_EQ(Text(data, InternalLineNumber::Number, 0), "21");
    EXPECT_EQ(Text(data, InternalLineNumber::Number, 1), "305");
    EXPECT_EQ(Text(data, InternalLineNumber::Ddi, 1), "7305");
    EXPECT_EQ(Text(data, InternalLine::Name, 1), "Recepce");
    EXPECT_EQ(Number(data, InternalLine::PickupDepartment, 1), 2u);
    EXPECT_EQ(Number(data, InternalLine::IntrusionLevel, 1), 2u);
    EXPECT_EQ(Number(data, InternalLine::CallingLevel, 1), 5u);
    EXPECT_EQ(Number(data, InternalLine::PulseDialling, 1), 1u);
    EXPECT_EQ(Text(data, InternalLineService::Password, 1), "8642");
    EXPECT_EQ(Number(data, InternalLineService::WakeUpDailyHour, 1), 7u);
    EXPECT_EQ(Number(data, InternalLineService::PrepaidCredit, 1), 300u);
    // Ports follow from the slots: line 1 on the internal-line module, trunk 1 on port 3 of
    // the trunk module in slot 1.
    EXPECT_EQ(Number(data, InternalLineNumber::PortType, 1), 0x00u);
    const auto trunkPort = data.Record(TTableId::ExternalLinePorts, 1);
    EXPECT_EQ(Codes(trunkPort.begin(), trunkPort.begin() + 3), (Codes{3, 1, 0x23}));
    const auto trunk = data.Record(TTableId::ExternalLines, 0);
    EXPECT_EQ(trunk[0], 0x2A);
    EXPECT_EQ(Codes(trunk.begin() + 1, trunk.begin() + 15), Name("Linka Praha", 14));
    EXPECT_EQ(GetBe16(data.Record(TTableId::ExternalLineAccess, 1), 12), 0x0456);
    EXPECT_EQ(data.RingingStart(0), 0);
    EXPECT_EQ(data.RingingStart(1), 0x0105);
    EXPECT_EQ(data.RingingStart(2), 0xFFFF);
    EXPECT_EQ(GetLe32(data.Table(TTableId::ModemSettings), 7), 0x11223344u);
}

// Every byte that travelled is in its table where the layout puts it.
void ExpectGoldenTables(const TData& data, const TGolden& golden, bool withRouteNames) {
    for (const TBlockLayout& block : CurrentBlocks) {
        if (block.Table == TTableId::RouteNames && !withRouteNames)
            continue;
        const Codes& expected = golden.Tables.at(block.Table);
        Codes actual(data.Table(block.Table).begin(), data.Table(block.Table).begin() + expected.size());
        if (block.Table == TTableId::RingingIndex) // the image keeps the starts in its own byte order
            for (std::size_t t = 0; t < 100; ++t)
                SetBe16(actual, 2 * t, data.RingingStart(t));
        EXPECT_EQ(actual, expected) << TableRow(block.Table).Name;
    }
}

TEST(GoldenFiles, EveryFormatTheProgramReadsLoadsTheDocumentedFields) {
    const TGolden golden;
    struct Case {
        std::string magic;
        std::uint8_t format;
    };
    for (const Case& c : {Case{"ZX", 3}, Case{"ZX", 2}, Case{"ZC", 3}, Case{"ZC", 2}}) {
        SCOPED_TRACE(c.magic + " format " + std::to_string(c.format));
        TConfigFileBuilder file = golden.File(c.magic, c.format);
        // A 1-byte length cannot hold the 254 bytes of the route names; software that wrote
        // such files had none.
        if (c.format == 2)
            std::erase_if(file.Records, [](const TFileRecord& r) { return r.Block == 3; });
        Loading loading;
        const auto data = loading.Load(file.Bytes(), "golden.cfg");
        ASSERT_TRUE(loading.Result.Ok()) << loading.Result.Detail;
        EXPECT_TRUE(loading.Runner.Messages.empty());
        EXPECT_EQ(data->AccessLevel, Access::Supervisor);
        EXPECT_EQ(data->VersionWord(), ProgramVersionWord());
        ExpectGoldenFields(*data);
        ExpectGoldenTables(*data, golden, c.format == 3);
    }
}

TEST(GoldenFiles, SavingTheLoadedImageGivesTheDocumentedBytesBack) {
    const TGolden golden;
    Loading loading;
    const auto data = loading.Load(golden.File("ZX", 3).Bytes(), "golden.cfg");
    ASSERT_TRUE(loading.Result.Ok()) << loading.Result.Detail;
    const auto saved = loading.Dir / "saved.cfg";
    ASSERT_TRUE(SaveFile(*data, saved, loading.Runner).Ok());

    // Saving stamps two things of its own: the program's version in the header, and the
    // supervisor's change date (bytes 11 to 14, least significant byte first) in the modem
    // settings. Everything else, the checksum and the trailer with them, is the golden file.
    TGolden expected = golden;
    expected.Header[0] = static_cast<std::uint8_t>(ProgramVersionWord() >> 8);
    expected.Header[1] = static_cast<std::uint8_t>(ProgramVersionWord());
    const std::uint32_t stamp = DosDateTime(loading.Host.Now());
    Put(expected.Tables[TTableId::ModemSettings], 11,
        {static_cast<std::uint8_t>(stamp), static_cast<std::uint8_t>(stamp >> 8), static_cast<std::uint8_t>(stamp >> 16),
         static_cast<std::uint8_t>(stamp >> 24)});
    const std::string bytes = test::ReadBytes(saved);
    EXPECT_EQ(Codes(bytes.begin(), bytes.end()), expected.File("ZX", 3).Bytes());
}

} // namespace
} // namespace zelvo
