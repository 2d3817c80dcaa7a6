// Whole configurations read from and written to the zelvo-sim program over TCP, UDP and a
// pseudo-terminal, with and without its faults. What a read brings must equal what the
// engine reads from the same exchange model in process; what a write sends must come back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "IoSupport.h"
#include "config/TData.h"
#include "config/TableCatalogue.h"
#include "engine/ServiceOperations.h"
#include "engine/TTransferEngine.h"
#include "engine/TransferOperations.h"
#include "support/TModelRunner.h"

namespace zelvo {
namespace {

using test::TLinkRig;
using test::TSimProcess;

// The setup of the in-process reference model; each value has its counterpart flag in
// ExchangeArguments, and the two must stay in step or ExpectSameTables compares two different
// exchanges.
sim::TExchangeSetup Exchange() {
    return sim::TExchangeSetup{.Version = 0x0220,
                               .InternalLines = 8,
                               .SystemPhones = 2,
                               .ExternalLines = 4,
                               .EmLines = 2,
                               .GsmLines = 2,
                               .IsdnChannels = 2,
                               .SpeedDialParts = 3,
                               .Seed = 5};
}

// The same exchange as Exchange(), in the command-line form zelvo-sim takes; the fault flags of a
// case are appended to this list.
QStringList ExchangeArguments() {
    return {"--software", "2.20", "--internal", "8", "--system-phones",    "2", "--external", "4", "--em", "2",
            "--gsm",      "2",    "--isdn",     "2", "--speed-dial-parts", "3", "--seed",     "5"};
}

// The same read with the engine talking to the model directly.
struct TReference {
    // Members are built in declaration order (Host, Model, Data, Runner), so Data and Runner get a
    // finished Host and Model; the whole reference read runs here, once per test.
    TReference() : Model(Exchange()), Data(TImageVariant::Full, Host), Runner(Host, Model) {
        EXPECT_TRUE(ReadConfiguration(Data, Runner));
    }
    // Requests sent in the fault-free in-process read: the baseline that a link's RequestsSent is
    // held against to see repetitions.
    std::size_t Requests() const { return Runner.Sent.size(); }
    test::TTestHost Host;
    sim::TExchangeModel Model;
    TData Data;
    test::TModelRunner Runner;
};

// Walks every catalogue table except those listed and compares the two images byte for byte;
// std::equal with both ends also fails when the lengths differ, and the table's name labels the
// failure.
void ExpectSameTables(TData& mine, TData& theirs, std::initializer_list<TTableId> except = {}) {
    for (const TTableRow& row : TableCatalogue) {
        if (std::find(except.begin(), except.end(), row.Id) != except.end())
            continue;
        const auto a = mine.Table(row.Id);
        const auto b = theirs.Table(row.Id);
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << row.Name;
    }
}

// Every code that is neither Tcp nor Udp is labelled "Pty", so Serial shows as Pty in the traces.
const char* NameOf(TTransportCode code) {
    return code == TTransportCode::Tcp ? "Tcp" : code == TTransportCode::Udp ? "Udp" : "Pty";
}

// A simulator and a link to it over one transport.
struct TSimLink {
    // Sim is declared before Rig, so the simulator has started and its ports and terminal path are
    // known when Configured builds the link settings; Configured uses its code parameter, not the
    // Code member, which is set last.
    TSimLink(TTransportCode code, const QStringList& faults, TLinkSettings settings = Settings())
        : Sim(ExchangeArguments() + faults), Rig(Configured(settings, code)), Code(code) {}

    // Where no answer is lost the time-out costs nothing, so it is generous: a busy machine
    // must not make a repetition the test does not expect.
    static TLinkSettings Settings() {
        TLinkSettings settings = test::QuickSettings();
        settings.TimeOut = 1000;
        settings.TimeOutUdp = 1000;
        return settings;
    }
    // Points all three transports at this one simulator; Local chooses which of them OpenLink
    // uses.
    TLinkSettings Configured(TLinkSettings settings, TTransportCode code) {
        settings.IpPort = Sim.TcpPort();
        settings.UdpPort = Sim.UdpPort();
        settings.Com = Sim.PtyPath() + ":57600,N,8,1";
        settings.Local = code;
        return settings;
    }
    // Without a ready simulator no link is attempted, and the test's assertion prints the
    // simulator's errors.
    bool Open() { return Sim.Ready() && Rig.Driver.OpenLink(Code); }

