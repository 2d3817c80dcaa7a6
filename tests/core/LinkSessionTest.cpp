// The link driver's logic against the exchange model, with the transports replaced by a wire
// that answers every request at once: which transport carries what, the sequence byte, the
// answer rules, stray bytes, trace lines, and how few ticks a whole read needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "config/TData.h"
#include "config/TableCatalogue.h"
#include "engine/TTransferEngine.h"
#include "engine/TransferButtons.h"
#include "engine/TransferOperations.h"
#include "link/FrameWriter.h"
#include "link/TFrameReceiver.h"
#include "link/TLinkSession.h"
#include "link/TLinkWire.h"
#include "link/TUdpReassembly.h"
#include "link/TraceLines.h"
#include "support/TModelRunner.h"

namespace zelvo {
namespace {

using ByteVector = std::vector<std::uint8_t>;
using sim::TExchangeModel;
using sim::TExchangeSetup;
using test::T;

TExchangeSetup SmallExchange() {
    return TExchangeSetup{.InternalLines = 8, .SystemPhones = 2, .ExternalLines = 4, .GsmLines = 2};
}

// The exchange's end of every transport, answering from the model. Answers wait in the inbox
// until the test hands them to the session, as they would wait for the event loop.
class TModelWire : public TLinkWire {
public:
    explicit TModelWire(TExchangeModel& model) : Model(model) {}

    bool TcpActive() const override { return TcpUp; }
    bool SerialOpen() const override { return SerialUp; }
    std::int32_t SerialBaudRate() const override { return SerialUp ? Baud : 0; }

    void WriteTcp(ConstBytes payload) override {
        ++TcpWrites;
        const auto answer = Take(payload);
        if (!answer)
            return;
        const int block = sim::BlockOfRequest(payload);
        if (block == TcpHoldOnce) { // goes out only with the next answer
            TcpHoldOnce = -1;
            Held = *answer;
            return;
        }
        ByteVector bytes = std::exchange(Held, {});
        bytes.insert(bytes.end(), answer->begin(), answer->end());
        const bool cut = block == TcpCutBlock && TcpCutTimes != 0;
        if (cut)
            --TcpCutTimes;
        if ((TcpSplitGap < 0 && !cut) || bytes.size() < 2) {
            Inbox.push_back({TTransportCode::Tcp, bytes, Now});
            return;
        }
        const auto half = static_cast<std::ptrdiff_t>(bytes.size() / 2);
        Inbox.push_back({TTransportCode::Tcp, ByteVector(bytes.begin(), bytes.begin() + half), Now});
        if (!cut)
            Inbox.push_back({TTransportCode::Tcp, ByteVector(bytes.begin() + half, bytes.end()), Now + TcpSplitGap});
    }
    void WriteUdp(ConstBytes datagram) override {
        ++UdpWrites;
        TUdpReassembly exchange;
        auto request = exchange.Feed(datagram);
        ASSERT_TRUE(request);
        Sequences.push_back(request->Sequence);
        const auto answer = Take(request->Payload);
        if (!answer)
            return;
        ByteVector frame = BuildUdpFrame(request->Sequence, *answer);
        if (LoseSecondHalfOnce) { // the second datagram of a split answer never arrives
            LoseSecondHalfOnce = false;
            frame.resize(frame.size() / 2);
        }
        Inbox.push_back({TTransportCode::Udp, frame});
    }
    void WriteSerial(std::uint8_t sequence, ConstBytes payload) override {
        ++SerialWrites;
        Sequences.push_back(sequence);
        const auto answer = Take(payload);
        if (!answer)
            return;
        const std::uint8_t answered = StaleOnce ? static_cast<std::uint8_t>(sequence - 1) : sequence;
        StaleOnce = false;
        Inbox.push_back({TTransportCode::Serial, BuildSerialFrame(answered, *answer)});
    }
    void Trace(const std::string& line) override { TraceLines.push_back(line); }
    void AnswerHandled() override { PromptDue = Prompts; }

    std::optional<ByteVector> Take(ConstBytes payload) {
        Requests.emplace_back(payload.begin(), payload.end());
        if (Exchange)
            return Exchange(payload);
        return Model.Answer(payload);
    }

