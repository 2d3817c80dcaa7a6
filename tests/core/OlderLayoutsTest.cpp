// Writing to exchanges whose layouts are older than the image's.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/Symbols.h"
#include "config/TData.h"
#include "engine/TTransferEngine.h"
#include "engine/TransferOperations.h"
#include "engine/blocks/OlderLayouts.h"
#include "file/ConfigFile.h"
#include "support/TModelRunner.h"

namespace zelvo {
namespace {

using sim::TExchangeModel;
using sim::TExchangeSetup;
using test::T;

// Every exchange in this file has these line counts, so source and target differ only in version.
TExchangeSetup Exchange(std::uint16_t version) {
    return TExchangeSetup{.Version = version, .InternalLines = 8, .SystemPhones = 2, .ExternalLines = 4};
}

// An image read from a current exchange, written to an older one of the same hardware.
struct OlderTarget {
    // Reads a full image from a 0x0220 model; the steps below then empty the tables the older
    // blocks cannot take, so a test can break one rule at a time.
    explicit OlderTarget(std::uint16_t version)
        : Source(Exchange(0x0220)), Target(Exchange(version)), Data(TImageVariant::Full, Host) {
        test::TModelRunner reader(Host, Source);
        EXPECT_TRUE(ReadConfiguration(Data, reader));
        // Leave only what the older layouts can hold.
        auto dial = Data.Table(TTableId::DialAnalysis);
        std::ranges::fill(dial, 0);
        // The older route block has 32 records of 32 bytes, so routes 32 to 75 are emptied with
        // 0xFF in byte 3 and in byte 5.
        for (std::size_t r = 32; r < 76; ++r) {
            auto route = Data.Record(TTableId::Routes, r);
            std::ranges::copy(std::array<std::uint8_t, 6>{0, 0, 0, 0xFF, 0, 0xFF}, route.begin());
        }
        // Byte 5 is a route's offset into the name pool, as the next test shows; 0xFF leaves the
        // first 32 routes unnamed.
        for (std::size_t r = 0; r < 32; ++r)
            Data.Record(TTableId::Routes, r)[5] = 0xFF;
    }
    // True when the model saw the write through; the last view is kept for the message checks.
    bool Write() {
        test::TModelRunner writer(Host, Target);
        WriteConfiguration(Data, writer);
        View = writer.LastView;
        return Target.WriteCompleted;
    }
    test::TTestHost Host;
    TExchangeModel Source;
    TExchangeModel Target;
    TData Data;
    std::shared_ptr<test::TRecordingView> View;
};

// Packs records back to back: symbols + 3, the byte 0x0F, route r % 32, then that many fives; 64
// records of 4 symbols take 448 bytes.
void AddDialRecords(TData& data, std::size_t count, std::size_t symbols) {
    auto dial = data.Table(TTableId::DialAnalysis);
    std::ranges::fill(dial, 0);
    std::size_t at = 0;
    for (std::size_t r = 0; r < count; ++r) {
        dial[at] = static_cast<std::uint8_t>(symbols + 3);
        dial[at + 1] = 0x0F;
        dial[at + 2] = static_cast<std::uint8_t>(r % 32);
        std::fill_n(dial.begin() + static_cast<std::ptrdiff_t>(at + 3), symbols, 5);
        at += symbols + 3;
    }
}

TEST(OlderLayouts, DialAnalysisAndRoutesAreWrittenInTheEightPartLayouts) {
    OlderTarget t(0x0205);
    AddDialRecords(t.Data, 64, 4);
    auto names = t.Data.Table(TTableId::RouteNames);
    std::ranges::fill(names, 0);
    const auto name = TextToCodes("0W5", 3);
    std::ranges::copy(name, names.begin());
    auto route = t.Data.Record(TTableId::Routes, 31);
    route[3] = 7;
    route[4] = 2;
    route[5] = 0;
    // The longest name the older route can hold: 29 symbols and the terminating zero.
    std::fill_n(names.begin() + 4, 29, 9);
    t.Data.Record(TTableId::Routes, 30)[5] = 4;
    ASSERT_TRUE(t.Write());
    const auto& dial = t.Target.Block(43);
    // Eight parts of 128 bytes are 64 entries of 16. Record 63 becomes 0x0F, its four symbols,
    // zero padding and route 63 % 32 = 31 in the last byte.
    ASSERT_EQ(dial.size(), 8u * 128u);
    const std::vector<std::uint8_t> entry63(dial.begin() + 63 * 16, dial.begin() + 64 * 16);
    EXPECT_EQ(entry63, (std::vector<std::uint8_t>{0x0F, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 31}));
    const auto& routes = t.Target.Block(44);
    const std::vector<std::uint8_t> entry31(routes.begin() + 31 * 32, routes.begin() + 31 * 32 + 6);
    // The older route record starts with the route's bytes 3 and 4, then the name from pool offset
    // 0 and a zero.
    EXPECT_EQ(entry31, (std::vector<std::uint8_t>{7, 2, 10, 21, 5, 0}));
    std::vector<std::uint8_t> name30(30, 9);
    name30.back() = 0;
    // Route 30's name at pool offset 4 fills bytes 2 to 31, ending in the zero.
    EXPECT_EQ(std::vector<std::uint8_t>(routes.begin() + 30 * 32 + 2, routes.begin() + 31 * 32), name30);
}

// Names that do not fit the 254-byte name pool are lost on the way in; the read says how many,
// and the image cannot be written back to an exchange, which would get the routes unnamed.
TEST(OlderLayouts, RouteNamesBeyondThePoolAreCountedAndTheImageIsNotWrittenBack) {
    test::TTestHost host;
    // Each name takes 30 bytes with its zero, so 8 use 240 of the 254 bytes and 32 - 8 = 24 are
    // reported, the count filling %1.
    host.Nls.SetText(9747, "lost %1");
    TExchangeModel source(Exchange(0x0205));
    auto& routes = source.Block(44);
    for (std::size_t r = 0; r < 32; ++r) // 32 different names of 29 symbols: 8 fit the pool
        std::fill_n(routes.begin() + static_cast<std::ptrdiff_t>(32 * r + 2), 29, static_cast<std::uint8_t>(r + 1));
    TData data(TImageVariant::Full, host);
    test::TModelRunner reader(host, source);
    ASSERT_TRUE(ReadConfiguration(data, reader));
    ASSERT_EQ(reader.Messages.size(), 1u);
    EXPECT_EQ(reader.Messages[0].Text, "lost 24");
    EXPECT_EQ(LostRouteNames(data), 24u);

    TExchangeModel target(Exchange(0x0205));
    test::TModelRunner writer(host, target);
    data.AccessLevel = Access::Supervisor;
    WriteConfiguration(data, writer);
    // Even at Supervisor access no block is written and the view ends on text 9746.
    EXPECT_TRUE(target.WritesByBlock.empty());
    EXPECT_EQ(writer.LastView->Second, T(9746));
}

TEST(OlderLayouts, ImagesThatDoNotFitStopBeforeAnythingIsWritten) {
    struct Case {
        std::uint16_t version;
        std::function<void(TData&)> change;
        int reason;
    };
    const std::vector<Case> cases = {
        {0x0205, [](TData& d) { AddDialRecords(d, 65, 2); }, 2048},
        {0x0205, [](TData& d) { AddDialRecords(d, 3, 15); }, 2048},
        {0x0210, [](TData& d) { d.Record(TTableId::Routes, 40)[3] = 2; }, 2049},
        {0x0185,
         [](TData& d) {
             // The older route keeps its name zero-terminated in 30 bytes.
             auto names = d.Table(TTableId::RouteNames);
             std::fill_n(names.begin(), 30, 3);
             d.Record(TTableId::Routes, 0)[5] = 0;
         },
         9745},
        {0x0205, [](TData& d) { d.Record(TTableId::Routes, 3)[5] = 254; }, 9746},
        {0x0205,
         [](TData& d) {
             // One entry whose 16-character name has no room for the older end mark.
             std::ranges::fill(d.Table(TTableId::CommonSpeedDialIndex), 0xFF);
             // Index and system telephones are all 0xFF, so slot 0 of the index, set to offset 0
             // below, is the pool's only reference.
             for (std::size_t p = 0; p < d.SystemPhoneCount(); ++p)
                 std::fill_n(d.Record(TTableId::SystemPhones, p).begin(), 64, 0xFF);
             auto pool = d.Table(TTableId::SpeedDialPool);
             pool[0] = 17;
             std::fill_n(pool.begin() + 1, 16, 'A');
             pool[17] = 2;
             pool[18] = 5;
             SetBe16(d.Table(TTableId::CommonSpeedDialIndex), 0, 0);
         },
         9748},
        {0x0172,
         [](TData& d) {
             std::ranges::copy(TextToCodes("1234", 4), d.Record(TTableId::InternalLineNumbers, 2).begin());
         },
         2051},
    };
    for (const Case& c : cases) {
        OlderTarget t(c.version);
        c.change(t.Data);
        // The reason is streamed so a failing case names itself.
        EXPECT_FALSE(t.Write()) << c.reason;
        EXPECT_TRUE(t.Target.WritesByBlock.empty()) << c.reason;
        // Each refusal shows text 2047 first and the case's reason second.
        EXPECT_EQ(t.View->First, T(2047));
        EXPECT_EQ(t.View->Second, T(c.reason));
    }
    // The same images go to a current exchange without complaint.
    OlderTarget current(0x0220);
    AddDialRecords(current.Data, 65, 2);
    current.Data.Record(TTableId::Routes, 40)[3] = 2;
    EXPECT_TRUE(current.Write());
}

TEST(OlderLayouts, AFileOfOlderSoftwareWhoseRouteNamesOverflowWarnsOnce) {
    // Format 2 without checksum: 1-byte record lengths, then block id, part and data.
    std::vector<std::uint8_t> file = {'Z', 'C', 2, 0, 0x02, 0x05, 8, 0, 4, 0, 0};
    for (std::uint8_t part = 0; part < 8; ++part) {
        // Length 131 covers block id 44, the part and 128 data bytes, four 32-byte routes; eight
        // parts give all 32.
        file.insert(file.end(), {3 + 128, 44, part});
        for (std::size_t i = 0; i < 4; ++i) { // 32 different names of 29 symbols
            const std::size_t route = 4 * part + i;
            // Two zero bytes, 29 symbols and a zero: the names of the exchange test above, so
            // again 24 are lost, with one message.
            file.insert(file.end(), {0, 0});
            file.insert(file.end(), 29, static_cast<std::uint8_t>(route + 1));
            file.push_back(0);
        }
    }
    test::TTestHost host;
    host.Nls.SetText(9747, "lost %1");
    TData data(TImageVariant::Full, host);
    TExchangeModel unused(Exchange(0x0220));
    test::TModelRunner runner(host, unused);
    ASSERT_TRUE(LoadFileBytes(data, file, runner).Ok());
    ASSERT_EQ(runner.Messages.size(), 1u);
    EXPECT_EQ(runner.Messages[0].Text, "lost 24");
}

TEST(OlderLayouts, NumbersGoAsThreeSymbolsBelow174) {
    OlderTarget t(0x0172);
    for (std::size_t n = 0; n < 8; ++n)
        t.Data.Record(TTableId::InternalLineNumbers, n)[3] = 0;
    ASSERT_TRUE(t.Write());
    const auto& numbers = t.Target.Block(14);
    ASSERT_EQ(numbers.size(), 3u * 8u);
    for (std::size_t n = 0; n < 8; ++n) {
        const auto mine = t.Data.Record(TTableId::InternalLineNumbers, n);
        EXPECT_TRUE(std::equal(numbers.begin() + 3 * n, numbers.begin() + 3 * n + 3, mine.begin())) << n;
    }
}

TEST(OlderLayouts, SystemPhonesWithoutKeptBytesGetZerosInTheOlderRecord) {
    OlderTarget t(0x0205);
    ASSERT_TRUE(t.Write());
    const auto& phones = t.Target.Block(26);
    ASSERT_EQ(phones.size(), 2u * 83u);
    // Block 26 has 83-byte records, so phone 1 starts at 83. Key i goes to offset 40 + 2i with a
    // zero after it; key 19 lands at 78, its zero at 79.
    const auto record = t.Data.Record(TTableId::SystemPhones, 1);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(phones[83 + 40 + 2 * i], record[64 + i]);
        EXPECT_EQ(phones[83 + 41 + 2 * i], 0);
    }
    // Bytes 120 and 122 of the record land at 80 and 82.
    EXPECT_EQ(phones[83 + 80], record[120]);
    EXPECT_EQ(phones[83 + 82], record[122]);
}

TEST(OlderLayouts, ExternalAccessTravelsRotatedBelow170) {
    test::TTestHost host;
    TData data(TImageVariant::Full, host);
    // The header and UpdateVersion give the image an older version without any read, so block 20
    // is built and answered directly.
    auto header = data.Table(TTableId::CapacityHeader);
    header[0] = 0x01;
    header[1] = 0x65;
    header[4] = 1;
    data.UpdateVersion();
    auto record = data.Record(TTableId::ExternalLineAccess, 0);
    // Byte i holds i, which makes the order of the sent bytes visible.
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(i);
    const TBlock* block = FindBlock(20);
    std::vector<std::uint8_t> buffer(RequestBufferSize);
    TBlockCall write{data, data.Engine(), 20, 0, 1, TBuildVariant::ForcedWrite};
    // Sent rotated by one: record bytes 1 to 121 first and byte 0 last, so buffer[3] is 1 and the
    // final byte is 0.
    ASSERT_EQ(block->Build(write, buffer), 3u + 122u);
    EXPECT_EQ(buffer[3], 1);
    EXPECT_EQ(buffer[3 + 120], 121);
    EXPECT_EQ(buffer[3 + 121], 0);

    std::vector<std::uint8_t> answer(3 + 122);
    answer[1] = 20;
    for (std::size_t i = 0; i < 122; ++i)
        answer[3 + i] = static_cast<std::uint8_t>(200 - i);
    TBlockCall read{data, data.Engine(), 20, 0, 0};
    EXPECT_EQ(block->Answer(read, answer), 128);
    // Reading rotates back: the answer's last byte, 200 - 121, goes to record byte 0, and its
    // first, 200, to byte 1.
    EXPECT_EQ(record[0], 200 - 121);
    EXPECT_EQ(record[1], 200);
    EXPECT_EQ(record[121], 200 - 120);
}

} // namespace
} // namespace zelvo
