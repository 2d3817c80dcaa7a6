// The engine's timing, results and faults, driven tick by tick against the exchange model.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/TData.h"
#include "engine/TDialogStyle.h"
#include "engine/TTransferEngine.h"
#include "engine/TransferButtons.h"
#include "engine/TransferOperations.h"
#include "support/TModelRunner.h"

namespace zelvo {
namespace {

using sim::TExchangeModel;
using sim::TExchangeSetup;
using sim::TFaultKind;
using test::C;
using test::T;

// Small enough for fast runs: 8 internal lines, 2 system phones and 4 external lines. The default
// version 0x0220 is shown as "2.20" in the type check texts.
TExchangeSetup SmallExchange(std::uint16_t version = 0x0220) {
    return TExchangeSetup{.Version = version, .InternalLines = 8, .SystemPhones = 2, .ExternalLines = 4};
}

struct Fixture {
    // Members are built in declaration order, so Host and Model exist before Data and Runner take
    // them.
    explicit Fixture(TExchangeSetup setup = SmallExchange())
        : Model(setup), Data(TImageVariant::Full, Host), Runner(Host, Model) {}
    test::TTestHost Host;
    TExchangeModel Model;
    TData Data;
    test::TModelRunner Runner;

    std::vector<long> TicksOfRequestsTo(int blockId) const {
        // Ticks of every request sent to one block, in the order they were sent, so that gaps
        // between repetitions can be measured.
        std::vector<long> ticks;
        for (const auto& sent : Runner.Sent)
            if (sim::BlockOfRequest(sent.Payload) == blockId)
                ticks.push_back(sent.Tick);
        return ticks;
    }
};

TEST(TransferEngine, SilentExchangeGetsFourRequestsTwoHundredTwoTicksApart) {
    Fixture f;
    f.Model.AddFault({TFaultKind::Silent, -1, -1, -1});
    // With no answers at all, block 100, the first request, is sent once and repeated three times.
    // Nothing else is ever sent, and the engine ends Failed with a cancelled dialog.
    EXPECT_FALSE(ReadConfiguration(f.Data, f.Runner));
    const auto ticks = f.TicksOfRequestsTo(100);
    ASSERT_EQ(ticks.size(), 4u);
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i] - ticks[i - 1], 202);
    EXPECT_EQ(f.Runner.Sent.size(), 4u);
    EXPECT_EQ(f.Data.Engine().State, EngineState::Failed);
    EXPECT_EQ(f.Runner.LastView->First, T(2017));
    EXPECT_EQ(f.Runner.LastView->Closed, TModalResult::Cancel);
    // The dots of the three repetitions were appended to the block title on the way.
    EXPECT_NE(std::find(f.Runner.LastView->FirstLines.begin(), f.Runner.LastView->FirstLines.end(), T(7100) + "  ..."),
              f.Runner.LastView->FirstLines.end());
}

TEST(TransferEngine, AnswersThatAreNeverAcceptedEndWithText2040) {
    Fixture f;
    // Block 0 is answered with data naming another block; each answer is refused, so the request
    // is sent four times before the 2040 text.
    f.Model.AddFault({TFaultKind::OtherBlock, 0, -1, -1});
    EXPECT_FALSE(ReadConfiguration(f.Data, f.Runner));
    EXPECT_EQ(f.TicksOfRequestsTo(0).size(), 4u);
    EXPECT_EQ(f.Runner.LastView->First, T(2040));
    EXPECT_NE(std::ranges::find(f.Runner.LastView->SecondLines, T(2026)), f.Runner.LastView->SecondLines.end());
}

TEST(TransferEngine, ErrorStatusIsShownAndTheRequestRepeated) {
    Fixture f;
    // A status 5 answer once for block 0 shows text 7454 and repeats the request after the usual
    // gap, and the read still succeeds.
    f.Model.AddFault({TFaultKind::Status, 0, 0, 1, 5});
    EXPECT_TRUE(ReadConfiguration(f.Data, f.Runner));
    EXPECT_NE(std::ranges::find(f.Runner.LastView->SecondLines, T(7454)), f.Runner.LastView->SecondLines.end());
    const auto ticks = f.TicksOfRequestsTo(0);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[1] - ticks[0], 202);
}