    TExchangeModel& Model;
    bool TcpUp = false;
    bool SerialUp = false;
    std::int32_t Baud = 19200;
    bool Prompts = true;
    long Now = 0; // the ticks so far
    // Every TCP answer in two pieces, the second this many ticks after the first (-1: whole).
    int TcpSplitGap = -1;
    // The answers to this block lose their second piece, so many times.
    int TcpCutBlock = -1;
    int TcpCutTimes = 0;
    // The first answer to this block is held back and goes out with the next answer.
    int TcpHoldOnce = -1;
    ByteVector Held;
    bool LoseSecondHalfOnce = false;
    bool StaleOnce = false;
    std::function<std::optional<ByteVector>(ConstBytes)> Exchange; // replaces the model's answers
    struct TArrival {
        TTransportCode Code;
        ByteVector Bytes;
        long Due = 0; // the tick after which it arrives
    };
    std::deque<TArrival> Inbox;
    std::vector<ByteVector> Requests;
    std::vector<std::uint8_t> Sequences;
    std::vector<std::string> TraceLines;
    int TcpWrites = 0, UdpWrites = 0, SerialWrites = 0;
    bool PromptDue = false;
};

struct TLinkFixture : TOperationRunner {
    explicit TLinkFixture(TTransportCode code, TExchangeSetup setup = SmallExchange())
        : Model(setup), Wire(Model), Data(TImageVariant::Full, Host), Session(Wire) {
        Data.Engine().AnswerTimeout = 5;
        Session.SetTcpQuietTicks(TcpQuietTicks);
        Session.PolledImage = [this] { return &Data; };
        Session.MainImage = &Data;
        Session.SetTransportInUse(code);
        Session.SetOpen(true);
        Wire.TcpUp = code == TTransportCode::Tcp;
        Wire.SerialUp = code == TTransportCode::Serial || code == TTransportCode::Modem;
        Port.SetMaxPacketSize(Frame::LinkMaxPacketSize);
        Port.OnRxPacket = [this](std::uint16_t count, ConstBytes data) { Session.SerialPacket(count, data); };
        Port.OnRxChr = [this](std::uint8_t byte) { Session.StrayByte(byte); };
    }

    // Hands the answers that have arrived to the session, and lets it send at once when it
    // asks to.
    void Deliver() {
        for (;;) {
            if (Wire.PromptDue) {
                Wire.PromptDue = false;
                Session.Prompt();
                continue;
            }
            if (Wire.Inbox.empty() || Wire.Inbox.front().Due > Ticks)
                return;
            const TModelWire::TArrival arrival = Wire.Inbox.front();
            Wire.Inbox.pop_front();
            if (arrival.Code == TTransportCode::Tcp)
                Session.TcpBytes(arrival.Bytes);
            else if (arrival.Code == TTransportCode::Udp)
                Session.UdpDatagram(arrival.Bytes);
            else
                Port.Feed(arrival.Bytes);
        }
    }
    void Tick() {
        Wire.Now = ++Ticks;
        Session.Tick();
        Deliver();
    }

    static constexpr int TcpQuietTicks = 3;

    // The transfer dialog: ticks with the answers in between, until it closes.
    TModalResult RunTransferDialog(TData& data, const TDialogSetup& setup) override {
        View = std::make_shared<test::TRecordingView>();
        View->SetFirstLine(setup.Caption);
        View->SetStyle(setup.Style, setup.DefaultButton);
        Host.RegisteredView = View.get();
        while (Ticks < 100000) {
            Tick();
            if (View->Closed || View->Armed)
                break;
            const auto state = data.Engine().State;
            if (state == EngineState::Idle || state == EngineState::Failed) {
                const auto result = PressTransferButton(data, *View, View->Layout().First);
                if (result != TModalResult::None)
                    View->Closed = result;
                break;
            }
        }
        Host.RegisteredView = nullptr;
        return View->Closed ? *View->Closed : View->Armed.value_or(TModalResult::None);
    }

    void Run(int first, int end) {
        Data.Engine().Start(0, first, end);
        RunTransferDialog(Data, {"", "", DialogStyle::CancelMessage, 1});
    }

