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
#include "support/TOldestFile.h"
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

// The oldest fixed layout: a marker at the first and the last byte of each part, and at the
// places where a record's bytes move, shows every part landing where it belongs.
TEST(GoldenFiles, TheOldestLayoutLandsEveryPartWhereItBelongs) {
    namespace At = test::OldestAt;
    test::TOldestFile file; // software 1.45, 4 lines and 2 system telephones (6 lines in all), 3 trunks
    struct Marker {
        std::size_t FileAt;
        std::uint8_t Value;
        TTableId Table;
        std::size_t TableAt;
        std::uint8_t Expected;
    };
    auto copied = [](std::size_t fileAt, std::uint8_t value, TTableId table, std::size_t tableAt) {
        return Marker{fileAt, value, table, tableAt, value};
    };
    const std::size_t g = At::GlobalSettings;
    const std::size_t lineA = At::InternalLines + 50 * 5, lineB = At::InternalServices + 56 * 5;
    const std::size_t trunk = At::ExternalLines + 166 * 2, access = At::ExternalAccess + 130 * 2;
    const std::vector<Marker> markers = {
        // The older global settings, piece by piece.
        copied(g + 0, 0x41, TTableId::GlobalSettings, 0),
        copied(g + 3, 0x42, TTableId::GlobalSettings, 3),
        copied(g + 4, 0x43, TTableId::GlobalSettings, 5),
        copied(g + 6, 0x44, TTableId::GlobalSettings, 7),
        copied(g + 10, 0x45, TTableId::GlobalSettings, 97),
        copied(g + 75, 0x46, TTableId::GlobalSettings, 162),
        copied(g + 79, 0x47, TTableId::GlobalSettings, 12),
        copied(g + 111, 0x48, TTableId::GlobalSettings, 44),
        copied(g + 112, 0x49, TTableId::GlobalSettings, 47),
        copied(g + 117, 0x4A, TTableId::GlobalSettings, 57),
        copied(g + 148, 0x4B, TTableId::GlobalSettings, 88),
        copied(g + 149, 0x4C, TTableId::GlobalSettings, 48),
        copied(g + 152, 0x4D, TTableId::GlobalSettings, 51),
        copied(g + 153, 0x4E, TTableId::GlobalSettings, 54),
        copied(g + 154, 0x4F, TTableId::GlobalSettings, 55),
        copied(g + 155, 0x50, TTableId::GlobalSettings, 56),
        copied(g + 236, 0x51, TTableId::GlobalSettings, 46),
        copied(g + 237, 0x52, TTableId::GlobalSettings, 52),
        copied(g + 238, 0x53, TTableId::GlobalSettings, 53),
        // Tables that stand as they are.
        copied(At::DialAnalysis, 0x54, TTableId::DialAnalysis, 0),
        copied(At::DialAnalysis + 1499, 0x55, TTableId::DialAnalysis, 1499),
        copied(At::Routes, 0x56, TTableId::Routes, 0),
        copied(At::Routes + 455, 0x57, TTableId::Routes, 455),
        copied(At::Authorisation1, 0x58, TTableId::AuthorisationTable1, 0),
        copied(At::Authorisation1 + 79, 0x59, TTableId::AuthorisationTable1, 79),
        copied(At::Authorisation2, 0x5A, TTableId::AuthorisationTable2, 0),
        copied(At::Authorisation2 + 79, 0x5B, TTableId::AuthorisationTable2, 79),
        copied(At::Authorisation3, 0x5C, TTableId::AuthorisationTable3, 0),
        copied(At::Authorisation3 + 160, 0x5D, TTableId::AuthorisationTable4, 0),
        copied(At::Authorisation3 + 639, 0x5E, TTableId::AuthorisationTable6, 159),
        copied(At::EmergencyNumbers, 0x5F, TTableId::EmergencyNumbers, 0),
        copied(At::EmergencyNumbers + 39, 0x60, TTableId::EmergencyNumbers, 39),
        copied(At::ServiceNumbering, 0x61, TTableId::ServiceNumbering, 0),
        copied(At::ServiceNumbering + 479, 0x62, TTableId::ServiceNumbering, 479),
        copied(At::SpeedDialFlags, 0x63, TTableId::CommonSpeedDialFlags, 0),
        copied(At::SpeedDialFlags + 99, 0x64, TTableId::CommonSpeedDialFlags, 99),
        // Group records of 81 bytes lose their byte 13.
        copied(At::GroupRecords + 12, 0x65, TTableId::GroupSwitchTimes, 12),
        {At::GroupRecords + 13, 0x66, TTableId::GroupSwitchTimes, 13, 0x67},
        copied(At::GroupRecords + 14, 0x67, TTableId::GroupSwitchTimes, 13),
        copied(At::GroupRecords + 80, 0x68, TTableId::GroupSwitchTimes, 79),
        copied(At::GroupRecords + 81, 0x69, TTableId::GroupSwitchTimes, 82),
        copied(At::GroupRecords + 161, 0x6A, TTableId::GroupSwitchTimes, 82 + 79),
        // Internal line 5: record A of 50 bytes into 45, record B of 56 bytes into 47.
        copied(lineA + 0, 0x6B, TTableId::InternalLines, 45 * 5 + 0),
        copied(lineA + 21, 0x6C, TTableId::InternalLines, 45 * 5 + 21),
        copied(lineA + 23, 0x01, TTableId::InternalLines, 45 * 5 + 23),
        copied(lineA + 25, 0x6D, TTableId::InternalLines, 45 * 5 + 25),
        copied(lineA + 29, 0x6E, TTableId::InternalLines, 45 * 5 + 29),
        copied(lineA + 31, 0x6F, TTableId::InternalLines, 45 * 5 + 31),
        copied(lineA + 35, 0x70, TTableId::InternalLines, 45 * 5 + 35),
        copied(lineA + 37, 0x71, TTableId::InternalLines, 45 * 5 + 37),
        copied(At::InternalLines + 50 * 55 + 37, 0x72, TTableId::InternalLines, 45 * 55 + 37),
        copied(lineB + 38, 0x73, TTableId::InternalLineServices, 47 * 5 + 38),
        {lineB + 39, 0x74, TTableId::InternalLineServices, 47 * 5 + 39, 0xFF},
        copied(lineB + 46, 0x75, TTableId::InternalLineServices, 47 * 5 + 46),
        copied(At::InternalServices + 56 * 55 + 46, 0x76, TTableId::InternalLineServices, 47 * 55 + 46),
        // Trunk 2: 166 bytes into 33, the settings at 151 to 156 moving to 23 to 28.
        copied(trunk + 1, 0x77, TTableId::ExternalLines, 33 * 2 + 1),
        copied(trunk + 15, 0x78, TTableId::ExternalLines, 33 * 2 + 15),
        copied(trunk + 17, 0x79, TTableId::ExternalLines, 33 * 2 + 17),
        copied(trunk + 22, 0x7A, TTableId::ExternalLines, 33 * 2 + 22),
        copied(trunk + 151, 0x7B, TTableId::ExternalLines, 33 * 2 + 23),
        copied(trunk + 156, 0x7C, TTableId::ExternalLines, 33 * 2 + 28),
        copied(At::ExternalLines + 166 * 23 + 156, 0x7D, TTableId::ExternalLines, 33 * 23 + 28),
        // Trunk 2's access record: 130 bytes into 122, its byte 121 first.
        copied(access + 0, 0x7E, TTableId::ExternalLineAccess, 122 * 2 + 1),
        copied(access + 120, 0x7F, TTableId::ExternalLineAccess, 122 * 2 + 121),
        copied(access + 121, 0x80, TTableId::ExternalLineAccess, 122 * 2 + 0),
        copied(At::ExternalAccess + 130 * 23 + 121, 0x81, TTableId::ExternalLineAccess, 122 * 23 + 0),
        // System telephone 1: its older key list (a code at or above the 6 internal lines
        // names a trunk) and the first 5 bytes of its third part.
        copied(At::PhoneKeys + 24 + 0, 0x02, TTableId::SystemPhones, 127 + 64),
        {At::PhoneKeys + 24 + 19, 0x07, TTableId::SystemPhones, 127 + 83, 0x81},
        {At::PhoneKeys + 24 + 20, 0x06, TTableId::SystemPhones, 127 + 120, 0x80},
        copied(At::PhoneKeys + 24 + 21, 0x82, TTableId::SystemPhones, 127 + 121),
        copied(At::PhoneTails + 100 + 0, 0x83, TTableId::SystemPhones, 127 + 122),
        copied(At::PhoneTails + 100 + 4, 0x84, TTableId::SystemPhones, 127 + 126),
        copied(At::PhoneTails + 100 * 29 + 4, 0x85, TTableId::SystemPhones, 127 * 29 + 126),
    };
    for (const Marker& m : markers)
        file.Bytes[m.FileAt] = m.Value;

    // Line 5: number 123 (3 symbols), name, password 2468; line 55, the last, number 999.
    Put(file.Bytes, At::LineNumbers + 3 * 5, {1, 2, 3});
    Put(file.Bytes, At::LineNumbers + 3 * 55, {9, 9, 9});
    Put(file.Bytes, lineA + 2, Name("Sklad", 14));
    Put(file.Bytes, lineB + 0, {2, 4, 6, 8});
    // Short dial in the older entry form (name, 0xFF, number, 0xFF): common entry 0 at pool
    // offset 0, and entry 99, the last the layout holds, near the end of the pool's bytes;
    // system telephone 1 refers to the latter as well. Offsets are high byte first.
    Put(file.Bytes, At::SpeedDialPool, {'K', 'a', 'n', 't', 0xFF, 1, 2, 3, 0xFF});
    Put(file.Bytes, At::SpeedDialPool + 14850, {'Z', 0xFF, 4, 0xFF});
    Put(file.Bytes, At::SpeedDialIndex + 2 * 99, {0x3A, 0x02});
    Put(file.Bytes, At::PhoneReferences + 64 * 1, {0x3A, 0x02});

    Loading loading;
    auto data = std::make_unique<TData>(TImageVariant::Full, loading.Host);
    loading.Runner.Passwords = {{"1357", true}};
    const auto path = loading.Dir / "oldest.dat";
    test::WriteBytes(path, file.Text());
    ASSERT_TRUE(LoadOldestFile(*data, path, loading.Runner).Ok());
    EXPECT_EQ(data->AccessLevel, Access::Supervisor);
    EXPECT_EQ(data->VersionWord(), ProgramVersionWord());
    EXPECT_EQ(data->InternalLineCount(), 6u);
    EXPECT_EQ(data->SystemPhoneCount(), 2u);
    EXPECT_EQ(data->ExternalLineCount(), 3u);

    for (const Marker& m : markers)
        EXPECT_EQ(data->Table(m.Table)[m.TableAt], m.Expected)
            << "file byte " << m.FileAt << " into " << TableRow(m.Table).Name << " byte " << m.TableAt;

    EXPECT_EQ(Text(*data, GlobalSetting::SupervisorPassword), "1357");
    EXPECT_EQ(Text(*data, GlobalSetting::UserPassword), "4629"); // the older layout has none: factory value
    EXPECT_EQ(Text(*data, InternalLineNumber::Number, 5), "123");
    EXPECT_EQ(Text(*data, InternalLineNumber::Ddi, 5), "123");
    EXPECT_EQ(Text(*data, InternalLineNumber::Number, 55), "999");
    EXPECT_EQ(Text(*data, InternalLine::Name, 5), "Sklad");
    EXPECT_EQ(Text(*data, InternalLineService::Password, 5), "2468");

    // The pool's entries in the current form, the references still pointing at them.
    const auto index = data->Table(TTableId::CommonSpeedDialIndex);
    const auto pool = data->Table(TTableId::SpeedDialPool);
    EXPECT_EQ(GetBe16(index, 0), 0);
    EXPECT_EQ(Codes(pool.begin(), pool.begin() + 9), (Codes{5, 'K', 'a', 'n', 't', 4, 1, 2, 3}));
    EXPECT_EQ(GetBe16(index, 2 * 99), 14850);
    EXPECT_EQ(Codes(pool.begin() + 14850, pool.begin() + 14854), (Codes{2, 'Z', 2, 4}));
    EXPECT_EQ(GetBe16(index, 2 * 100), 0xFFFF); // beyond the layout's 100 entries: none
    EXPECT_EQ(GetBe16(data->Record(TTableId::SystemPhones, 1), 0), 14850);
}

} // namespace
} // namespace zelvo