TEST(TransferEngine, StatusesThatStopTheOperation) {
    struct Case {
        std::uint8_t status;
        int firstLine; // 0: not changed by the result
        int secondLine;
        bool closesItself;
    };
    // Status 1 stops with 7450 and leaves the first line to the caller. Statuses 13 and 14 both
    // set 7463; only 13 arms the dialog to close itself, with caption 101. Each stops after a
    // single request.
    for (const Case c : {Case{1, 0, 7450, false}, {13, 7463, 7464, true}, {14, 7463, 7465, false}}) {
        Fixture f;
        f.Model.AddFault({TFaultKind::Status, 0, 0, 1, c.status});
        EXPECT_FALSE(ReadConfiguration(f.Data, f.Runner)) << int(c.status);
        EXPECT_EQ(f.TicksOfRequestsTo(0).size(), 1u) << int(c.status);
        EXPECT_EQ(f.Runner.LastView->Second, T(c.secondLine));
        if (c.firstLine) {
            EXPECT_EQ(f.Runner.LastView->First, T(c.firstLine));
        }
        EXPECT_EQ(f.Runner.LastView->Armed.has_value(), c.closesItself) << int(c.status);
        if (c.closesItself) {
            EXPECT_EQ(f.Runner.LastView->ArmedCaption, C(101));
        }
    }
}

TEST(TransferEngine, LateAnswerToARepeatedRequestIsNotTakenForTheNextPart) {
    Fixture f;
    // Line 3's record is answered late, naming line 4: it must not land in line 4.
    f.Model.AddFault({TFaultKind::OtherPart, 15, 3, 1});
    ASSERT_TRUE(ReadConfiguration(f.Data, f.Runner));
    const auto& theirs = f.Model.Block(15);
    for (std::size_t n = 0; n < 8; ++n) {
        const auto record = f.Data.Record(TTableId::InternalLines, n);
        EXPECT_TRUE(std::equal(record.begin(), record.end(), theirs.begin() + 45 * n)) << n;
    }
    EXPECT_EQ(f.TicksOfRequestsTo(15).size(), 9u);
}

TEST(TransferEngine, ShortAnswersStoreNothing) {
    Fixture f;
    f.Model.AddFault({TFaultKind::Short, 0, 0, 1});
    // The short answer is requested again; the stored global settings match the model's block 0
    // byte for byte, so nothing from the short answer was kept.
    ASSERT_TRUE(ReadConfiguration(f.Data, f.Runner));
    EXPECT_EQ(f.TicksOfRequestsTo(0).size(), 2u);
    const auto mine = f.Data.Table(TTableId::GlobalSettings);
    EXPECT_TRUE(std::equal(mine.begin(), mine.end(), f.Model.Block(0).begin()));
}

TEST(TransferEngine, AnswersWhileNotWaitingAreDropped) {
    Fixture f;
    // Read through a const reference, so Table gives the values without changing the image.
    const TData& data = f.Data;
    const std::vector<std::uint8_t> before(data.Table(TTableId::GlobalSettings).begin(),
                                           data.Table(TTableId::GlobalSettings).end());
    std::vector<std::uint8_t> answer = {0, 0, 0};
    answer.resize(3 + 231, 0x5A);
    // A well-formed answer arrives while no request is waiting; it must leave the settings exactly
    // as they were.
    f.Data.Engine().HandleAnswer(answer);
    EXPECT_TRUE(std::ranges::equal(data.Table(TTableId::GlobalSettings), before));
}