    TSimProcess Sim;
    TLinkRig Rig;
    TTransportCode Code;
};

struct TFaultCase {
    const char* Name;
    TTransportCode Code;
    QStringList Faults;
    // 0 demands exactly the reference's request count, a positive value demands more, and a
    // negative one skips the count check.
    int Repeats; // 0: none, 1: some, -1: perhaps
    // Copied into the link settings' Interval; TcpSplit raises it to 25 so that both pieces of a
    // split answer land in one tick.
    int Interval = 2;
};

class SimulatorRead : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(SimulatorRead, ImageHoldsTheExchangeTables) {
    const TFaultCase& c = GetParam();
    TReference reference;
    TLinkSettings settings = TSimLink::Settings();
    settings.Interval = c.Interval;
    if (c.Repeats != 0) { // each lost answer costs a time-out: short ones, and retries to spare
        settings.TimeOut = settings.TimeOutUdp = 80;
        settings.MaxError = 6;
    }
    TSimLink link(c.Code, c.Faults, settings);
    ASSERT_TRUE(link.Open()) << link.Sim.Errors().toStdString();
    TData data(TImageVariant::Full, link.Rig.Host);
    link.Rig.Driver.SetMainImage(&data);
    // On failure the first message code shown and the simulator's error output are printed.
    ASSERT_TRUE(ReadConfiguration(data, link.Rig.Runner)) << link.Rig.View->First << link.Sim.Errors().toStdString();
    ExpectSameTables(data, reference.Data);
    // RequestsSent counts repetitions too, so a lost or spoiled answer shows as more requests than
    // the reference read made.
    const auto sent = static_cast<std::size_t>(link.Rig.Driver.RequestsSent());
    if (c.Repeats == 0) {
        EXPECT_EQ(sent, reference.Requests());
    } else if (c.Repeats > 0) {
        EXPECT_GT(sent, reference.Requests());
    }
    // Every fault in the table must be absorbed by repetition without an error reaching the host.
    EXPECT_TRUE(link.Rig.Errors.empty());
    // An exit code of 0 means the simulator itself finished without complaint.
    EXPECT_EQ(link.Sim.Stop(), 0) << link.Sim.Errors().toStdString();
}

// Each case's Name becomes the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Faults, SimulatorRead,
                         ::testing::Values(TFaultCase{"TcpClean", TTransportCode::Tcp, {}, 0},
                                           TFaultCase{"TcpDrops", TTransportCode::Tcp, {"--drop", "15"}, 1},
                                           TFaultCase{"TcpErrorStatus", TTransportCode::Tcp, {"--status-once", "5"}, 1},
                                           TFaultCase{"TcpDelayed", TTransportCode::Tcp, {"--delay", "3"}, 0},
                                           // Answers in two pieces within one tick go on whole: nothing is
                                           // repeated (pieces further apart: the end-to-end tests).
                                           TFaultCase{"TcpSplit", TTransportCode::Tcp, {"--split", "1"}, 0, 25},
                                           // A late answer comes with the answer to its repetition in one
                                           // write; an answer cut short is no answer and is asked for again.
                                           TFaultCase{"TcpJoined", TTransportCode::Tcp, {"--join", "9"}, 1},
                                           TFaultCase{"TcpCut", TTransportCode::Tcp, {"--cut", "11"}, 1},
                                           TFaultCase{"UdpClean", TTransportCode::Udp, {}, 0},
                                           TFaultCase{"UdpDrops", TTransportCode::Udp, {"--drop", "15"}, 1},
                                           // UDP compares neither the CRC nor the sequence byte.
                                           TFaultCase{"UdpBadCrcAndStaleSequence",
                                                      TTransportCode::Udp,
                                                      {"--corrupt-crc", "3", "--stale", "4"},
                                                      0},
                                           TFaultCase{"UdpSplit", TTransportCode::Udp, {"--split", "3"}, 0},
                                           TFaultCase{"PtyClean", TTransportCode::Serial, {}, 0},
                                           TFaultCase{"PtyDrops", TTransportCode::Serial, {"--drop", "15"}, 1},
                                           TFaultCase{"PtyBadCrc", TTransportCode::Serial, {"--corrupt-crc", "12"}, 1},
                                           TFaultCase{"PtyRepeatRequests", TTransportCode::Serial, {"--nak", "6"}, 1},
                                           TFaultCase{"PtyStaleSequence", TTransportCode::Serial, {"--stale", "12"}, 1},
                                           TFaultCase{"PtySplit", TTransportCode::Serial, {"--split", "3"}, 0}),
                         [](const auto& fault) { return std::string(fault.param.Name); });

// No lost answers are expected here, so the request count must match the reference exactly; only
// the stray bytes are counted.
TEST(Simulator, NoisySerialLineEndsWithTheSpeedHint) {
    TReference reference;
    TSimLink link(TTransportCode::Serial, {"--noise", "3"});
    ASSERT_TRUE(link.Open());
    TData data(TImageVariant::Full, link.Rig.Host);
    ASSERT_TRUE(ReadConfiguration(data, link.Rig.Runner));
    ExpectSameTables(data, reference.Data);
    EXPECT_EQ(link.Rig.Driver.RequestsSent(), static_cast<long>(reference.Requests()));
    const int noise = link.Rig.Driver.NoiseCount();
    // Integer division: with, say, 100 reference requests, 100 / 3 = 33 bursts of three bytes, so
    // 99 noise bytes.
    EXPECT_EQ(noise, 3 * (static_cast<int>(reference.Requests()) / 3)); // three stray bytes a time
    // The second message holds two codes on separate lines, the second followed by the counted
    // noise bytes.
    EXPECT_EQ(link.Rig.View->Second, "T7300\nT7303" + std::to_string(noise));
}

// With 30 ms time-outs, the first request fails fast on each transport in turn; SCOPED_TRACE names
// the transport on any failure.
TEST(Simulator, SilentExchangeEndsAsAFailure) {
    for (const TTransportCode code : {TTransportCode::Tcp, TTransportCode::Udp, TTransportCode::Serial}) {
        SCOPED_TRACE(NameOf(code));
        TLinkSettings settings = TSimLink::Settings();
        settings.TimeOut = settings.TimeOutUdp = 30;
        TSimLink link(code, {"--drop", "1"}, settings);
        ASSERT_TRUE(link.Open());
        TData data(TImageVariant::Full, link.Rig.Host);
        EXPECT_FALSE(ReadConfiguration(data, link.Rig.Runner));
        EXPECT_EQ(link.Rig.View->First, "T2017");
        // A count of 4 means the read gave up on its first request rather than moving on.
        EXPECT_EQ(link.Rig.Driver.RequestsSent(), 4); // the request and its three repetitions
        EXPECT_EQ(link.Rig.View->Closed, TModalResult::Cancel);
    }
}

// The serial case also drops answers during the write, with six errors allowed and 60 ms
// time-outs, so repetitions happen while writing too.
TEST(Simulator, WrittenConfigurationComesBack) {
    for (const TTransportCode code : {TTransportCode::Tcp, TTransportCode::Udp, TTransportCode::Serial}) {
        SCOPED_TRACE(NameOf(code));
        TLinkSettings settings = TSimLink::Settings();
        settings.TimeOut = settings.TimeOutUdp = 60;
        settings.MaxError = 6;
        TSimLink link(code, code == TTransportCode::Serial ? QStringList{"--drop", "25"} : QStringList{}, settings);
        ASSERT_TRUE(link.Open());
        TData data(TImageVariant::Full, link.Rig.Host);
        ASSERT_TRUE(ReadConfiguration(data, link.Rig.Runner));
        // XOR with 0xFF flips every bit, so the byte differs from whatever was read, whatever its
        // value.
        data.Table(TTableId::AuthorisationTable1)[0] ^= 0xFF;
        // Bytes 2 to 15 of the first internal line's record take the new name.
        WriteName(data.Record(TTableId::InternalLines, 0).subspan(2, 14), "Reception");
        data.AccessLevel = Access::Supervisor;
        // The write reports false with message T2019, yet the read-back below must still find
        // every changed table.
        EXPECT_FALSE(WriteConfiguration(data, link.Rig.Runner));
        EXPECT_EQ(link.Rig.View->First, "T2019");

        // A fresh image read over the same open link, so only what the exchange now holds can
        // match.
        TData back(TImageVariant::Full, link.Rig.Host);
        ASSERT_TRUE(ReadConfiguration(back, link.Rig.Runner));
        // The change date is the image's own; the exchange's slots are a write's comparison copy.
        ExpectSameTables(back, data, {TTableId::ModemSettings, TTableId::ExchangeHardwareSlots});
    }
}

} // namespace
} // namespace zelvo