    test::TTestHost Host;
    TExchangeModel Model;
    TModelWire Wire;
    TData Data;
    TLinkSession Session;
    TFrameReceiver Port;
    std::shared_ptr<test::TRecordingView> View;
    long Ticks = 0;
};

// The requests and the image of the same read with the engine talking to the model directly.
struct TReference {
    explicit TReference(TExchangeSetup setup = SmallExchange())
        : Model(setup), Data(TImageVariant::Full, Host), Runner(Host, Model) {
        EXPECT_TRUE(ReadConfiguration(Data, Runner));
        for (const auto& sent : Runner.Sent)
            Requests.push_back(sent.Payload);
    }
    test::TTestHost Host;
    TExchangeModel Model;
    TData Data;
    test::TModelRunner Runner;
    std::vector<ByteVector> Requests;
};

void ExpectSameTables(TData& mine, TData& reference) {
    for (const TTableRow& row : TableCatalogue) {
        const auto a = mine.Table(row.Id);
        const auto b = reference.Table(row.Id);
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << row.Name;
    }
}

class WholeRead : public ::testing::TestWithParam<TTransportCode> {};

TEST_P(WholeRead, CarriesTheEngineRequestsUnchangedAndNeedsNoTickPerRequest) {
    TReference reference;
    TLinkFixture f(GetParam());
    ASSERT_TRUE(ReadConfiguration(f.Data, f));
    EXPECT_EQ(f.Wire.Requests, reference.Requests);
    ExpectSameTables(f.Data, reference.Data);
    // Each request follows its predecessor's answer at once: the whole read takes one tick
    // to start and one to end. On TCP the two answers that may run longer than they must
    // (identification and type check) wait for a quiet line.
    const long quiet = GetParam() == TTransportCode::Tcp ? 2 * (TLinkFixture::TcpQuietTicks + 1) : 0;
    EXPECT_LE(f.Ticks, 2 + quiet);
    EXPECT_EQ(f.Session.RequestsSent, static_cast<long>(reference.Requests.size()));
}

INSTANTIATE_TEST_SUITE_P(Transports, WholeRead,
                         ::testing::Values(TTransportCode::Tcp, TTransportCode::Udp, TTransportCode::Serial),
                         [](const auto& transport) {
                             return std::string(transport.param == TTransportCode::Tcp   ? "Tcp"
                                                : transport.param == TTransportCode::Udp ? "Udp"
                                                                                         : "Serial");
                         });

TEST(LinkSession, WithoutPromptsEachRequestCostsOneTickAndEmptyBlocksNone) {
    TReference reference;
    TLinkFixture f(TTransportCode::Serial);
    f.Wire.Prompts = false;
    ASSERT_TRUE(ReadConfiguration(f.Data, f));
    EXPECT_EQ(f.Wire.Requests, reference.Requests);
    // One tick per request and one that ends the read; the blocks that had nothing to send
    // (write-only blocks, those of older software) cost nothing.
    EXPECT_EQ(f.Ticks, static_cast<long>(reference.Requests.size()) + 1);
}

TEST(LinkSession, RequestGoesByTheTransportInUse) {
    struct Case {
        TTransportCode Code;
        bool TcpUp;
        int Tcp, Udp, Serial;
    };
    const std::vector<Case> cases = {
        {TTransportCode::Tcp, true, 1, 0, 0},       {TTransportCode::Tcp, false, 0, 0, 0},
        {TTransportCode::Udp, false, 0, 1, 0},      {TTransportCode::Serial, false, 0, 0, 1},
        {TTransportCode::Modem, false, 0, 0, 1},    {TTransportCode::Closed, false, 0, 0, 0},
        {TTransportCode::FailedTcp, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Code));
        TLinkFixture f(c.Code);
        f.Wire.TcpUp = c.TcpUp;
        f.Data.Engine().Start(0, Sequence::IdentifyFirst, Sequence::IdentifyEnd);
        f.Session.Tick();
        EXPECT_EQ(f.Wire.TcpWrites, c.Tcp);
        EXPECT_EQ(f.Wire.UdpWrites, c.Udp);
        EXPECT_EQ(f.Wire.SerialWrites, c.Serial);
        EXPECT_EQ(f.Data.Engine().State, EngineState::Waiting); // built either way; the time-out handles silence
    }
}

TEST(LinkSession, SequenceStartsAtOneWrapsAndIsSharedBySerialAndUdp) {
    TLinkFixture f(TTransportCode::Serial);
    f.Run(Sequence::IdentifyFirst, Sequence::IdentifyEnd);
    f.Session.SetTransportInUse(TTransportCode::Udp);
    f.Session.SequenceCounter = 0xFF;
    f.Run(Sequence::IdentifyFirst, Sequence::IdentifyEnd);
    f.Session.SetTransportInUse(TTransportCode::Serial);
    f.Run(Sequence::IdentifyFirst, Sequence::IdentifyEnd);
    EXPECT_EQ(f.Wire.Sequences, (ByteVector{0x01, 0x02, 0xFF, 0x00, 0x01, 0x02}));
    EXPECT_EQ(f.Session.LastSerialSequence, 0x02);
}

TEST(LinkSession, AnswerWithThePreviousSequenceByteIsIgnoredAndTheRepeatTaken) {
    TReference reference;
    TLinkFixture f(TTransportCode::Serial);
    f.Wire.StaleOnce = true;
    ASSERT_TRUE(ReadConfiguration(f.Data, f));
    ExpectSameTables(f.Data, reference.Data);
    ASSERT_EQ(f.Wire.Requests.size(), reference.Requests.size() + 1);
    EXPECT_EQ(f.Wire.Requests[0], f.Wire.Requests[1]); // the same request again
    EXPECT_EQ(f.Wire.Sequences[0], 0x01);
    EXPECT_EQ(f.Wire.Sequences[1], 0x02);  // with a new sequence byte
    EXPECT_EQ(f.Ticks, 1 + 5 + 1 + 1 + 1); // sent, 5 ticks of waiting, time-out, sent again, end
}

TEST(LinkSession, TraceLinesShowOnlyBytesThatExist) {
    EXPECT_EQ(OutTraceLine(0x05, ByteVector{0x02, 0x00, 0x00}), "Out:05020000");
    EXPECT_EQ(OutTraceLine(0xAB, ByteVector{0x03}), "Out:AB03");
    EXPECT_EQ(OutTraceLine(0x10, ByteVector{0x01, 0x0F, 0x02, 0x99, 0x98}), "Out:10010F02");
    EXPECT_EQ(InpTraceLine(ByteVector{0x05, 0x00, 0x41, 0x42, 0x43}), "Inp:05004142");
    EXPECT_EQ(InpTraceLine(ByteVector{0x05, 0x00}), "Inp:0500");
    EXPECT_EQ(InpTraceLine(ByteVector{}), "Inp:");

    TLinkFixture f(TTransportCode::Serial);
    f.Wire.Exchange = [&](ConstBytes) -> std::optional<ByteVector> {
        if (f.Wire.Requests.size() > 1)
            return std::nullopt;
        return ByteVector{0x00, 0x41, 0x42};
    };
    f.Session.TraceOn = true;
    f.Session.SequenceCounter = 5;
    f.Data.Engine().Start(0, Sequence::IdentifyFirst, Sequence::IdentifyEnd);
    f.Session.Tick();
    f.Deliver();
    ASSERT_GE(f.Wire.TraceLines.size(), 2u);
    EXPECT_EQ(f.Wire.TraceLines[0], "Out:0502"); // the identification request is one byte
    EXPECT_EQ(f.Wire.TraceLines[1], "Inp:05004142");
    f.Wire.TraceLines.resize(2);

    // A frame too short for four bytes, and one of another sequence, are traced as they came.
    f.Port.Feed(BuildSerialFrame(0x07, ByteVector{0x05}));
    EXPECT_EQ(f.Wire.TraceLines.back(), "Inp:0705");
    f.Session.TraceOn = false;
    f.Port.Feed(BuildSerialFrame(0x05, ByteVector{0x05}));
    EXPECT_EQ(f.Wire.TraceLines.size(), 3u);
}

TEST(LinkSession, RepeatRequestByteEndsTheWaitAndUsesUpARetry) {
    TLinkFixture f(TTransportCode::Serial);
    f.Data.Engine().AnswerTimeout = 1000;
    f.Data.Engine().RetryLimit = 2;
    // The exchange answers every request with the repeat-request byte alone.
    f.Wire.Exchange = [&](ConstBytes) {
        f.Wire.Inbox.push_back({TTransportCode::Serial, ByteVector{Frame::RepeatRequest}});
        return std::nullopt;
    };
    EXPECT_FALSE(ReadConfiguration(f.Data, f));
    EXPECT_EQ(f.Wire.Requests.size(), 3u); // the request and its two repetitions
    EXPECT_LT(f.Ticks, 10);                // no 1000-tick waits
    EXPECT_EQ(f.View->First, T(2017));
    EXPECT_EQ(f.Session.NoiseCount(), 3);
}

TEST(LinkSession, RepeatRequestByteCutsTheMainImageWaitWhicheverImageIsPolled) {
    TLinkFixture f(TTransportCode::Serial);
    TData window(TImageVariant::Full, f.Host);
    f.Session.PolledImage = [&] { return &window; };
    f.Model.AddFault({sim::TFaultKind::Silent, -1, -1, -1});
    window.Engine().AnswerTimeout = 1000;
    window.Engine().Start(0, Sequence::IdentifyFirst, Sequence::IdentifyEnd);
    f.Data.Engine().AnswerTimeout = 1000;
    f.Data.Engine().PollTicks = 3;
    f.Tick();
    f.Port.Feed(ByteVector{Frame::RepeatRequest});
    EXPECT_EQ(f.Data.Engine().PollTicks, 1000);
    EXPECT_EQ(window.Engine().PollTicks, 0);

    // Closed links count nothing.
    f.Session.SetOpen(false);
    f.Port.Feed(ByteVector{0x55});
    EXPECT_EQ(f.Session.NoiseCount(), 1);
}

TEST(LinkSession, SpeedHintNeedsMoreThanMaxNakStrayBytesOnAFastSerialLine) {
    struct Case {
        TTransportCode Code;
        std::int32_t Baud;
        int Stray;
        bool Hint;
    };
    const std::vector<Case> cases = {
        {TTransportCode::Serial, 19200, 11, true}, {TTransportCode::Serial, 19200, 10, false},
        {TTransportCode::Serial, 9600, 11, false}, {TTransportCode::Modem, 38400, 12, true},
        {TTransportCode::Tcp, 19200, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Baud) + " " + std::to_string(c.Stray));
        TLinkFixture f(c.Code);
        f.Wire.Baud = c.Baud;
        f.Session.MaxNak = 10;
        for (int i = 0; i < c.Stray; ++i)
            f.Session.StrayByte(0x55);
        EXPECT_EQ(f.Session.SpeedHint(f.Host.Nls), c.Hint ? T(7300) + "\n" + T(7303) + std::to_string(c.Stray) : "");
        f.Session.ResetNoiseCount();
        EXPECT_EQ(f.Session.SpeedHint(f.Host.Nls), "");
    }
}