TEST(TransferEngine, RingingIndexKeepsOnlyIncreasingStarts) {
    Fixture f;
    auto& index = f.Model.Block(36);
    std::ranges::fill(index, 0xFF);
    // 15 is below 20, so the index stops there: tables 2 and 3 get no start, 30 included, and so
    // does any table past the index.
    const std::uint16_t starts[] = {10, 20, 15, 30};
    for (std::size_t t = 0; t < 4; ++t)
        SetBe16(index, 2 * t, starts[t]);
    ASSERT_TRUE(ReadConfiguration(f.Data, f.Runner));
    EXPECT_EQ(f.Data.RingingStart(0), 10);
    EXPECT_EQ(f.Data.RingingStart(1), 20);
    EXPECT_EQ(f.Data.RingingStart(2), 0xFFFF);
    EXPECT_EQ(f.Data.RingingStart(3), 0xFFFF);
    EXPECT_EQ(f.Data.RingingStart(99), 0xFFFF);
}

TEST(TransferEngine, ExchangesBefore170SkipTheNewerBlocks) {
    // Versions 1.60 to 1.69 have no blocks 37 to 40 and 108, below 1.60 also none of 27 to 36, 41, 42.
    const auto sentBlocks = [](std::uint16_t version) {
        Fixture f(SmallExchange(version));
        // Drives the engine directly through the read sequence, collecting the block of every
        // request until it falls idle or 400 ticks pass.
        f.Data.Engine().Start(0, Sequence::ReadFirst, Sequence::ReadEnd);
        std::vector<int> blocks;
        std::vector<std::uint8_t> buffer(RequestBufferSize);
        // Two lines of every kind; every other block is answered without data.
        std::vector<std::uint8_t> identity = {
            0, static_cast<std::uint8_t>(version >> 8), static_cast<std::uint8_t>(version), 8, 0, 4, 0x22, 2};
        for (int tick = 0; tick < 400 && f.Data.Engine().State != EngineState::Idle; ++tick) {
            const std::size_t length = f.Data.Engine().NextRequest(buffer);
            if (length == 0)
                continue;
            blocks.push_back(sim::BlockOfRequest(std::span(buffer).first(length)));
            if (blocks.back() == 100) {
                f.Data.Engine().HandleAnswer(identity);
            } else {
                // Answer without data: status 0 followed by the request's bytes 1 and 2, the block
                // and part the engine checks.
                const std::vector<std::uint8_t> empty = {0, buffer[1], buffer[2]};
                f.Data.Engine().HandleAnswer(empty);
            }
        }
        return blocks;
    };
    const auto contains = [](const std::vector<int>& blocks, int id) {
        return std::ranges::find(blocks, id) != blocks.end();
    };
    const auto at165 = sentBlocks(0x0165);
    // At 1.65 the newer blocks are never asked for, while 27 to 36, 41 and 42 still are; at 1.55
    // those go too, yet block 43 is still read.
    for (int id : {37, 38, 39, 40, 108})
        EXPECT_FALSE(contains(at165, id)) << id;
    for (int id : {27, 33, 36, 41, 42})
        EXPECT_TRUE(contains(at165, id)) << id;
    const auto at155 = sentBlocks(0x0155);
    for (int id : {27, 28, 31, 36, 41, 42})
        EXPECT_FALSE(contains(at155, id)) << id;
    EXPECT_TRUE(contains(at155, 43));
}

// A write whose exchange holds other modules stops after block 40 with the difference grid.
struct HardwareDifference : Fixture {
    HardwareDifference() {
        // The image is first read from the model so that it matches; Sent is cleared so that only
        // the write's requests are counted.
        EXPECT_TRUE(ReadConfiguration(Data, Runner));
        Runner.Sent.clear();
    }
    void SetExchangeSlot(std::size_t slot, std::uint8_t type) {
        auto& slots = Model.Block(40);
        // Writes the four-byte slot record in the model's block 40: first port 2 * slot, then the
        // module kind.
        slots[4 * slot] = static_cast<std::uint8_t>(2 * slot);
        slots[4 * slot + 1] = type;
    }
    std::vector<int> SentBlocks() const {
        std::vector<int> blocks;
        for (const auto& sent : Runner.Sent)
            blocks.push_back(sim::BlockOfRequest(sent.Payload));
        return blocks;
    }
};