namespace zelvo {
namespace {

// What the modem says to one command, read raw from the terminal until it goes quiet.
std::string ModemSays(int fd, const std::string& command, int quietMs) {
    (void)::write(fd, command.data(), command.size());
    // Collects every byte until the terminal stays silent for quietMs, so the reply is complete
    // only if the modem answers within that pause.
    std::string said;
    char buffer[512];
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        // Both a time-out (0) and a poll error (-1) end the reply with what was collected so far.
        if (::poll(&ready, 1, quietMs) <= 0)
            return said;
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // End of file or a read error ends the reply the same way.
        if (count <= 0)
            return said;
        said.append(buffer, static_cast<std::size_t>(count));
    }
}

// The modem dialogue runs first on a raw descriptor of its own, which is closed before the link
// opens the same terminal to carry frames over the connected line.
TEST(Simulator, ModemDialsThenCarriesFramesAndLogsTheSiteData) {
    TSimLink link(TTransportCode::Serial, {"--modem", "--modem-busy", "0602", "--modem-connect-ms", "50"});
    ASSERT_TRUE(link.Sim.Ready()) << link.Sim.Errors().toStdString();
    {
        // O_NOCTTY keeps the terminal from becoming this process's controlling terminal.
        const int fd = ::open(link.Sim.PtyPath().c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(fd, 0);
        // Raw mode stops the local terminal from echoing or translating line ends, so the expected
        // strings hold only what the modem sent: its echo of the command, then the reply.
        termios raw{};
        ::tcgetattr(fd, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(fd, TCSANOW, &raw);
        EXPECT_EQ(ModemSays(fd, "AT&F\r", 200), "AT&F\r\r\nOK\r\n");
        EXPECT_EQ(ModemSays(fd, "ATDT0602\r", 200), "ATDT0602\r\r\nBUSY\r\n");
        // 400 ms of quiet leaves room for the 50 ms connect delay before CONNECT arrives.
        EXPECT_EQ(ModemSays(fd, "ATDT0601\r", 400), "ATDT0601\r\r\nCONNECT 33600\r\n");
        ::close(fd);
    }
    ASSERT_TRUE(link.Open());
    TData data(TImageVariant::Light, link.Rig.Host);
    // A key of four words plus dealer, technician and customer names; the customer name holds
    // non-ASCII letters to check that UTF-8 arrives intact.
    const TSiteData site{{1, 2, 3, 0xABCD}, "Dealer", "Technik", "Zákazník"};
    EXPECT_TRUE(SendSiteData(data, link.Rig.Runner, site));
    link.Rig.Driver.CloseLink();
    // The simulator logs the received site data to its error output, each key word as eight hex
    // digits.
    EXPECT_TRUE(link.Sim.Errors().contains(QString::fromUtf8(
        "site data: key 00000001 00000002 00000003 0000ABCD, dealer \"Dealer\", technician \"Technik\", customer "
        "\"Zákazník\"")))
        << link.Sim.Errors().toStdString();
}

} // namespace
} // namespace zelvo