// Every answer in two pieces, the second some ticks after the first: the read is the unsplit
// one. Exchanges before 1.75 send only answers of known length (the type check is newer), so
// their pieces may lie further apart than the quiet period.
TEST(LinkSession, TcpAnswersSplitInTimeAreGatheredWhole) {
    struct Case {
        std::uint16_t Version;
        int Gap; // ticks
    };
    constexpr int quiet = TLinkFixture::TcpQuietTicks;
    for (const Case c : {Case{0x0220, 0}, Case{0x0220, 1}, Case{0x0220, quiet - 1}, Case{0x0174, 4 * quiet},
                         Case{0x0165, quiet - 1}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Version << std::dec << " gap " << c.Gap);
        TExchangeSetup setup = SmallExchange();
        setup.Version = c.Version;
        TReference reference(setup);
        TLinkFixture f(TTransportCode::Tcp, setup);
        f.Data.Engine().AnswerTimeout = 5 * quiet;
        f.Wire.TcpSplitGap = c.Gap;
        ASSERT_TRUE(ReadConfiguration(f.Data, f));
        EXPECT_EQ(f.Wire.Requests, reference.Requests); // no answer went short, so nothing was repeated
        ExpectSameTables(f.Data, reference.Data);
        if (c.Gap == 0) { // and none was held back but the two that may run longer
            EXPECT_LE(f.Ticks, 2 + 2 * (quiet + 1));
        }
    }
}