TEST(TransferEngine, OtherModuleKindStopsTheWriteAndForbidsIgnore) {
    HardwareDifference f;
    f.SetExchangeSlot(6, 0x30); // the image has an empty slot 6
    WriteConfiguration(f.Data, f.Runner);
    // The write identifies, reads block 108 and the slots in block 40, then stops without writing
    // a single block.
    EXPECT_EQ(f.SentBlocks(), (std::vector<int>{100, 108, 40}));
    EXPECT_TRUE(f.Model.WritesByBlock.empty());
    const auto& view = *f.Runner.LastView;
    EXPECT_EQ(view.Caption, T(2032));
    EXPECT_TRUE(view.Layout().GridVisible);
    EXPECT_EQ(view.Layout().Third, TButtonRole::Ignore);
    // A module of another kind shows Ignore disabled. CapacitiesMatch stays true because the line
    // counts still agree.
    EXPECT_FALSE(view.ThirdEnabled());
    ASSERT_EQ(view.Grid.size(), 2u);
    EXPECT_EQ(view.Grid[0], (TGridRow{"", T(2035), T(2037), T(2038), T(2036)}));
    EXPECT_EQ(view.Grid[1], (TGridRow{T(2031), T(1009) + "1", "3", "---", T(5030)}));
    EXPECT_TRUE(f.Data.Engine().CapacitiesMatch);
}

TEST(TransferEngine, OtherVariantMayBeIgnoredAndTheWriteGoesOn) {
    HardwareDifference f;
    f.SetExchangeSlot(0, 0x03); // same kind as the image's internal-line module, other variant
    // The simulated user picks Ignore whenever the grid is shown and the first button otherwise.
    f.Runner.User = [](TData&, test::TRecordingView& view) {
        return view.Layout().GridVisible ? TButtonRole::Ignore : view.Layout().First;
    };
    WriteConfiguration(f.Data, f.Runner);
    const auto& view = *f.Runner.LastView;
    ASSERT_EQ(view.Grid.size(), 2u);
    // A module of the same kind in another variant is marked "?", may be ignored, and the write
    // then completes with text 2019.
    EXPECT_EQ(view.Grid[1], (TGridRow{"?", T(1008) + "1", "1", T(5000), T(5003)}));
    EXPECT_TRUE(f.Model.WriteCompleted);
    EXPECT_EQ(view.First, T(2019));
}

TEST(TransferEngine, LineCountsThatDifferClearCapacitiesMatch) {
    HardwareDifference f;
    // The image has two external lines while the exchange gains an external module in slot 9, so
    // the counts differ and Synchro is withheld.
    f.Data.Table(TTableId::CapacityHeader)[4] = 2;
    f.SetExchangeSlot(9, 0x20);
    WriteConfiguration(f.Data, f.Runner);
    EXPECT_FALSE(f.Data.Engine().CapacitiesMatch);
    EXPECT_FALSE(f.Runner.LastView->SecondEnabled()) << "no Synchro";
}

TEST(TransferEngine, SynchroTakesTheExchangesModulesAndTheWriteGoesOn) {
    HardwareDifference f;
    f.SetExchangeSlot(0, 0x03);
    bool offered = false;
    f.Runner.User = [&](TData&, test::TRecordingView& view) {
        if (view.Layout().GridVisible) {
            offered = view.SecondEnabled() && view.Layout().Second == TButtonRole::Synchro;
            return TButtonRole::Synchro;
        }
        return view.Layout().First;
    };
    EXPECT_TRUE(WriteConfiguration(f.Data, f.Runner)) << "the image changed";
    EXPECT_TRUE(offered);
    EXPECT_TRUE(f.Model.WriteCompleted);
    EXPECT_EQ(f.Data.Record(TTableId::HardwareSlots, 0)[1], 0x03);
    EXPECT_TRUE(std::ranges::equal(f.Data.Table(TTableId::HardwareSlots), f.Model.Block(40)));
    EXPECT_EQ(f.Data.Record(TTableId::InternalLinePorts, 0)[2], 0x03);
}

