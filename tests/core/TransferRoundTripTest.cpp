// Whole reads from the exchange model and whole writes into it, for every layout generation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "config/NamePool.h"
#include "config/TData.h"
#include "engine/TTransferEngine.h"
#include "engine/TransferOperations.h"
#include "model/ModelLayout.h"
#include "support/MixedExchange.h"
#include "support/TModelRunner.h"

namespace zelvo {
namespace {

using sim::TExchangeModel;
using sim::TExchangeSetup;
using test::TModelRunner;
using test::TTestHost;

// Returns the first catalogue row whose BlockId matches, or nullptr when no row carries that
// block; callers treat nullptr as a block with no image table.
const TTableRow* TableOfBlock(int blockId) {
    for (const TTableRow& row : TableCatalogue)
        if (row.BlockId == blockId)
            return &row;
    return nullptr;
}

// Copies count bytes starting at offset from, so the caller must keep from + count within bytes.
std::vector<std::uint8_t> Slice(ConstBytes bytes, std::size_t from, std::size_t count) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// Checks that the image holds what the model holds, block by block, through the layout
// conversions the model's version calls for.
void ExpectImageHoldsModel(const TData& data, const TExchangeModel& model) {
    const TExchangeSetup& setup = model.Setup();
    // Walks every block the model holds and compares it with the image table of the same block; a
    // failed ASSERT below returns from this helper and leaves the remaining blocks unchecked.
    for (int id : model.BlockIds()) {
        if (id == 22)
            continue; // port status is not part of a configuration read
        const auto& theirs = model.Block(id);
        const TTableRow* row = TableOfBlock(id);
        ASSERT_NE(row, nullptr) << id;
        const auto mine = data.Table(row->Id);
        SCOPED_TRACE("block " + std::to_string(id));
        // A case that checks its own layout ends with continue and skips the plain prefix
        // comparison at the end; a case that ends with break falls through to that comparison.
        switch (id) {
        case 14:
            if (sim::ModelHasThreeSymbolNumbers(setup)) {
                for (std::size_t n = 0; n < setup.InternalLines; ++n)
                    EXPECT_EQ(Slice(mine, 4 * n, 3), Slice(theirs, 3 * n, 3)) << n;
                continue;
            }
            break;
        case 26:
            if (sim::ModelHasOlderPhones(setup)) {
                // A model record is 83 bytes. In the image, bytes 0..39 are copied, 40..63 and
                // 84..119 are 0xFF, and 64..83 take every second model byte from 40 on. Byte 121
                // is fixed at 3, and bytes 120 and 122 come from model bytes 80 and 82.
                for (std::size_t p = 0; p < setup.SystemPhones; ++p) {
                    const auto record = data.Record(TTableId::SystemPhones, p);
                    const auto older = Slice(theirs, 83 * p, 83);
                    EXPECT_EQ(Slice(record, 0, 40), Slice(older, 0, 40));
                    EXPECT_TRUE(
                        std::all_of(record.begin() + 40, record.begin() + 64, [](auto b) { return b == 0xFF; }));
                    for (std::size_t i = 0; i < 20; ++i)
                        EXPECT_EQ(record[64 + i], older[40 + 2 * i]);
                    EXPECT_TRUE(
                        std::all_of(record.begin() + 84, record.begin() + 120, [](auto b) { return b == 0xFF; }));
                    EXPECT_EQ(record[120], older[80]);
                    EXPECT_EQ(record[121], 3);
                    EXPECT_EQ(record[122], older[82]);
                }
                continue;
            }
            break;
        case 24:
            if (sim::ModelHasOlderShortDial(setup)) {
                // Each entry (name, 0xFF, number, 0xFF) is held as (length, name, length, number).
                const auto& index = model.Block(13);
                // Block 13 holds 200 big-endian offsets, and 0xFFFF marks an unused entry. For a
                // name "AB" followed by the number "12", the expected bytes at the same offset are
                // {3,'A','B',3,'1','2'}, because each length counts its text plus one.
                for (std::size_t e = 0; e < 200; ++e) {
                    const std::size_t offset = GetBe16(index, 2 * e);
                    if (offset == 0xFFFF)
                        continue;
                    const auto name = theirs.begin() + static_cast<std::ptrdiff_t>(offset);
                    const auto nameEnd = std::find(name, theirs.end(), 0xFF);
                    const auto numberEnd = std::find(nameEnd + 1, theirs.end(), 0xFF);
                    std::vector<std::uint8_t> expected = {static_cast<std::uint8_t>(nameEnd - name + 1)};
                    expected.insert(expected.end(), name, nameEnd);
                    expected.push_back(static_cast<std::uint8_t>(numberEnd - nameEnd));
                    expected.insert(expected.end(), nameEnd + 1, numberEnd);
                    EXPECT_EQ(Slice(mine, offset, expected.size()), expected) << "entry " << e;
                }
                continue;
            }
            break;
        case 36:
            // Ringing starts are compared through RingingStart for all 100 tables in every
            // version, never as raw bytes.
            for (std::size_t t = 0; t < 100; ++t)
                EXPECT_EQ(data.RingingStart(t), GetBe16(theirs, 2 * t)) << t;
            continue;
        case 43:
            if (sim::ModelHasOlderDialLayouts(setup)) {
                std::size_t at = 0;
                // The model has 64 fixed 16-byte entries: one leading byte, up to 14 symbols ended
                // by a zero, and one trailing byte. The image packs each entry as length, leading
                // byte, trailing byte and symbols, so an entry with 5 symbols takes 8 bytes. A
                // zero byte ends the list.
                for (std::size_t e = 0; e < 64; ++e) {
                    const auto entry = Slice(theirs, 16 * e, 16);
                    const std::size_t symbols =
                        std::find(entry.begin() + 1, entry.begin() + 15, 0) - (entry.begin() + 1);
                    // A wrong length would shift every later record, so this check stops the
                    // block.
                    ASSERT_EQ(mine[at], symbols + 3) << e;
                    EXPECT_EQ(mine[at + 1], entry[0]);
                    EXPECT_EQ(mine[at + 2], entry[15]);
                    EXPECT_EQ(Slice(mine, at + 3, symbols), Slice(entry, 1, symbols));
                    at += symbols + 3;
                }
                EXPECT_EQ(mine[at], 0);
                continue;
            }
            break;
        case 44:
            if (sim::ModelHasOlderDialLayouts(setup)) {
                const auto names = data.Table(TTableId::RouteNames);
                // Each route record starts with the fixed bytes 0xFF, 0, 0xF0 and then the model's
                // first two bytes. Byte 5 is the offset of the zero-ended name in the RouteNames
                // table, or 255 when the model name is empty.
                for (std::size_t r = 0; r < 32; ++r) {
                    const auto route = data.Record(TTableId::Routes, r);
                    const auto entry = Slice(theirs, 32 * r, 32);
                    EXPECT_EQ(route[0], 0xFF);
                    EXPECT_EQ(route[1], 0);
                    EXPECT_EQ(route[2], 0xF0);
                    EXPECT_EQ(route[3], entry[0]);
                    EXPECT_EQ(route[4], entry[1]);
                    const std::size_t length = std::find(entry.begin() + 2, entry.end(), 0) - (entry.begin() + 2);
                    if (length == 0) {
                        EXPECT_EQ(route[5], 255);
                        continue;
                    }
                    // The offset must be below 254 before it is used to index the names table.
                    ASSERT_LT(route[5], 254);
                    EXPECT_EQ(Slice(names, route[5], length), Slice(entry, 2, length)) << r;
                    EXPECT_EQ(names[route[5] + length], 0);
                }
                continue;
            }
            break;
        default:
            break;
        }
        // The image table may be longer than the model block, so only its prefix of the model's
        // length is compared.
        ASSERT_LE(theirs.size(), mine.size());
        EXPECT_EQ(Slice(mine, 0, theirs.size()), theirs);
    }
}

// Formats the high byte in hex, an underscore, then the low byte as two hex digits, so 0x0175
// gives "1_75" and the test is named "v1_75".
std::string VersionName(std::uint16_t word) {
    char text[8];
    std::snprintf(text, sizeof text, "%x_%02x", word >> 8, word & 0xFF);
    return text;
}

class TransferRoundTrip : public ::testing::TestWithParam<std::uint16_t> {};

TEST_P(TransferRoundTrip, ReadThenWriteGivesTheExchangeItsOwnTables) {
    TTestHost host;
    // Reads the whole configuration from a model of the parameter's version into a fresh full
    // image.
    TExchangeModel source(test::MixedExchange(GetParam()));
    TData data(TImageVariant::Full, host);
    TModelRunner reader(host, source);
    ASSERT_TRUE(ReadConfiguration(data, reader));
    EXPECT_EQ(reader.LastView->Closed, TModalResult::OK); // the read closes its dialog itself
    EXPECT_EQ(data.VersionWord(), GetParam());
    EXPECT_EQ(data.InternalLineCount(), 20u);
    ExpectImageHoldsModel(data, source);
    // A read is expected to refresh line numbers exactly once.
    EXPECT_EQ(host.LineNumberRefreshes, 1);

    // Written into an exchange of the same kind that held other tables, the image leaves it
    // with the first exchange's tables.
    TExchangeModel target(test::MixedExchange(GetParam(), 99));
    // The target is built with the extra argument 99, so its tables differ from the source's until
    // the write replaces them.
    TModelRunner writer(host, target);
    data.AccessLevel = Access::Supervisor;
    // The write is expected to report false while the target still records a completed write and
    // exactly one activation.
    EXPECT_FALSE(WriteConfiguration(data, writer));
    EXPECT_EQ(writer.LastView->First, test::T(2019));
    EXPECT_EQ(writer.LastView->Armed, TModalResult::OK); // the end text stays until the timer
    EXPECT_TRUE(target.WriteCompleted);
    EXPECT_EQ(target.Activations, 1);
    for (int id : source.BlockIds()) {
        if (id == 22 || id == 39 || id == 40)
            continue; // never written
        EXPECT_EQ(target.Block(id), source.Block(id)) << "block " << id;
    }
    // After the write, the engine's answer timeout is left at the host's SaveProgram tick value.
    EXPECT_EQ(data.Engine().AnswerTimeout, host.Ticks.SaveProgram);
}

// Runs the round trip for nine version words.
INSTANTIATE_TEST_SUITE_P(Versions, TransferRoundTrip,
                         ::testing::Values(0x0170, 0x0174, 0x0175, 0x0185, 0x0205, 0x0210, 0x0212, 0x0220, 0x0235),
                         [](const auto& version) { return "v" + VersionName(version.param); });

TEST(Transfer, WriteStampsTheChangeDateOfTheLevel) {
    TTestHost host;
    TExchangeModel model(test::MixedExchange(0x0220));
    TData data(TImageVariant::Full, host);
    TModelRunner runner(host, model);
    ASSERT_TRUE(ReadConfiguration(data, runner));
    // The table is a view into the image, so the reads after the write see the stamped bytes.
    const auto modem = data.Table(TTableId::ModemSettings);
    const std::uint32_t supervisorBefore = GetLe32(modem, 11);
    // Writing at user level stamps the LE32 at offset 7, and the supervisor stamp at offset 11
    // must stay as it was.
    data.AccessLevel = Access::User;
    WriteConfiguration(data, runner);
    const std::uint32_t stamp = GetLe32(modem, 7);
    EXPECT_NE(stamp, 0u);
    EXPECT_EQ(GetLe32(modem, 11), supervisorBefore);
    // The top seven bits hold the year counted from 1980, as in a FAT packed timestamp, so 2023
    // gives 43.
    EXPECT_EQ(stamp >> 25, static_cast<std::uint32_t>(2023 - 1980)); // the host's clock: November 2023
}

// Every byte of every table the read carries is stored by exactly one answer.
TEST(Transfer, ReadCoversEveryCarriedByteOnce) {
    TTestHost host;
    TExchangeSetup setup{.Version = 0x0220,
                         .InternalLines = 56,
                         .SystemPhones = 30,
                         .ExternalLines = 24,
                         .EmLines = 12,
                         .GsmLines = 6,
                         .IsdnChannels = 12,
                         .SpeedDialParts = 66};
    TExchangeModel model(setup);
    TData data(TImageVariant::Full, host);
    // The probe image gets the same counts and version before each answer, so its tables have the
    // sizes the real image has.
    TData probe(TImageVariant::Full, host);
    TTransferEngine& engine = data.Engine();
    engine.Start(0, Sequence::ReadFirst, Sequence::ReadEnd);
    data.SetFactoryValues(false);

    std::map<TTableId, std::vector<int>> stores;
    std::vector<std::uint8_t> buffer(RequestBufferSize);
    // The 100000-tick limit only guards against a sequence that never ends; the loop normally
    // stops when the engine goes idle.
    for (int tick = 0; tick < 100000 && engine.State != EngineState::Idle; ++tick) {
        const std::size_t length = engine.NextRequest(buffer);
        if (length == 0)
            continue;
        const std::vector<std::uint8_t> request(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
        const auto answer = *model.Answer(request);
        const int id = engine.CurrentBlock();
        // Blocks with no catalogue row, and blocks 100 and 108, are not probed.
        if (const TTableRow* row = TableOfBlock(id); row && id != 100 && id != 108) {
            // Probe where this answer lands: store it once over zeros with ones, once over
            // ones with zeros, in an image of the same counts and version.
            std::ranges::copy(data.Table(TTableId::CapacityHeader), probe.Table(TTableId::CapacityHeader).begin());
            probe.UpdateVersion();
            auto table = probe.Table(row->Id);
            std::vector<int>& count = stores[row->Id];
            count.resize(table.size());
            std::vector<bool> touched(table.size());
            // In two passes, the table is filled with one value and every answer byte after the
            // first three is set to its complement. A byte changed in either pass counts as
            // stored, so a stored value that equals one fill is still caught by the other.
            for (const std::uint8_t fill : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
                std::ranges::fill(table, fill);
                std::vector<std::uint8_t> marker = answer;
                std::fill(marker.begin() + 3, marker.end(), static_cast<std::uint8_t>(~fill));
                // engine.Part makes the probe store the part the real engine is reading now.
                TBlockCall call{probe, probe.Engine(), id, engine.Part, 0};
                FindBlock(id)->Answer(call, marker);
                for (std::size_t i = 0; i < table.size(); ++i)
                    touched[i] = touched[i] || table[i] != fill;
            }
            // Counts add up over all answers for a table, so a byte stored by two answers reaches
            // 2.
            for (std::size_t i = 0; i < table.size(); ++i)
                count[i] += touched[i];
        }
        // The real engine gets the unaltered answer, which advances the read sequence.
        engine.HandleAnswer(answer);
    }
    // Idle here shows the read finished rather than hitting the tick limit.
    ASSERT_EQ(engine.State, EngineState::Idle);
    for (const TTableRow& row : TableCatalogue) {
        if (row.BlockId < 0 || row.BlockId >= 100 || row.Id == TTableId::PortStatus)
            continue;
        SCOPED_TRACE(row.Name);
        ASSERT_TRUE(stores.contains(row.Id));
        const auto& count = stores[row.Id];
        // Only the first RingingTablesCarried bytes of the ringing tables travel, so the bytes
        // after them must never be stored.
        const std::size_t carried = row.Id == TTableId::RingingTables ? RingingTablesCarried : row.Size;
        for (std::size_t i = 0; i < row.Size; ++i)
            ASSERT_EQ(count[i], i < carried ? 1 : 0) << "byte " << i;
    }
}

} // namespace
} // namespace zelvo