// A first piece whose rest never comes is no answer: the request goes again, and when every
// answer stays a piece, the read ends as one that got no answer.
TEST(LinkSession, TcpPieceThatNeverCompletesIsNoAnswer) {
    for (const int times : {1, -1}) {
        SCOPED_TRACE(times);
        TReference reference;
        TLinkFixture f(TTransportCode::Tcp);
        f.Data.Engine().AnswerTimeout = 20;
        f.Wire.TcpCutBlock = 19; // external lines
        f.Wire.TcpCutTimes = times;
        const bool whole = times > 0;
        EXPECT_EQ(ReadConfiguration(f.Data, f), whole);
        if (whole) {
            EXPECT_EQ(f.Wire.Requests.size(), reference.Requests.size() + 1);
            ExpectSameTables(f.Data, reference.Data);
            continue;
        }
        EXPECT_EQ(std::ranges::count(f.Wire.Requests, ByteVector{0, 19, 0}), 4);
        EXPECT_EQ(f.View->First, T(2017));
        const auto mine = f.Data.Record(TTableId::ExternalLines, 0);
        const auto theirs = f.Model.Block(19);
        EXPECT_FALSE(std::equal(mine.begin(), mine.end(), theirs.begin())) << "a piece was stored";
    }
}

TEST(LinkSession, TcpAnswersJoinedInOneReadAreTakenOneByOne) {
    // A late answer and the answer to its repetition come together: the first is taken, and
    // the rest is dropped, as nothing asks for it any more.
    {
        TReference reference;
        TLinkFixture f(TTransportCode::Tcp);
        f.Wire.TcpHoldOnce = 15;
        ASSERT_TRUE(ReadConfiguration(f.Data, f));
        ExpectSameTables(f.Data, reference.Data);
        EXPECT_EQ(f.Wire.Requests.size(), reference.Requests.size() + 1);
        EXPECT_TRUE(f.Wire.Inbox.empty());
    }
    // An answer to an earlier part ahead of the right one: it is not taken, so the right one,
    // still asked for, is, with no repetition.
    {
        TReference reference;
        TLinkFixture f(TTransportCode::Tcp);
        bool joined = false;
        f.Wire.Exchange = [&](ConstBytes request) {
            auto answer = f.Model.Answer(request);
            if (joined || request.size() < 3 || request[1] != 15 || request[2] != 3)
                return answer;
            joined = true;
            ByteVector late = f.Model.Answer(ByteVector{0, 15, 2}).value();
            late.insert(late.end(), answer->begin(), answer->end());
            return std::optional<ByteVector>(late);
        };
        ASSERT_TRUE(ReadConfiguration(f.Data, f));
        ASSERT_TRUE(joined);
        ExpectSameTables(f.Data, reference.Data);
        EXPECT_EQ(f.Wire.Requests, reference.Requests);
    }
}