TEST(TransferEngine, TypeCheckResults) {
    struct Case {
        std::uint8_t type;
        std::uint8_t second;
        int firstLine;
        std::uint16_t style;
    };
    for (const Case c : {Case{4, 1, 2021, DialogStyle::HelpMessage},
                         {5, 1, 2046, DialogStyle::HelpIgnore},
                         {3, 2, 2024, DialogStyle::HelpIgnore}}) {
        Fixture f;
        // The type check's two bytes choose the first line and the dialog style; the second line
        // always shows the program's and the exchange's versions.
        f.Model.TypeInfo[0] = c.type;
        f.Model.TypeInfo[1] = c.second;
        EXPECT_FALSE(ReadConfiguration(f.Data, f.Runner));
        const auto& view = *f.Runner.LastView;
        EXPECT_EQ(view.First, T(c.firstLine));
        EXPECT_EQ(view.CurrentStyle, c.style);
        EXPECT_EQ(view.Second, T(2022) + "2.20    " + T(2023) + "2.20");
    }
    // Ignore goes on with the next block.
    Fixture f;
    f.Model.TypeInfo[0] = 5;
    // Pressing Ignore on the type check result lets the read go on, so it succeeds.
    f.Runner.User = [](TData&, test::TRecordingView& view) {
        return view.Layout().Third == TButtonRole::Ignore ? TButtonRole::Ignore : view.Layout().First;
    };
    EXPECT_TRUE(ReadConfiguration(f.Data, f.Runner));
}

TEST(TransferEngine, RepeatRestartsTheBlockAndClosesWithRetry) {
    Fixture f;
    f.Model.AddFault({TFaultKind::Silent, 0, -1, 4});
    TData& data = f.Data;
    test::TRecordingView view;
    // Registered so the engine's button handling reaches this view; cleared at the end because the
    // view is destroyed before the fixture.
    f.Host.RegisteredView = &view;
    data.Engine().Start(0, 4, 5); // block 0 alone
    std::vector<std::uint8_t> buffer(RequestBufferSize);
    // With no answers the engine fails after its repetitions; the failure dialog then offers
    // Repeat as its second button.
    while (data.Engine().State != EngineState::Failed)
        data.Engine().NextRequest(buffer);
    view.SetStyle(DialogStyle::RepeatIgnore, 1);
    // Repeat closes with Retry, puts the engine back to Build for the same block and leaves only
    // Cancel on the dialog.
    EXPECT_EQ(PressTransferButton(data, view, view.Layout().Second), TModalResult::Retry);
    EXPECT_EQ(data.Engine().State, EngineState::Build);
    EXPECT_EQ(view.CurrentStyle, DialogStyle::CancelOnly);
    f.Host.RegisteredView = nullptr;
}

