// Short-dial entries of software before effective 2.08 travel in an older form; the image, and
// with it every configuration file, holds the current form.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/Symbols.h"
#include "config/TData.h"
#include "engine/TransferOperations.h"
#include "file/ConfigFile.h"
#include "support/TModelRunner.h"
#include "support/TTempDir.h"

namespace zelvo {
namespace {

// Holds the raw bytes of one entry's name and number, so the two forms can be compared.
struct TEntry {
    std::vector<std::uint8_t> Name;
    std::vector<std::uint8_t> Number;
    bool operator==(const TEntry&) const = default;
};

// (name, 0xFF, number, 0xFF)
TEntry OlderEntry(ConstBytes pool, std::size_t offset) {
    const auto name = pool.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto nameEnd = std::find(name, pool.end(), 0xFF);
    const auto numberEnd = std::find(nameEnd + 1, pool.end(), 0xFF);
    return {{name, nameEnd}, {nameEnd + 1, numberEnd}};
}

// (name length + 1, name, number length + 1, number)
TEntry CurrentEntry(ConstBytes pool, std::size_t offset) {
    const auto name = pool.subspan(offset + 1, pool[offset] - 1u);
    const std::size_t numberAt = offset + pool[offset];
    const auto number = pool.subspan(numberAt + 1, pool[numberAt] - 1u);
    return {{name.begin(), name.end()}, {number.begin(), number.end()}};
}

// Builds the setup for a simulated exchange at software 0x0205; the seed changes its generated
// contents.
sim::TExchangeSetup Exchange205(std::uint32_t seed) {
    return {.Version = 0x0205,
            .InternalLines = 8,
            .SystemPhones = 2,
            .ExternalLines = 4,
            .SpeedDialParts = 4,
            .Seed = seed};
}

TEST(ShortDialForm, EntriesOfAnOlderExchangeSurviveAFileAndGoBackInTheirOwnForm) {
    test::TTestHost host;
    sim::TExchangeModel source(Exchange205(3));
    TData read(TImageVariant::Full, host);
    test::TModelRunner runner(host, source);
    ASSERT_TRUE(ReadConfiguration(read, runner));
    read.AccessLevel = Access::Supervisor;
    test::TTempDir dir;
    ASSERT_TRUE(SaveFile(read, dir / "older.cfg", runner).Ok());
    TData loaded(TImageVariant::Full, host);
    // Loading the file asks for a password; the runner answers with the four codes stored from
    // byte 89 of the global settings table.
    runner.Passwords = {{CodesToText(read.Table(TTableId::GlobalSettings).subspan(89, 4), 4), true}};
    ASSERT_TRUE(LoadFile(loaded, dir / "older.cfg", runner).Ok());

    // Every reference the exchange holds names the same name and number after the file.
    const auto& pool = source.Block(24);
    // References number the slots across both lists: 0..199 are common entries, and each phone p
    // starts at 200 + 32 * p, because the loaded record holds 32 slots.
    std::vector<std::pair<std::size_t, std::uint16_t>> references; // (reference, offset)
    const auto& common = source.Block(13);
    for (std::size_t e = 0; e < 200; ++e)
        references.emplace_back(e, GetBe16(common, 2 * e));
    const auto& phones = source.Block(26);
    for (std::size_t p = 0; p < 2; ++p)
        for (std::size_t r = 0; r < 20; ++r) // the older 83-byte record holds 20 references
            references.emplace_back(200 + 32 * p + r, GetBe16(phones, 83 * p + 2 * r));
    std::size_t entries = 0;
    for (const auto& [reference, offset] : references) {
        // Reference 233 maps to record (233 - 200) / 32 = 1 and slot (233 - 200) % 32 = 1.
        const auto mine = reference < 200 ? GetBe16(loaded.Table(TTableId::CommonSpeedDialIndex), 2 * reference)
                                          : GetBe16(loaded.Record(TTableId::SystemPhones, (reference - 200) / 32),
                                                    2 * ((reference - 200) % 32));
        // Offsets are unchanged by the conversion, so every entry keeps its place in the pool.
        ASSERT_EQ(mine, offset) << reference;
        // 0xFFFF marks an empty slot.
        if (offset == 0xFFFF)
            continue;
        ++entries;
        EXPECT_EQ(CurrentEntry(loaded.Table(TTableId::SpeedDialPool), offset), OlderEntry(pool, offset)) << reference;
    }
    // Makes sure the comparison checked real entries and did not pass on empty slots alone.
    EXPECT_GE(entries, 4u);

    // Written to an exchange of the same software, the pool goes out as the first one sent it.
    sim::TExchangeModel target(Exchange205(9));
    test::TModelRunner writer(host, target);
    WriteConfiguration(loaded, writer);
    ASSERT_TRUE(target.WriteCompleted);
    // Written back, the pool and the index match the source exchange byte for byte.
    EXPECT_EQ(target.Block(24), source.Block(24));
    EXPECT_EQ(target.Block(13), source.Block(13));
}

TEST(ShortDialForm, TheLongestEntryOfTheOlderFormIsWrittenWithItsEndMarks) {
    test::TTestHost host;
    sim::TExchangeModel source(Exchange205(5));
    TData data(TImageVariant::Full, host);
    test::TModelRunner runner(host, source);
    ASSERT_TRUE(ReadConfiguration(data, runner));
    // Entry 0 replaced by one of the same size: 15 characters and 63 digits, 80 bytes in all.
    const std::size_t offset = GetBe16(data.Table(TTableId::CommonSpeedDialIndex), 0);
    auto pool = data.Table(TTableId::SpeedDialPool);
    // Clears every reference except this one, including all 32 slots of both phone records, so
    // only this entry is sent.
    std::ranges::fill(data.Table(TTableId::CommonSpeedDialIndex), 0xFF);
    for (std::size_t p = 0; p < 2; ++p)
        std::fill_n(data.Record(TTableId::SystemPhones, p).begin(), 64, 0xFF);
    SetBe16(data.Table(TTableId::CommonSpeedDialIndex), 0, static_cast<std::uint16_t>(offset));
    // The length bytes 16 and 64 cover 15 and 63 bytes; 1 + 15 + 1 + 63 = 80 equals the older
    // form's 15 + 1 + 63 + 1, so the entry fits in place.
    pool[offset] = 16;
    std::fill_n(pool.begin() + static_cast<std::ptrdiff_t>(offset + 1), 15, 'Z');
    pool[offset + 16] = 64;
    std::fill_n(pool.begin() + static_cast<std::ptrdiff_t>(offset + 17), 63, 7);

    sim::TExchangeModel target(Exchange205(8));
    test::TModelRunner writer(host, target);
    data.AccessLevel = Access::Supervisor;
    WriteConfiguration(data, writer);
    ASSERT_TRUE(target.WriteCompleted);
    // The older form: the name, 0xFF, the digits, 0xFF.
    std::vector<std::uint8_t> expected(15, 'Z');
    expected.push_back(0xFF);
    expected.insert(expected.end(), 63, 7);
    expected.push_back(0xFF);
    const auto& sent = target.Block(24);
    EXPECT_EQ(std::vector<std::uint8_t>(sent.begin() + static_cast<std::ptrdiff_t>(offset),
                                        sent.begin() + static_cast<std::ptrdiff_t>(offset + 80)),
              expected);
}

} // namespace
} // namespace zelvo
