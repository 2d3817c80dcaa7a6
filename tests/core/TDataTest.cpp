/*
 * Checks the configuration image TData. It covers a new full image's factory values and default
 * records, field by field and then as CRC sums per table. It covers the light variant, which holds
 * only some tables. It also covers the steps that rewrite the image: restoring factory values,
 * renumbering slots and deriving ports, converting an older capacity header, clamping counts,
 * sorting internal lines and normalising. Each test builds its own image and changes bytes through
 * the spans that Table and Record return. It then calls one step and reads the bytes back, so no
 * state passes between tests.
 */
#include <gtest/gtest.h>

#include <map>

#include <algorithm>

#include "config/Symbols.h"
#include "config/TData.h"
#include "config/Version.h"
#include "link/Crc32.h"

namespace zelvo {
namespace {

// Reads a line's number as text, taking the first four codes of its record; an unused number reads
// back as empty text, as the counts tests expect.
std::string Number(const TData& data, TTableId table, std::size_t line) {
    return CodesToText(data.Record(table, line), 4);
}

// Overwrites the start of an internal line's number record with the four codes TextToCodes gives
// for the text; "" gives the empty number the sort test needs.
void PutNumber(TData& data, std::size_t line, std::string_view text) {
    std::ranges::copy(TextToCodes(text, 4), data.Record(TTableId::InternalLineNumbers, line).begin());
}

TEST(TData, NewFullImageHasFactoryValuesAndDefaultRecords) {
    TData data(TImageVariant::Full);
    const auto header = data.Table(TTableId::CapacityHeader);
    EXPECT_EQ(data.VersionWord(), ProgramVersionWord());
    // Every header byte after the first two is zero in a new image, yet default records exist for
    // all 56 internal lines checked below.
    EXPECT_TRUE(std::all_of(header.begin() + 2, header.end(), [](auto b) { return b == 0; }));
    EXPECT_TRUE(std::ranges::all_of(data.Table(TTableId::HardwareSlots), [](auto b) { return b == 0xFF; }));
    EXPECT_TRUE(std::ranges::all_of(data.Table(TTableId::ExchangeInfo), [](auto b) { return b == 0xFF; }));

    // Numbers 11 to 72, skipping those that end in 0, in both number tables.
    std::vector<std::string> expected;
    // Worked example: n runs from 11 and skips 20, 30 up to 70. That gives nine numbers in each
    // ten from 11 to 69, 54 in all, then 71 and 72, so the 56th is "72".
    for (int n = 11; expected.size() < 56; ++n)
        if (n % 10 != 0)
            expected.push_back(std::to_string(n));
    for (std::size_t line = 0; line < 56; ++line) {
        EXPECT_EQ(Number(data, TTableId::InternalLineNumbers, line), expected[line]);
        EXPECT_EQ(Number(data, TTableId::InternalLineDdi, line), expected[line]);
        // An internal line's name is the 14 bytes from byte 2 of its record, and the default
        // begins with a space.
        EXPECT_EQ(ReadName(data.Record(TTableId::InternalLines, line).subspan(2, 14)), " Beze jmena");
    }
    EXPECT_EQ(expected.back(), "72");
    // External, E&M and GSM records keep their name from byte 1; the ISDN record keeps it from
    // byte 169, after the bytes checked in the next test.
    for (std::size_t n = 0; n < 24; ++n)
        EXPECT_EQ(ReadName(data.Record(TTableId::ExternalLines, n).subspan(1, 14)), "Vnejsi linka");
    for (std::size_t n = 0; n < 12; ++n)
        EXPECT_EQ(ReadName(data.Record(TTableId::EmLines, n).subspan(1, 14)), "E&M linka");
    for (std::size_t n = 0; n < 6; ++n) {
        EXPECT_EQ(ReadName(data.Record(TTableId::GsmLines, n).subspan(1, 14)), "GSM linka");
        EXPECT_EQ(ReadName(data.Record(TTableId::IsdnLines, n).subspan(169, 14)), "ISDN linka");
    }
}

TEST(TData, DefaultRecordsByteByByte) {
    TData data(TImageVariant::Full);
    const auto a = data.Record(TTableId::InternalLines, 3);
    const std::vector<std::uint8_t> expectedA = {15,  4,  ' ', 'B',  'e',  'z',  'e',  ' ',  'j',  'm',  'e',  'n',
                                                 'a', 0,  0,   0,    1,    1,    2,    0xFF, 0xFF, 0xFF, 0,    0,
                                                 0,   20, 10,  0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                 3,   0,  0,   0xFF, 0,    0xFF, 0xFF, 0xFF, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(a.begin(), a.end()), expectedA);
    // Only the services record's first eight bytes and a few later bytes are pinned here; the rest
    // is covered by the checksum test at the end.
    const auto b = data.Record(TTableId::InternalLineServices, 3);
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.begin() + 8),
              (std::vector<std::uint8_t>{4, 6, 2, 9, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(b[41], 0x99);
    EXPECT_EQ(b[44], 0x99);
    EXPECT_EQ(b[45], 0xFF);
    EXPECT_EQ(b[46], 0xFF);
    EXPECT_EQ(b[40], 0);
    const auto e = data.Record(TTableId::ExternalLines, 0);
    EXPECT_EQ(e[0], 0x22);
    EXPECT_EQ(e[16], 0xFF);
    EXPECT_EQ(e[18], 5);
    EXPECT_EQ(e[25], 39);
    EXPECT_EQ(e[27], 7);
    // GetBe16 reads two bytes big-endian from the given offset, so 0xFFFF means both bytes at 8
    // and 9 are 0xFF.
    EXPECT_EQ(GetBe16(data.Record(TTableId::ExternalLineAccess, 0), 8), 0xFFFF);
    const auto isdn = data.Record(TTableId::IsdnLines, 2);
    EXPECT_EQ(isdn[168], 2);
    // 21 * 7 + 18 is byte 165 and 21 * 7 + 20 is byte 167, just before byte 168 checked above and
    // the ISDN name at 169.
    EXPECT_EQ(isdn[21 * 7 + 18], 0xFF);
    EXPECT_EQ(isdn[21 * 7 + 20], 7);
    EXPECT_EQ(GetBe16(data.Record(TTableId::IsdnLineAccess, 2), 57), 0xFFFF);
    const auto phone = data.Record(TTableId::SystemPhones, 0);
    EXPECT_EQ(phone[121], 0xF3);
    EXPECT_EQ(phone[122], 0);
    EXPECT_EQ(phone[64], 0xFF); // no lines exist yet, so no key names one
}

TEST(TData, FactoryTables) {
    TData data(TImageVariant::Full);
    const auto g = data.Table(TTableId::GlobalSettings);
    EXPECT_EQ(g[9], 20);
    EXPECT_EQ(g[12], 10);
    EXPECT_EQ(g[30], 50);
    EXPECT_EQ(GetBe16(g, 31), 300);
    EXPECT_EQ(GetBe16(g, 55), 290);
    EXPECT_EQ(g[78], 18);
    EXPECT_EQ(CodesToText(g.subspan(89, 4), 4), "4629");
    EXPECT_EQ(CodesToText(g.subspan(93, 4), 4), "4629");
    // Reads a zero-terminated string from byte 163: its 23 characters end at byte 185, so the
    // terminator is byte 186, checked next.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&g[163])), "LOLUH-NKPZY beiifardwm!");
    EXPECT_EQ(g[186], 0);
    EXPECT_EQ(GetBe16(g, 203), 900);
    EXPECT_EQ(g[219], 176);
    EXPECT_EQ(g[221], 35);
    EXPECT_EQ(g[230], 176);

    const auto services = data.Table(TTableId::ServiceNumbering);
    // Service entry i is four codes starting at byte 4 * i, so entry 117 starts at byte 468. An
    // empty result marks an entry with no number.
    auto service = [&](std::size_t i) { return CodesToText(services.subspan(4 * i, 4), 4); };
    EXPECT_EQ(service(0), "0");
    EXPECT_EQ(service(1), "#71");
    EXPECT_EQ(service(21), "");
    EXPECT_EQ(service(36), "80#");
    EXPECT_EQ(service(49), "#A");
    EXPECT_EQ(service(73), "#881");
    EXPECT_EQ(service(114), "A");
    EXPECT_EQ(service(117), "#520");
    EXPECT_EQ(service(119), "");

    EXPECT_EQ(data.RingingStart(0), 0);
    EXPECT_EQ(data.RingingStart(1), 4);
    // 0xFFFF is what RingingStart gives for a table with no start.
    EXPECT_EQ(data.RingingStart(2), 0xFFFF);
    EXPECT_EQ(data.Table(TTableId::RingingTables)[8], 20);
    EXPECT_EQ(CodesToText(data.Table(TTableId::EmergencyNumbers).subspan(20, 5), 5), "112");
    EXPECT_EQ(CodesToText(data.Table(TTableId::AuthorisationTable1).subspan(5, 5), 5), "00");
    EXPECT_EQ(data.Table(TTableId::DialAnalysis)[1], 0xFF);
    EXPECT_EQ(data.Record(TTableId::Routes, 75)[5], 0xFF);
    EXPECT_EQ(data.Table(TTableId::DdiRingingTargets)[199], 1);
    EXPECT_EQ(GetBe16(data.Record(TTableId::VirtualLines, 198), 9), 0xFFFF);
    EXPECT_EQ(data.Record(TTableId::GroupSwitchTimes, 1)[11], 16);
}

TEST(TData, LightImageHasOnlyTheServiceTables) {
    TData light(TImageVariant::Light);
    // The light image holds GlobalSettings, the number table and the GSM module status, but not
    // the internal-line records. Table gives an empty span for an absent table, and the settings
    // that are present start all zero.
    EXPECT_TRUE(light.Has(TTableId::GlobalSettings));
    EXPECT_TRUE(light.Has(TTableId::InternalLineNumbers));
    EXPECT_TRUE(light.Has(TTableId::GsmModuleStatus));
    EXPECT_FALSE(light.Has(TTableId::InternalLines));
    EXPECT_TRUE(light.Table(TTableId::SpeedDialPool).empty());
    EXPECT_TRUE(std::ranges::all_of(light.Table(TTableId::GlobalSettings), [](auto b) { return b == 0; }));
    light.SetFactoryValues(false); // touches nothing that is absent
    // Like SetFactoryValues, Normalise and SortInternalLines must only touch tables the light
    // image holds; the test passes by running them without fault.
    light.Normalise();
    light.SortInternalLines();
}

TEST(TData, RestoringFactoryValuesKeepsTheCounts) {
    TData data(TImageVariant::Full);
    auto header = data.Table(TTableId::CapacityHeader);
    // Byte 2 is the internal-line count and byte 4 the external-line count, the same bytes the
    // clamp test reads back through InternalLineCount and ExternalLineCount.
    header[2] = 8;
    header[4] = 2;
    // Restoring factory values with true keeps these counts. Departments 0 to 7 get values, and
    // everything from the ninth entry on, including bytes 56 and beyond, is 0xFF.
    data.SetFactoryValues(true);
    const auto departments = data.Table(TTableId::Departments);
    for (std::size_t n = 0; n < 8; ++n)
        EXPECT_EQ(departments[n], n);
    EXPECT_EQ(departments[8], 0xFF);
    EXPECT_TRUE(std::all_of(departments.begin() + 56, departments.end(), [](auto b) { return b == 0xFF; }));
    EXPECT_EQ(header[2], 8);
    EXPECT_EQ(Number(data, TTableId::InternalLineNumbers, 7), "18");
    EXPECT_EQ(Number(data, TTableId::InternalLineNumbers, 8), ""); // beyond the count
    const auto bundles = data.Table(TTableId::Bundles);
    // Two external lines give two bundle entries, 0x80 and 0x81, then 0xFF.
    EXPECT_EQ(bundles[0], 0x80);
    EXPECT_EQ(bundles[1], 0x81);
    EXPECT_EQ(bundles[2], 0xFF);
}

TEST(TData, RenumberSlotsGivesInternalModulesTheFirstPorts) {
    TData data(TImageVariant::Full);
    auto slots = data.Table(TTableId::HardwareSlots);
    // A slot record is four bytes: byte 0 is the first port and byte 1 the module kind. Byte 0 is
    // zeroed here so that RenumberSlots has to set it.
    slots[4 * 2] = 0;
    slots[4 * 2 + 1] = 0x20; // external-line module in slot 2
    slots[4 * 5] = 0;
    slots[4 * 5 + 1] = 0x00; // internal-line module in slot 5
    slots[4 * 7] = 0;
    slots[4 * 7 + 1] = 0x11; // system-telephone module in slot 7
    // The expected ports ignore slot order: the internal module gets port 0, the system-telephone
    // module port 2 and the external module port 4. Each first module of its kind has 0 in byte 2.
    data.RenumberSlots();
    EXPECT_EQ(slots[4 * 5], 0);
    EXPECT_EQ(slots[4 * 5 + 2], 0);
    EXPECT_EQ(slots[4 * 7], 2);
    EXPECT_EQ(slots[4 * 7 + 2], 0);
    EXPECT_EQ(slots[4 * 2], 4);
    EXPECT_EQ(slots[4 * 2 + 2], 0);
    data.DerivePorts();
    EXPECT_EQ(data.Record(TTableId::InternalLinePorts, 1)[1], 5);
    EXPECT_EQ(data.Record(TTableId::InternalLinePorts, 3)[2], 0x11);
    EXPECT_EQ(data.Record(TTableId::InternalLinePorts, 3)[3], 1);
    EXPECT_EQ(data.Record(TTableId::SystemPhonePorts, 1)[0], 3);
    EXPECT_EQ(data.Record(TTableId::ExternalLinePorts, 1)[0], 5);
    EXPECT_EQ(data.Record(TTableId::ExternalLinePorts, 1)[1], 2);
}

TEST(TData, AudioPortsCountAndGetNoNumber) {
    TData data(TImageVariant::Full);
    auto slots = data.Table(TTableId::HardwareSlots);
    for (std::size_t s = 0; s < 3; ++s) {
        slots[4 * s] = 0;
        // Slots 0 and 2 hold internal-line modules and slot 1 holds audio ports, so slot 1's two
        // ports are counted as audio ports, not given numbers.
        slots[4 * s + 1] = s == 1 ? 0x01 : 0x00; // slot 1 carries audio ports
    }
    data.RenumberSlots();
    data.DerivePorts();
    EXPECT_EQ(data.AudioPortCount(), 2);
    data.Table(TTableId::CapacityHeader)[2] = 6;
    data.InitInternalLines(6, 0, true);
    EXPECT_EQ(Number(data, TTableId::InternalLineNumbers, 1), "12");
    EXPECT_EQ(Number(data, TTableId::InternalLineNumbers, 2), "");
    EXPECT_EQ(Number(data, TTableId::InternalLineNumbers, 3), "");
    EXPECT_EQ(Number(data, TTableId::InternalLineNumbers, 4), "13");
}

TEST(TData, OlderCapacityHeaderBuildsSlotsFromTheCounts) {
    TData data(TImageVariant::Full);
    auto header = data.Table(TTableId::CapacityHeader);
    // Older header with 6 internal lines, 4 system telephones and 3 external lines in bytes 2 to
    // 4; UpdateVersion stamps the image first, and the conversion then reads these counts.
    const std::array<std::uint8_t, 7> older{0x01, 0x65, 6, 4, 3, 0x21, 2};
    std::ranges::copy(older, header.begin());
    data.UpdateVersion();
    data.ConvertOlderCapacityHeader();
    EXPECT_EQ(header[2], 10); // system telephones now counted among the internal lines
    const auto slots = data.Table(TTableId::HardwareSlots);
    const std::vector<std::uint8_t> kinds = {0x00, 0x00, 0x00, 0x10, 0x10, 0x20, 0x20, 0x30, 0x40, 0x50};
    for (std::size_t s = 0; s < kinds.size(); ++s) {
        // Each slot's first port is 2 * s and byte 3 is 0xFF. Three internal modules hold the 6
        // lines and two system-telephone modules hold the 4 phones. The two external modules
        // follow, then one module each of kinds 0x30, 0x40 and 0x50.
        EXPECT_EQ(slots[4 * s], 2 * s) << s;
        EXPECT_EQ(slots[4 * s + 1], kinds[s]) << s;
        EXPECT_EQ(slots[4 * s + 3], 0xFF) << s;
    }
    EXPECT_EQ(slots[4 * 4 + 2], 2); // the second system-telephone module starts at phone 2
    EXPECT_EQ(slots[4 * 10], 0xFF);
    EXPECT_EQ(data.Record(TTableId::SystemPhonePorts, 3)[0], 9);
}

TEST(TData, CountsAreClampedToTheTables) {
    TData data(TImageVariant::Full);
    auto header = data.Table(TTableId::CapacityHeader);
    const std::array<std::uint8_t, 7> hostile{0x02, 0x20, 200, 99, 77, 0xFF, 255};
    std::ranges::copy(hostile, header.begin());
    // Each count is cut to its table's size: 200 becomes 56 and 99 becomes 30. 77 becomes 24, 0xFF
    // becomes 12 and 6, and 255 becomes 12.
    data.ClampCounts();
    EXPECT_EQ(data.InternalLineCount(), 56u);
    EXPECT_EQ(data.SystemPhoneCount(), 30u);
    EXPECT_EQ(data.ExternalLineCount(), 24u);
    EXPECT_EQ(data.EmLineCount(), 12u);
    EXPECT_EQ(data.GsmLineCount(), 6u);
    EXPECT_EQ(data.IsdnChannelCount(), 12u);
    // The older conversion of a hostile header stops at the last slot.
    std::ranges::copy(std::array<std::uint8_t, 7>{0x01, 0x50, 56, 30, 24, 0xFF, 12}, header.begin());
    data.UpdateVersion();
    data.ConvertOlderCapacityHeader();
    // With the largest counts the older conversion still fills slot 35 rather than leaving it
    // empty.
    EXPECT_NE(data.Table(TTableId::HardwareSlots)[4 * 35 + 1], 0xFF);
}

TEST(TData, InternalLinesSortByNumberTextWithEmptyNumbersLast) {
    TData data(TImageVariant::Full);
    data.Table(TTableId::CapacityHeader)[2] = 7;
    PutNumber(data, 0, "2");
    PutNumber(data, 1, "");
    PutNumber(data, 2, "11");
    PutNumber(data, 3, "100");
    PutNumber(data, 4, "");
    PutNumber(data, 5, "*1");
    PutNumber(data, 6, "10");
    data.SortInternalLines();
    // "*" is code 11 but sorts by its character, before the digits; a prefix sorts first.
    const std::vector<std::uint8_t> expected = {5, 6, 3, 2, 0, 1, 4};
    // InternalLineOrder holds line indices in sorted order; only the first 7 are compared,
    // matching the count set in header byte 2.
    EXPECT_EQ(std::vector<std::uint8_t>(data.InternalLineOrder.begin(), data.InternalLineOrder.begin() + 7), expected);
}

TEST(TData, NormaliseFixesNamesBitsAndOlderRevisions) {
    TData data(TImageVariant::Full);
    auto header = data.Table(TTableId::CapacityHeader);
    header[2] = 2;
    header[4] = 1;
    // A name written without its leading space and with trailing spaces must be read back in the
    // default's form once normalised.
    WriteName(data.Record(TTableId::InternalLines, 1).subspan(2, 14), "Beze jmena  ");
    data.Record(TTableId::ExternalLines, 0)[0] = 0x2A;
    data.Table(TTableId::GlobalSettings)[196] = 0;
    data.Table(TTableId::ExchangeInfo)[178] = 18;
    data.Record(TTableId::VirtualLines, 5)[8] = 9;
    data.Normalise();
    EXPECT_EQ(ReadName(data.Record(TTableId::InternalLines, 1).subspan(2, 14)), " Beze jmena");
    EXPECT_EQ(data.Record(TTableId::ExternalLines, 0)[0], 0x22);
    EXPECT_EQ(data.Table(TTableId::GlobalSettings)[196], 1);
    EXPECT_EQ(data.Record(TTableId::VirtualLines, 5)[8], 0);
}

TEST(TData, SystemPhoneKeysStopBeforeTheRecordsOtherSettings) {
    TData data(TImageVariant::Full);
    const std::array<std::uint8_t, 7> big{0x02, 0x20, 56, 30, 24, 0x6C, 12};
    // Counts at their table sizes, with 24 external lines, so the key layout is filled as far as
    // it goes.
    std::ranges::copy(big, data.Table(TTableId::CapacityHeader).begin());
    data.UpdateVersion();
    data.InitSystemPhones(1, 0);
    const auto phone = data.Record(TTableId::SystemPhones, 0);
    EXPECT_EQ(phone[64], 0);
    EXPECT_EQ(phone[79], 15);
    EXPECT_EQ(phone[80], 0xE0);
    EXPECT_EQ(phone[85], 0xEA);
    EXPECT_EQ(phone[86], 0xA0);
    EXPECT_EQ(phone[92], 0x80);
    EXPECT_EQ(phone[115], 0x80 + 23);
    EXPECT_EQ(phone[116], 0xC0);
    EXPECT_EQ(phone[119], 0xC3);
    // Keys end with 0xFF at byte 120, leaving byte 121's 0xF3 from the default record unchanged.
    EXPECT_EQ(phone[120], 0xFF);
    EXPECT_EQ(phone[121], 0xF3);
}

// The factory values and default records, table by table, as checksums of their bytes: a change
// in how they are written (through field declarations, say) must not change a byte. The
// image's version is the program's own, so its version-stamped bytes are left out.
TEST(TData, FactoryValuesAndDefaultRecordsKeepTheirBytes) {
    TData data(TImageVariant::Full);
    data.SetFactoryValues(false);
    std::map<std::string, std::uint32_t> sums;
    for (const TTableRow& row : TableCatalogue)
        if (row.Id != TTableId::CapacityHeader)
            sums[row.Name] = Crc32(data.Table(row.Id));
    std::string listing;
    // The map orders entries by table name, so the listing and its checksum do not depend on the
    // catalogue's order; on a mismatch the listing is printed.
    for (const auto& [name, sum] : sums)
        listing += name + " " + std::to_string(sum) + "\n";
    EXPECT_EQ(Crc32(std::span(reinterpret_cast<const std::uint8_t*>(listing.data()), listing.size())), 233295646u)
        << listing;
}

} // namespace
} // namespace zelvo