TEST(TransferEngine, MonitoringLoopRunsOnceThenCyclesQuietly) {
    test::TTestHost host;
    TExchangeModel model(SmallExchange());
    TData light(TImageVariant::Light, host);
    TTransferEngine& engine = light.Engine();
    engine.SetMonitor(true, Monitor::Panel);
    std::vector<int> sent;
    std::vector<std::uint8_t> buffer(RequestBufferSize);
    // A light image in monitoring mode answered by the model: identification and block 14 are each
    // sent once within 1000 ticks.
    for (int tick = 0; tick < 1000; ++tick) {
        const std::size_t length = engine.NextRequest(buffer);
        if (length == 0)
            continue;
        const std::vector<std::uint8_t> request(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
        sent.push_back(sim::BlockOfRequest(request));
        engine.HandleAnswer(*model.Answer(request));
    }
    EXPECT_EQ(sent, (std::vector<int>{100, 14}));
    EXPECT_EQ(light.InternalLineCount(), 8u);
    // The line numbers are refreshed once, after block 14. The engine then keeps cycling in Build
    // at or past MonitorRepeat without sending more.
    EXPECT_EQ(host.LineNumberRefreshes, 1);
    EXPECT_GE(engine.SequenceIndex, Sequence::MonitorRepeat);
    EXPECT_EQ(engine.State, EngineState::Build); // still cycling
    EXPECT_TRUE(engine.Busy());

    engine.SetMonitor(false, Monitor::Panel);
    EXPECT_EQ(engine.State, EngineState::Idle);
}

TEST(TransferEngine, TimeOutsAreTakenFromTheHostWhenTheImageIsMade) {
    test::TTestHost host;
    // Set before the image is made, since the engine takes its time-outs from the host only then.
    host.Ticks.Answer = 7;
    host.Ticks.RetryLimit = 1;
    TData data(TImageVariant::Full, host);
    EXPECT_EQ(data.Engine().AnswerTimeout, 7);
    EXPECT_EQ(data.Engine().RetryLimit, 1);
    data.Engine().Start(0, 4, 5);
    std::vector<std::uint8_t> buffer(RequestBufferSize);
    int requests = 0;
    for (int tick = 0; tick < 100; ++tick)
        requests += data.Engine().NextRequest(buffer) > 0;
    // A retry limit of 1 gives the first request and one repetition, then failure with one noise
    // reset.
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(data.Engine().State, EngineState::Failed);
    EXPECT_EQ(host.NoiseResets, 1);
}

TEST(TransferEngine, ExpectedAnswerFollowsThePendingPart) {
    Fixture f;
    TTransferEngine& engine = f.Data.Engine();
    std::vector<std::uint8_t> buffer(RequestBufferSize);
    // Compares the three fields of ExpectedAnswer with the given values.
    const auto expect = [&](bool pending, std::size_t length, bool atLeast) {
        const TAnswerExpectation expected = engine.ExpectedAnswer();
        EXPECT_EQ(expected.Pending, pending);
        EXPECT_EQ(expected.Length, length);
        EXPECT_EQ(expected.AtLeast, atLeast);
    };
    expect(false, 0, false); // nothing pending
    engine.Start(0, 6, 7);   // block 11, two parts of 82
    ASSERT_GT(engine.NextRequest(buffer), 0u);
    expect(true, 3 + 82, false);
    engine.Start(1, 49, 50); // block 0 written: the answer is status, id, part
    ASSERT_GT(engine.NextRequest(buffer), 0u);
    expect(true, 3, false);
    engine.Start(0, Sequence::IdentifyFirst, Sequence::IdentifyEnd); // status and header, or longer
    ASSERT_GT(engine.NextRequest(buffer), 0u);
    expect(true, 8, true);
    engine.Start(0, 1, 2); // the type check: its length is open
    ASSERT_GT(engine.NextRequest(buffer), 0u);
    expect(true, 0, false);
}

TEST(TransferEngine, IdentificationWithoutItsWholeCapacityHeaderIsNoAnswer) {
    for (const std::size_t headerBytes : {3u, 6u, 7u}) {
        SCOPED_TRACE(headerBytes);
        Fixture f;
        // The identification answer is cut to a status byte plus headerBytes bytes; only all 7
        // header bytes count as an answer.
        f.Model.AddFault({TFaultKind::Short, 100, -1, -1, 0, 1 + headerBytes});
        const bool whole = headerBytes == 7;
        EXPECT_EQ(ReadConfiguration(f.Data, f.Runner), whole);
        const auto identity = f.Data.Table(TTableId::ExchangeIdentity);
        if (whole) {
            EXPECT_TRUE(std::ranges::equal(identity, f.Model.Header()));
            EXPECT_EQ(f.Data.InternalLineCount(), 8u);
            continue;
        }
        // Asked again after every time-out, then given up as answers that were never taken.
        EXPECT_EQ(f.TicksOfRequestsTo(100).size(), 4u);
        EXPECT_EQ(f.Runner.Sent.size(), 4u);
        EXPECT_EQ(f.Runner.LastView->First, T(2040));
        // Each short answer is refused, so the identity table stays zero and ReadReceivedTables
        // refuses it too.
        EXPECT_TRUE(std::ranges::all_of(identity, [](std::uint8_t byte) { return byte == 0; }));
        EXPECT_FALSE(ReadReceivedTables(f.Data));
    }
}

} // namespace
} // namespace zelvo
