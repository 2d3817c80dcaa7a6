// Golden files of older software: the oldest fixed layout, and a record file whose records
// hold the exchange's older layouts. Both are put together byte by byte from the layouts.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/Bytes.h"
#include "config/TData.h"
#include "config/Version.h"
#include "config/fields/GlobalSettingsFields.h"
#include "config/fields/InternalLineFields.h"
#include "file/ConfigFile.h"
#include "support/TGoldenConfiguration.h"
#include "support/TOldestFile.h"

namespace zelvo {
namespace {

using namespace test;

// The oldest fixed layout: a marker at the first and the last byte of each part, and at the
// places where a record's bytes move, shows every part landing where it belongs.
TEST(GoldenOlderFiles, TheOldestLayoutLandsEveryPartWhereItBelongs) {
    namespace At = OldestAt;
    TOldestFile file; // software 1.45, 4 lines and 2 system telephones (6 lines in all), 3 trunks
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
    PutBytes(file.Bytes, At::LineNumbers + 3 * 5, {1, 2, 3});
    PutBytes(file.Bytes, At::LineNumbers + 3 * 55, {9, 9, 9});
    PutBytes(file.Bytes, lineA + 2, PaddedName("Sklad", 14));
    PutBytes(file.Bytes, lineB + 0, {2, 4, 6, 8});
    // Short dial in the older entry form (name, 0xFF, number, 0xFF): common entry 0 at pool
    // offset 0, and entry 99, the last the layout holds, near the end of the pool's bytes;
    // system telephone 1 refers to the latter as well. Offsets are high byte first.
    PutBytes(file.Bytes, At::SpeedDialPool, {'K', 'a', 'n', 't', 0xFF, 1, 2, 3, 0xFF});
    PutBytes(file.Bytes, At::SpeedDialPool + 14850, {'Z', 0xFF, 4, 0xFF});
    PutBytes(file.Bytes, At::SpeedDialIndex + 2 * 99, {0x3A, 0x02});
    PutBytes(file.Bytes, At::PhoneReferences + 64 * 1, {0x3A, 0x02});

    TGoldenLoading loading;
    auto data = std::make_unique<TData>(TImageVariant::Full, loading.Host);
    loading.Runner.Passwords = {{"1357", true}};
    const auto path = loading.Dir / "oldest.dat";
    WriteBytes(path, file.Text());
    ASSERT_TRUE(LoadOldestFile(*data, path, loading.Runner).Ok());
    EXPECT_EQ(data->AccessLevel, Access::Supervisor);
    EXPECT_EQ(data->VersionWord(), ProgramVersionWord());
    EXPECT_EQ(data->InternalLineCount(), 6u);
    EXPECT_EQ(data->SystemPhoneCount(), 2u);
    EXPECT_EQ(data->ExternalLineCount(), 3u);

    for (const Marker& m : markers)
        EXPECT_EQ(data->Table(m.Table)[m.TableAt], m.Expected)
            << "file byte " << m.FileAt << " into " << TableRow(m.Table).Name << " byte " << m.TableAt;

    EXPECT_EQ(FieldText(*data, GlobalSetting::SupervisorPassword), "1357");
    EXPECT_EQ(FieldText(*data, GlobalSetting::UserPassword), "4629"); // the older layout has none: factory value
    EXPECT_EQ(FieldText(*data, InternalLineNumber::Number, 5), "123");
    EXPECT_EQ(FieldText(*data, InternalLineNumber::Ddi, 5), "123");
    EXPECT_EQ(FieldText(*data, InternalLineNumber::Number, 55), "999");
    EXPECT_EQ(FieldText(*data, InternalLine::Name, 5), "Sklad");
    EXPECT_EQ(FieldText(*data, InternalLineService::Password, 5), "2468");

    // The pool's entries in the current form, the references still pointing at them.
    const auto index = data->Table(TTableId::CommonSpeedDialIndex);
    const auto pool = data->Table(TTableId::SpeedDialPool);
    EXPECT_EQ(GetBe16(index, 0), 0);
    EXPECT_EQ(ByteVector(pool.begin(), pool.begin() + 9), (ByteVector{5, 'K', 'a', 'n', 't', 4, 1, 2, 3}));
    EXPECT_EQ(GetBe16(index, 2 * 99), 14850);
    EXPECT_EQ(ByteVector(pool.begin() + 14850, pool.begin() + 14854), (ByteVector{2, 'Z', 2, 4}));
    EXPECT_EQ(GetBe16(index, 2 * 100), 0xFFFF); // beyond the layout's 100 entries: none
    EXPECT_EQ(GetBe16(data->Record(TTableId::SystemPhones, 1), 0), 14850);
}

// A file of software 1.65, as programs of that time saved it: no checksum, 1-byte record
// lengths, and the exchange's older layouts inside the records. Each is converted on loading
// as if the exchange had sent it.
TEST(GoldenOlderFiles, AFileOfOlderSoftwareConvertsItsOlderRecords) {
    TConfigFileBuilder file;
    file.Magic = "ZC";
    file.Format = 2;
    file.Level = Access::Supervisor;
    // Software 1.65; 2 internal lines, no system telephones, 2 trunks.
    file.Header = {0x01, 0x65, 2, 0, 2, 0, 0};

    // Global settings, older layout of 245 bytes: the supervisor password at 113 to 116.
    ByteVector global(245, 0);
    global[0] = 0x41;   // into byte 0
    global[10] = 0x42;  // into byte 97
    global[79] = 0x43;  // into byte 12
    global[238] = 0x44; // into byte 53
    PutBytes(global, 113, {1, 3, 5, 7});
    for (std::size_t i = 0; i < 80; ++i) // the orders of the internal and external lines
        global[156 + i] = static_cast<std::uint8_t>(i < 56 ? i : i - 56);
    // Group records of 81 bytes: byte 13 is gone from the current record.
    ByteVector group(81, 0);
    group[13] = 0x51;
    group[14] = 0x52;
    // Numbers of 3 symbols below 1.74: 21 and 305.
    const ByteVector numbers = {2, 1, 0, 3, 10, 5};
    // Internal line 1, older record A of 50 bytes: the name, the default bundle as bits
    // (bundle 3) in byte 22, departments as bits in byte 24, the priority trunk in byte 41.
    ByteVector lineA(50, 0);
    PutBytes(lineA, 2, PaddedName("Recepce", 14));
    lineA[22] = 0b100;
    lineA[24] = 0b1;
    lineA[41] = 0x05;
    // Record B keeps its 47 bytes; its password in bytes 0 to 3.
    ByteVector lineB(47, 0);
    PutBytes(lineB, 0, {8, 6, 4, 2});
    lineB[39] = 0x12;
    // Trunk 1, older record of 166 bytes: the name, the first ringing list (two-byte entries
    // from byte 23, ended by a zero kind), and the settings at 151 to 156.
    ByteVector trunk(166, 0);
    PutBytes(trunk, 1, PaddedName("Linka Brno", 14));
    PutBytes(trunk, 23, {2, 1, 6, 0});
    PutBytes(trunk, 151, {0x61, 0x62, 0x63, 0x64, 0x65, 0x66});
    // Trunk 1's access record arrives rotated: its byte 121 leads.
    ByteVector access(122, 0);
    access[0] = 0x71;
    access[121] = 0x72;
    // Dial analysis, older part 0 of 8 entries of 16 bytes: masks, a prefix of up to 14
    // symbols, route. Entry 0: masks 0x0F, prefix 90, route 3.
    ByteVector dial(128, 0);
    PutBytes(dial, 0, {0x0F, 9, 10});
    dial[15] = 3;
    // Routes, older part 0 of 4 entries of 32 bytes: two bytes and a zero-terminated name.
    // Entries 0 and 1 share the name 0W5; entry 2 is named 9.
    ByteVector routes(128, 0);
    PutBytes(routes, 0, {7, 2, 10, 21, 5});
    PutBytes(routes, 32, {3, 0, 10, 21, 5});
    PutBytes(routes, 64, {1, 1, 9});
    // Bundles travel themselves from 1.60: bundle 0 holds trunk 1, then trunk 0.
    ByteVector bundles(192, 0xFF);
    PutBytes(bundles, 0, {0x81, 0x80});

    file.Records = {{0, 0, global},
                    {11, 0, ByteVector(81, 0)},
                    {11, 1, group},
                    {14, 0, numbers},
                    {15, 0, ByteVector(50, 0)},
                    {15, 1, lineA},
                    {16, 0, ByteVector(47, 0)},
                    {16, 1, lineB},
                    {43, 0, dial},
                    {44, 0, routes},
                    {19, 0, ByteVector(166, 0)},
                    {19, 1, trunk},
                    {20, 0, ByteVector(122, 0)},
                    {20, 1, access},
                    {31, 0, bundles},
                    {31, 1, ByteVector(192, 0xFF)},
                    {33, 0, {2, 1, 0, 0, 7, 3, 10, 5}}};

    TGoldenLoading loading;
    const auto loaded = loading.Load(file.Bytes(), "older.cfg", "1357");
    ASSERT_TRUE(loading.Result.Ok()) << loading.Result.Detail;
    const TData& data = *loaded;
    EXPECT_TRUE(loading.Runner.Messages.empty());
    EXPECT_EQ(data.AccessLevel, Access::Supervisor); // the password came from the settings record
    EXPECT_EQ(data.VersionWord(), ProgramVersionWord());
    EXPECT_EQ(data.InternalLineCount(), 2u);
    EXPECT_EQ(data.ExternalLineCount(), 2u);

    const auto settings = data.Table(TTableId::GlobalSettings);
    EXPECT_EQ((ByteVector{settings[0], settings[97], settings[12], settings[53]}),
              (ByteVector{0x41, 0x42, 0x43, 0x44}));
    EXPECT_EQ(FieldText(data, GlobalSetting::SupervisorPassword), "1357");
    EXPECT_EQ(data.Record(TTableId::GroupSwitchTimes, 1)[13], 0x52);

    EXPECT_EQ(FieldText(data, InternalLineNumber::Number, 0), "21");
    EXPECT_EQ(FieldText(data, InternalLineNumber::Number, 1), "305");
    EXPECT_EQ(FieldText(data, InternalLineNumber::Ddi, 1), "7305");
    EXPECT_EQ(FieldText(data, InternalLine::Name, 1), "Recepce");
    EXPECT_EQ(FieldNumber(data, InternalLine::PublicBundle, 1), 2u);
    EXPECT_EQ(FieldNumber(data, InternalLine::PickupDepartment, 1), 0u);
    EXPECT_EQ(FieldNumber(data, InternalLine::PriorityTrunk, 1), 0x85u);
    EXPECT_EQ(FieldText(data, InternalLineService::Password, 1), "8642");
    EXPECT_EQ(data.Record(TTableId::InternalLineServices, 1)[39], 0xFF); // meaningless before 2.12

    const auto trunkRecord = data.Record(TTableId::ExternalLines, 1);
    EXPECT_EQ(ByteVector(trunkRecord.begin() + 1, trunkRecord.begin() + 15), PaddedName("Linka Brno", 14));
    EXPECT_EQ(ByteVector(trunkRecord.begin() + 23, trunkRecord.begin() + 29),
              (ByteVector{0x61, 0x62, 0x63, 0x64, 0x65, 0x66}));
    // The ringing list became ringing table 0: its entries and the zero entry that ends it.
    EXPECT_EQ(trunkRecord[31], 0);
    EXPECT_EQ(trunkRecord[32], 0xFF);
    EXPECT_EQ(data.RingingStart(0), 0);
    const auto ringing = data.Table(TTableId::RingingTables);
    EXPECT_EQ(ByteVector(ringing.begin(), ringing.begin() + 6), (ByteVector{2, 1, 6, 0, 0, 0}));
    const auto accessRecord = data.Record(TTableId::ExternalLineAccess, 1);
    EXPECT_EQ((ByteVector{accessRecord[0], accessRecord[1]}), (ByteVector{0x72, 0x71}));

    // Dial analysis records: length, masks, route, prefix.
    const auto dialTable = data.Table(TTableId::DialAnalysis);
    EXPECT_EQ(ByteVector(dialTable.begin(), dialTable.begin() + 5), (ByteVector{5, 0x0F, 3, 9, 10}));
    // Routes: every day, 0:00 to 24:00, the two bytes, the name's place in the pool.
    EXPECT_EQ(ByteVector(data.Record(TTableId::Routes, 0).begin(), data.Record(TTableId::Routes, 0).end()),
              (ByteVector{0xFF, 0, 0xF0, 7, 2, 0}));
    EXPECT_EQ(data.Record(TTableId::Routes, 1)[5], 0);
    EXPECT_EQ(data.Record(TTableId::Routes, 2)[5], 4);
    const auto names = data.Table(TTableId::RouteNames);
    EXPECT_EQ(ByteVector(names.begin(), names.begin() + 6), (ByteVector{10, 21, 5, 0, 9, 0}));

    // No slot table before 1.70: the modules follow from the counts.
    EXPECT_EQ(data.Record(TTableId::HardwareSlots, 0)[1], 0x00);
    EXPECT_EQ(data.Record(TTableId::HardwareSlots, 1)[1], 0x20);
    // From 1.60 the bundles travel themselves and stand as the file carries them, not rebuilt
    // from the bits of the older line records.
    const auto bundleTable = data.Table(TTableId::Bundles);
    EXPECT_EQ(ByteVector(bundleTable.begin(), bundleTable.begin() + 3), (ByteVector{0x81, 0x80, 0xFF}));
}

// A file of software 2.05: system telephones in the 83-byte record of software from 1.70 to
// before 2.10, and short-dial entries in the older form, which loading brings to the current
// form.
TEST(GoldenOlderFiles, AFileOfSoftware205ConvertsItsTelephonesAndShortDial) {
    TConfigFileBuilder file;                   // "ZX", format 3: the passwords are in the trailer
    file.Header = {0x02, 0x05, 2, 2, 0, 0, 0}; // 2 internal lines, both system telephone ports
    file.SupervisorPassword = {1, 3, 5, 7};
    file.UserPassword = {2, 2, 2, 2};
    // Telephone 1, 83 bytes: 20 short-dial references (high byte first) in bytes 0 to 39,
    // 20 keys in the even bytes 40 to 78 (the odd bytes after them belong to the exchange),
    // byte 80 and byte 82.
    ByteVector phone(83, 0xFF);
    PutBytes(phone, 0, {0x00, 0x00}); // the first reference: the pool entry at offset 0
    phone[40] = 0x80;                 // key 0: trunk 0
    phone[41] = 0x5A;
    phone[78] = 0x01; // key 19: internal line 1
    phone[80] = 0x00;
    phone[81] = 0x5B;
    phone[82] = 0x42;
    // The pool's entry at offset 0 in the older form: name, 0xFF, number, 0xFF.
    ByteVector pool(236, 0);
    PutBytes(pool, 0, {'J', 'a', 'n', 0xFF, 5, 5, 0xFF});
    file.Records = {{26, 0, ByteVector(83, 0xFF)}, {26, 1, phone}, {24, 0, pool}};

    TGoldenLoading loading;
    const auto data = loading.Load(file.Bytes(), "telephones.cfg", "1357");
    ASSERT_TRUE(loading.Result.Ok()) << loading.Result.Detail;
    EXPECT_EQ(data->AccessLevel, Access::Supervisor);
    EXPECT_EQ(FieldText(*data, GlobalSetting::UserPassword), "2222");

    const auto record = data->Record(TTableId::SystemPhones, 1);
    ByteVector expected(127, 0xFF); // 32 references, 56 keys
    PutBytes(expected, 0, {0x00, 0x00});
    expected[64] = 0x80;
    expected[83] = 0x01;
    expected[120] = 0x00; // from byte 80
    expected[121] = 3;
    expected[122] = 0x42;                                 // from byte 82
    std::fill(expected.begin() + 123, expected.end(), 0); // the rest of the record is cleared
    EXPECT_EQ(ByteVector(record.begin(), record.end()), expected);
    const auto converted = data->Table(TTableId::SpeedDialPool);
    EXPECT_EQ(ByteVector(converted.begin(), converted.begin() + 7), (ByteVector{4, 'J', 'a', 'n', 3, 5, 5}));
}

} // namespace
} // namespace zelvo