TEST(LinkSession, TcpAnswerOfOpenLengthGoesOnOnceTheLineWasQuiet) {
    TLinkFixture f(TTransportCode::Tcp);
    test::TRecordingView view;
    f.Host.RegisteredView = &view;
    f.Model.AddFault({sim::TFaultKind::Status, 100, -1, 1, 5});
    f.Data.Engine().AnswerTimeout = 50;
    f.Data.Engine().Start(0, Sequence::IdentifyFirst, Sequence::IdentifyEnd);
    f.Tick(); // sends; the one-byte error status has no fixed length
    f.Tick(); // the bytes came during the last tick
    for (int tick = 1; tick < TLinkFixture::TcpQuietTicks; ++tick)
        f.Tick();
    EXPECT_TRUE(view.SecondLines.empty());
    f.Tick(); // quiet for the whole period
    EXPECT_EQ(view.SecondLines, std::vector<std::string>{T(7454)});
    f.Host.RegisteredView = nullptr;
}

TEST(LinkSession, PartOfAnUdpAnswerIsForgottenWhenTheRequestGoesAgain) {
    TReference reference;
    TLinkFixture f(TTransportCode::Udp);
    f.Wire.LoseSecondHalfOnce = true;
    ASSERT_TRUE(ReadConfiguration(f.Data, f));
    ExpectSameTables(f.Data, reference.Data);
    EXPECT_EQ(f.Wire.Requests.size(), reference.Requests.size() + 1);
}

