// Exchanges below 1.70 and the oldest configuration file: their layouts are converted into
// the current tables through the staging area.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "config/Bytes.h"
#include "config/Symbols.h"
#include "config/TData.h"
#include "config/Version.h"
#include "engine/TransferOperations.h"
#include "file/ConfigFile.h"
#include "support/TModelRunner.h"
#include "support/TOldestFile.h"
#include "support/TTempDir.h"

namespace zelvo {
namespace {

using test::T;

// Expected byte 22 for an older bundle bit field: no bit gives 0xFF, one bit gives its index
// (0b100 gives 2), and any value SingleBitIndex answers with 255, as 0b110, gives 15.
std::uint8_t IndexOfBits(std::uint8_t bits) {
    if (bits == 0)
        return 0xFF;
    const std::uint8_t index = SingleBitIndex(bits);
    return index == 255 ? 15 : index;
}

// Copies count bytes from offset from, so spans and model blocks compare as vectors.
std::vector<std::uint8_t> Bytes(ConstBytes bytes, std::size_t from, std::size_t count) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// The list of (kind, value) entries a ringing table holds from its start entry.
std::vector<std::uint8_t> RingingList(const TData& data, std::uint8_t number) {
    const auto tables = data.Table(TTableId::RingingTables);
    std::vector<std::uint8_t> list;
    // RingingStart counts two-byte entries, so table 1 starting at entry 4 begins at byte 8; a
    // kind of 0 or the table's end stops the list.
    for (std::size_t at = 2 * data.RingingStart(number); at + 1 < tables.size() && tables[at] != 0; at += 2) {
        list.push_back(tables[at]);
        list.push_back(tables[at + 1]);
    }
    return list;
}

std::vector<std::uint8_t> StagedList(const std::vector<std::uint8_t>& record, std::size_t k) {
    std::vector<std::uint8_t> list;
    // An older trunk record keeps list k from byte 23 + 64k, up to 32 pairs ending at a kind of 0;
    // list 1 starts at 87.
    for (std::size_t e = 0; e < 32 && record[23 + 64 * k + 2 * e] != 0; ++e) {
        list.push_back(record[23 + 64 * k + 2 * e]);
        list.push_back(record[23 + 64 * k + 2 * e + 1]);
    }
    return list;
}

class OlderExchange : public ::testing::TestWithParam<std::uint16_t> {};

// A configuration read whole from an older exchange of the test's version.
struct TReadFromOlder {
    explicit TReadFromOlder(std::uint16_t version)
        : Model(sim::TExchangeSetup{.Version = version}), Runner(Host, Model) {
        EXPECT_TRUE(ReadConfiguration(Data, Runner));
    }
    // Members are built in declaration order, so Model and Host exist before Data and Runner take
    // them.
    sim::TExchangeModel Model;
    test::TTestHost Host;
    TData Data{TImageVariant::Full, Host};
    test::TModelRunner Runner;
};

TEST_P(OlderExchange, ReadConvertsTheOlderLayouts) {
    sim::TExchangeSetup setup{.Version = GetParam(),
                              .InternalLines = 10,
                              .SystemPhones = 2,
                              .ExternalLines = 6,
                              .EmLines = 2,
                              .GsmLines = 2,
                              .IsdnChannels = 2,
                              .Seed = 11};
    sim::TExchangeModel model(setup);
    test::TTestHost host;
    TData data(TImageVariant::Full, host);
    test::TModelRunner runner(host, model);
    ASSERT_TRUE(ReadConfiguration(data, runner));
    EXPECT_FALSE(data.HasStaging());
    EXPECT_EQ(data.InternalLineCount(), 10u); // system telephones counted in
    EXPECT_EQ(data.Record(TTableId::HardwareSlots, 4)[1], 0x10);

    const auto& oldGlobal = model.Block(0);
    const auto global = data.Table(TTableId::GlobalSettings);
    // Global settings map piecewise: current 0-3 from older 0-3, 12-44 from 79-111, 89-92 from
    // 113-116 and 97-162 from 10-75.
    EXPECT_EQ(Bytes(global, 0, 4), Bytes(oldGlobal, 0, 4));
    EXPECT_EQ(Bytes(global, 12, 33), Bytes(oldGlobal, 79, 33));
    EXPECT_EQ(Bytes(global, 89, 4), Bytes(oldGlobal, 113, 4));
    EXPECT_EQ(Bytes(global, 97, 66), Bytes(oldGlobal, 10, 66));
    EXPECT_EQ(global[196], 15); // not in the older layout: the factory value stays

    const auto& oldGroups = model.Block(11);
    const auto group = data.Record(TTableId::GroupSwitchTimes, 1);
    // Older group records are 81 bytes apart; older byte 13 has no place, so current 13-79 come
    // from older 14-80.
    EXPECT_EQ(Bytes(group, 0, 13), Bytes(oldGroups, 81, 13));
    EXPECT_EQ(Bytes(group, 13, 67), Bytes(oldGroups, 81 + 14, 67));

    const auto& oldLines = model.Block(15);
    bool severalBundles = false;
    for (std::size_t n = 0; n < 10; ++n) {
        // Older lines are 50-byte records: bytes 0-21 are copied, byte 24, which held department
        // bits, is cleared, byte 41 gains 0x80 and the bundle bits of byte 22 become an index.
        const auto line = data.Record(TTableId::InternalLines, n);
        const auto older = Bytes(oldLines, 50 * n, 50);
        EXPECT_EQ(Bytes(line, 0, 22), Bytes(older, 0, 22)) << n;
        EXPECT_EQ(line[24], 0);
        EXPECT_EQ(line[41], older[41] | 0x80);
        EXPECT_EQ(line[22], IndexOfBits(older[22])) << n;
        severalBundles = severalBundles || line[22] == 15;
    }
    const auto& oldTrunks = model.Block(19);
    if (GetParam() >= 0x0160) {
        // From 1.60 the exchange sends these tables itself; they stand as it sent them.
        const std::pair<int, TTableId> sent[] = {{27, TTableId::EmLines},
                                                 {28, TTableId::GsmLines},
                                                 {29, TTableId::IsdnLines},
                                                 {31, TTableId::Bundles},
                                                 {32, TTableId::Departments}};
        for (const auto& [block, table] : sent)
            EXPECT_EQ(Bytes(data.Table(table), 0, model.Block(block).size()), model.Block(block)) << block;
    } else {
        // Older software keeps department and bundle membership as bits in the line records.
        EXPECT_EQ(data.Record(TTableId::EmLines, 0)[17], 0xFF);
        for (std::size_t j = 0; j < 2; ++j) {
            std::vector<std::uint8_t> expected;
            for (std::size_t n = 0; n < 10; ++n)
                if (oldLines[50 * n + 24] & (1u << j))
                    expected.push_back(static_cast<std::uint8_t>(n));
            expected.resize(56, 0xFF);
            EXPECT_EQ(Bytes(data.Table(TTableId::Departments), 56 * j, 56), expected) << j;
        }
        for (std::size_t j = 0; j < 8; ++j) {
            std::vector<std::uint8_t> expected;
            for (std::size_t e = 0; e < 6; ++e)
                if (oldTrunks[166 * e + 16] & (1u << j))
                    expected.push_back(static_cast<std::uint8_t>(0x80 + e));
            expected.resize(24, 0xFF);
            EXPECT_EQ(Bytes(data.Table(TTableId::Bundles), 24 * j, 24), expected) << j;
        }
        EXPECT_EQ(data.Table(TTableId::Bundles)[24 * 15], severalBundles ? 0x80 : 0xFF);
    }

    // Ringing lists: each line's lists reappear in the ringing tables, identical ones shared.
    for (std::size_t e = 0; e < 6; ++e) {
        // Bytes 0-15 are copied and older 151-156 go to 23-28. Byte 31 + k holds list k's table
        // number: 0xFF without a list, otherwise below 100 and naming a table with the same pairs.
        const std::vector<std::uint8_t> older = Bytes(oldTrunks, 166 * e, 166);
        const auto trunk = data.Record(TTableId::ExternalLines, e);
        EXPECT_EQ(Bytes(trunk, 0, 16), Bytes(older, 0, 16));
        EXPECT_EQ(Bytes(trunk, 23, 6), Bytes(older, 151, 6));
        for (std::size_t k = 0; k < 2; ++k) {
            const auto list = StagedList(older, k);
            if (list.empty()) {
                EXPECT_EQ(trunk[31 + k], 0xFF);
                continue;
            }
            ASSERT_LT(trunk[31 + k], 100);
            EXPECT_EQ(RingingList(data, trunk[31 + k]), list) << e << "/" << k;
        }
    }
    // The first lists of trunks 0 and 1 are expected to share one table.
    EXPECT_EQ(data.Record(TTableId::ExternalLines, 1)[31], data.Record(TTableId::ExternalLines, 0)[31]);

    const auto access = data.Record(TTableId::ExternalLineAccess, 2);
    const auto& oldAccess = model.Block(20);
    // Current byte 0 is the older record's last byte, 121, and current 1-121 are older 0-120.
    EXPECT_EQ(access[0], oldAccess[122 * 2 + 121]);
    EXPECT_EQ(Bytes(access, 1, 121), Bytes(oldAccess, 122 * 2, 121));

    const auto& keys = model.Block(25);
    const auto& tails = model.Block(26);
    for (std::size_t p = 0; p < 2; ++p) {
        const auto phone = data.Record(TTableId::SystemPhones, p);
        for (std::size_t i = 0; i < 20; ++i) {
            // Codes below the line count, 10 here, and 0xFF are kept; higher ones are trunks and
            // become 0x80 + code - 10, so 12 becomes 0x82.
            const std::uint8_t code = keys[24 * p + i];
            EXPECT_EQ(phone[64 + i], (code == 0xFF || code < 10) ? code : 0x80 + code - 10) << i;
        }
        // Byte 121 comes from byte 21 of the 24-byte key record, bytes 122-126 come from the
        // 100-byte record of block 26, and the first 64 bytes stay 0xFF.
        EXPECT_EQ(phone[121], keys[24 * p + 21]);
        EXPECT_EQ(Bytes(phone, 122, 5), Bytes(tails, 100 * p, 5));
        EXPECT_TRUE(std::all_of(phone.begin(), phone.begin() + 64, [](auto b) { return b == 0xFF; }));
    }
    const auto& oldRoutes = model.Block(44);
    for (std::size_t r = 0; r < 32; ++r)
        EXPECT_EQ(data.Record(TTableId::Routes, r)[3], oldRoutes[32 * r]) << r; // as the exchange holds it
}

TEST_P(OlderExchange, WritingIsRefusedBeforeAnythingIsSent) {
    TReadFromOlder read(GetParam());
    WriteConfiguration(read.Data, read.Runner);
    // Nothing is written and the view's second line is text 2052.
    EXPECT_TRUE(read.Model.WritesByBlock.empty());
    EXPECT_EQ(read.Runner.LastView->Second, T(2052));
}

// An exchange that answers the identification with status 0x80 must not get past the refusal:
// taken for the engine's "block done", it once let the write copy the older layouts' larger
// parts out of the current tables, past their ends, and send heap bytes to the exchange.
TEST_P(OlderExchange, AStatusOf0x80NeverSkipsTheRefusal) {
    // Runs once with the fault on the first status answer only and once with it on every answer.
    for (const int times : {1, -1}) {
        SCOPED_TRACE(times == 1 ? "the first answer" : "every answer");
        TReadFromOlder read(GetParam());
        read.Data.AccessLevel = Access::Supervisor;
        read.Model.AddFault({sim::TFaultKind::Status, -1, -1, times, 0x80});
        // The read's requests are dropped so only the write's are checked.
        read.Runner.Sent.clear();
        WriteConfiguration(read.Data, read.Runner);
        EXPECT_TRUE(read.Model.WritesByBlock.empty());
        for (const auto& sent : read.Runner.Sent)
            EXPECT_NE(sent.Payload.front(), 1) << "a write request went out";
        // Only with just the first answer faulted does a later proper answer let the refusal show;
        // with every answer faulted, only the lack of writes is checked.
        if (times == 1) {
            EXPECT_EQ(read.Runner.LastView->Second, T(2052)); // refused once the exchange answered properly
        }
    }
}

// The second character of the version text becomes an underscore, since gtest names allow only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Versions, OlderExchange, ::testing::Values(0x0155, 0x0165, 0x0169),
                         [](const auto& version) { return "v" + VersionText(version.param).replace(1, 1, "_"); });

TEST(OldestFile, LoadConvertsEveryPart) {
    test::TOldestFile file;
    file.InternalLine(0, 24) = 0b01; // department 1
    file.InternalLine(2, 24) = 0b11; // departments 1 and 2
    file.InternalLine(1, 22) = 0b100;
    file.InternalLine(3, 22) = 0b110; // several bundles
    // Byte 30 of 0xFF is expected to leave the low six bits set, and 0x05 in byte 41 becomes 0x85.
    file.InternalLine(0, 30) = 0xFF;
    file.InternalLine(0, 41) = 0x05;
    // Both trunks carry bundle bit 1, so bundle 1 lists 0x80 and 0x82.
    file.Trunk(0, 16) = 0b10;
    file.Trunk(2, 16) = 0b10;
    // RingingList(trunk, list, entries, first kind), as the expected table 1, {7, 0, 8, 1}, shows:
    // kinds count up from the first and values from 0. The two identical lists share table 0,
    // which with its end mark takes entries 0-3, so table 1 starts at 4 and table 2 stays unused.
    file.RingingList(0, 0, 3, 1);
    file.RingingList(1, 1, 3, 1); // the same list again
    file.RingingList(2, 0, 2, 7);
    // Routes sit at 1756, six bytes apart; bit 0b1000 of route 5's byte 3 becomes 3, while route
    // 6, without bits, gets 0xFF.
    file.Bytes[1756 + 6 * 5 + 3] = 0b1000; // route 5: bundle 4
    // With 6 internal lines, code 7 is the second trunk, which becomes 0x81.
    file.Bytes[33990 + 24 * 1 + 0] = 7;    // telephone 1, first key: the second trunk after the 6 lines
    file.Bytes[34710 + 100 * 1 + 0] = 0x42;
    file.Bytes[17202 + 64 * 1 + 0] = 0x00; // telephone 1 refers to short dial entry 3
    file.Bytes[17202 + 64 * 1 + 1] = 0x03;

    test::TTestHost host;
    TData data(TImageVariant::Full, host);
    sim::TExchangeModel unused(sim::TExchangeSetup{});
    test::TModelRunner runner(host, unused);
    // The runner answers the password prompt with this entry; the load is then expected to give
    // Supervisor access and the program's own version word.
    runner.Passwords = {{"1357", true}};
    ASSERT_TRUE(LoadOldestFileBytes(data, file.Bytes, runner).Ok());
    EXPECT_EQ(data.AccessLevel, Access::Supervisor);
    EXPECT_EQ(data.VersionWord(), ProgramVersionWord());
    EXPECT_EQ(data.InternalLineCount(), 6u);
    EXPECT_TRUE(runner.Messages.empty());

    const auto departments = data.Table(TTableId::Departments);
    EXPECT_EQ(Bytes(departments, 0, 3), (std::vector<std::uint8_t>{0, 2, 0xFF}));
    EXPECT_EQ(Bytes(departments, 56, 2), (std::vector<std::uint8_t>{2, 0xFF}));
    const auto bundles = data.Table(TTableId::Bundles);
    EXPECT_EQ(Bytes(bundles, 24, 3), (std::vector<std::uint8_t>{0x80, 0x82, 0xFF}));
    EXPECT_EQ(Bytes(bundles, 24 * 15, 4), (std::vector<std::uint8_t>{0x80, 0x81, 0x82, 0xFF}));
    EXPECT_EQ(data.Record(TTableId::InternalLines, 0)[22], 0xFF);
    EXPECT_EQ(data.Record(TTableId::InternalLines, 1)[22], 2);
    EXPECT_EQ(data.Record(TTableId::InternalLines, 3)[22], 15);
    EXPECT_EQ(data.Record(TTableId::InternalLines, 0)[30] & 0x3F, 0x3F);
    EXPECT_EQ(data.Record(TTableId::InternalLines, 0)[41], 0x85);
    EXPECT_EQ(data.Record(TTableId::InternalLineServices, 0)[39], 0xFF);

    EXPECT_EQ(data.Record(TTableId::ExternalLines, 0)[31], 0);
    EXPECT_EQ(data.Record(TTableId::ExternalLines, 1)[32], 0); // shared with trunk 1's second list
    EXPECT_EQ(data.Record(TTableId::ExternalLines, 2)[31], 1);
    EXPECT_EQ(data.Record(TTableId::ExternalLines, 0)[32], 0xFF);
    EXPECT_EQ(data.RingingStart(0), 0);
    EXPECT_EQ(data.RingingStart(1), 4);
    EXPECT_EQ(data.RingingStart(2), 0xFFFF);
    EXPECT_EQ(RingingList(data, 1), (std::vector<std::uint8_t>{7, 0, 8, 1}));

    EXPECT_EQ(data.Record(TTableId::Routes, 5)[3], 3);
    EXPECT_EQ(data.Record(TTableId::Routes, 6)[3], 0xFF);
    EXPECT_EQ(CodesToText(data.Record(TTableId::InternalLineDdi, 0), 4), "11");
    const auto phone = data.Record(TTableId::SystemPhones, 1);
    EXPECT_EQ(phone[64], 0x81);
    EXPECT_EQ(phone[122], 0x42);
    EXPECT_EQ(GetBe16(phone, 0), 0xFFFF); // entry 3 of the pool is no well-formed older entry
    EXPECT_EQ(data.Record(TTableId::EmLines, 0)[17], 0xFF);
}

TEST(OldestFile, RingingListsThatDoNotFitAreDroppedWithOneWarning) {
    test::TOldestFile file;
    // 1 + 2e + k gives each of the 48 lists its own first kind, so no two can be shared.
    file.Bytes[4 + 4] = 24; // 24 trunks, each with two different lists of 31 entries
    for (std::size_t e = 0; e < 24; ++e)
        for (std::size_t k = 0; k < 2; ++k)
            file.RingingList(e, k, 31, static_cast<std::uint8_t>(1 + 2 * e + k));
    test::TTestHost host;
    TData data(TImageVariant::Full, host);
    sim::TExchangeModel unused(sim::TExchangeSetup{});
    test::TModelRunner runner(host, unused);
    ASSERT_TRUE(LoadOldestFileBytes(data, file.Bytes, runner).Ok());
    ASSERT_EQ(runner.Messages.size(), 1u);
    EXPECT_EQ(runner.Messages[0].Text, T(2053));
    // 15 lists of 32 entries fit below entry 500; the rest are dropped.
    EXPECT_EQ(data.Record(TTableId::ExternalLines, 7)[31], 14);
    EXPECT_EQ(data.Record(TTableId::ExternalLines, 7)[32], 0xFF);
    EXPECT_EQ(data.Record(TTableId::ExternalLines, 23)[32], 0xFF);
    EXPECT_EQ(data.RingingStart(14), 14 * 32);
}

TEST(OldestFile, OtherFilesAndShortOnesAreRefused) {
    test::TTestHost host;
    sim::TExchangeModel unused(sim::TExchangeSetup{});
    test::TModelRunner runner(host, unused);
    test::TOldestFile file;
    // A 3000-byte start of the oldest file, a header of another kind and no bytes at all are each
    // refused with one message, text 6140, leaving no access.
    for (std::vector<std::uint8_t> bytes : {std::vector<std::uint8_t>(file.Bytes.begin(), file.Bytes.begin() + 3000),
                                            std::vector<std::uint8_t>{'Z', 'X', 1, 0}, std::vector<std::uint8_t>{}}) {
        // A fresh image per input, so its access level shows only this load.
        TData data(TImageVariant::Full, host);
        runner.Messages.clear();
        EXPECT_EQ(LoadOldestFileBytes(data, bytes, runner).Status, TFileStatus::NotOldestLayout);
        ASSERT_EQ(runner.Messages.size(), 1u);
        EXPECT_EQ(runner.Messages[0].Text, T(6140));
        EXPECT_EQ(data.AccessLevel, Access::None);
    }
    // The ordinary load says what the file is.
    TData data(TImageVariant::Full, host);
    runner.Messages.clear();
    // The ordinary loader recognizes the layout, returns OldestLayout and names it with text 2007.
    EXPECT_EQ(LoadFileBytes(data, file.Bytes, runner).Status, TFileStatus::OldestLayout);
    EXPECT_EQ(runner.Messages.at(0).Text, T(2007));
}

} // namespace
} // namespace zelvo