TEST(LinkSession, MonitoringLoopWithNothingLeftToSendKeepsTicking) {
    TLinkFixture f(TTransportCode::Serial);
    f.Data.Engine().SetMonitor(true, Monitor::Panel);
    for (int i = 0; i < 5; ++i)
        f.Tick();
    EXPECT_EQ(f.Wire.Requests.size(), 2u); // identification and line numbers, then only empty positions
    EXPECT_EQ(f.Data.Engine().State, EngineState::Build);
}

TEST(LinkSession, ABrokenLinkFailsTheOperationAtOnceWithTheReasonAndEveryOneUntilItOpensAgain) {
    TLinkFixture f(TTransportCode::Tcp);
    f.Data.Engine().AnswerTimeout = 1000;
    // The connection is refused while the first request waits for its answer.
    f.Wire.Exchange = [&](ConstBytes) {
        f.Session.Break(TLinkFault::Unreachable, "Connection refused");
        return std::nullopt;
    };
    EXPECT_FALSE(ReadConfiguration(f.Data, f));
    EXPECT_EQ(f.Wire.Requests.size(), 1u);
    EXPECT_LT(f.Ticks, 10); // no 1000-tick wait, no repetition
    EXPECT_EQ(f.Data.Engine().State, EngineState::Failed);
    EXPECT_EQ(f.View->First, T(9720));
    EXPECT_EQ(f.View->Second, "Connection refused");
    EXPECT_EQ(f.View->Closed, TModalResult::Cancel);

    // The next operation fails before it sends anything, with the same reason.
    f.Run(Sequence::IdentifyFirst, Sequence::IdentifyEnd);
    EXPECT_EQ(f.Data.Engine().State, EngineState::Failed);
    EXPECT_EQ(f.Wire.Requests.size(), 1u);
    EXPECT_EQ(f.View->First, T(9720));

    // Opened again, the link carries requests as before.
    f.Wire.Exchange = nullptr;
    f.Session.SetOpen(true);
    f.Run(Sequence::IdentifyFirst, Sequence::IdentifyEnd);
    EXPECT_EQ(f.Data.Engine().State, EngineState::Idle);
    EXPECT_EQ(f.View->First, T(2018));
}

TEST(LinkSession, ALinkThatBreaksAfterTheLastAnswerLeavesTheOperationDone) {
    TLinkFixture f(TTransportCode::Tcp);
    test::TRecordingView view;
    f.Host.RegisteredView = &view;
    TTransferEngine& engine = f.Data.Engine();
    engine.AutoClose = true;
    engine.Start(0, Sequence::IdentifyFirst, Sequence::IdentifyEnd);
    while (engine.State != EngineState::Done && f.Ticks < 100)
        f.Tick();
    ASSERT_EQ(engine.State, EngineState::Done);
    f.Session.Break(TLinkFault::Lost, "The remote host closed the connection");
    f.Tick();
    EXPECT_EQ(engine.State, EngineState::Idle);
    EXPECT_EQ(view.First, T(2018));
    EXPECT_EQ(view.Closed, TModalResult::OK);
    // Nor does a break touch an engine with nothing running, or a closed link.
    f.Session.Break(TLinkFault::Lost, "again");
    EXPECT_EQ(engine.State, EngineState::Idle);
    f.Session.SetOpen(false);
    f.Session.Break(TLinkFault::Lost, "closed");
    EXPECT_FALSE(f.Session.Broken());
}

} // namespace
} // namespace zelvo
