// zelvo-cli reads and writes whole configurations of zelvo-sim over TCP, UDP and a
// pseudo-terminal, for older and current software, with and without a faulty line. What a
// read saves must be what the engine reads from the same exchange in process; what a write
// sends must be what the simulator then holds and saves.
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "config/Version.h"
#include "file/ConfigFile.h"
#include "support/TTempDir.h"

namespace zelvo::e2e {
namespace {

// Short ticks; a generous time-out where nothing is lost, so a busy machine does not make a
// repetition, and a short one with retries to spare where answers are lost.
QStringList Timing(bool lossy) {
    if (lossy)
        return {"--interval", "2", "--timeout", "100", "--retries", "8"};
    return {"--interval", "2", "--timeout", "2000"};
}

struct TTransferCase {
    const char* Name;
    TTransport Transport;
    std::uint16_t Version;
    QStringList Faults; // zelvo-sim's fault options
    bool Lossy = false; // the faults lose answers, which costs time-outs
    bool Supervisor = false;
};

std::string CaseName(const ::testing::TestParamInfo<TTransferCase>& info) {
    return info.param.Name;
}

// For the test list: the case's name rather than its bytes.
void PrintTo(const TTransferCase& c, std::ostream* out) {
    *out << c.Name;
}

class CliRead : public ::testing::TestWithParam<TTransferCase> {};

TEST_P(CliRead, TheFileHoldsTheExchangesConfiguration) {
    const TTransferCase& c = GetParam();
    const sim::TExchangeSetup setup = ExchangeSetup(c.Version, 11);
    test::TTestHost host;
    const auto reference = ReadInProcess(host, setup);
    const std::string password = c.Supervisor ? SupervisorPassword(*reference) : UserPassword(*reference);

    TSim sim(SimArguments(setup) + c.Faults);
    ASSERT_TRUE(sim.Ready()) << sim.Errors();
    test::TTempDir dir;
    const auto path = dir / "read.cfg";
    QStringList arguments =
        QStringList{"read"} + sim.Link(c.Transport) + Timing(c.Lossy) +
        QStringList{"--out", QString::fromStdString(path.string()), "--password", QString::fromStdString(password)};
    if (c.Supervisor)
        arguments << "--supervisor";
    const auto trace = dir / "C.trc";
    if (c.Transport == TTransport::Pty) // only the serial line is traced
        arguments << "--trace" << QString::fromStdString(trace.string());
    const TCliRun run = RunCli(arguments);
    ASSERT_EQ(run.ExitCode, 0) << run.Err << sim.Errors();
    EXPECT_NE(run.Err.find("configuration saved to"), std::string::npos) << run.Err;
    EXPECT_EQ(c.Lossy, run.Err.find("(retry") != std::string::npos) << "lost answers are what repetitions are for";
    if (c.Transport == TTransport::Pty) {
        const std::string lines = test::ReadBytes(trace);
        EXPECT_EQ(lines.rfind("Out:01", 0), 0u) << lines.substr(0, 40); // the first packet's sequence byte
        EXPECT_NE(lines.find("\r\nInp:01"), std::string::npos) << lines.substr(0, 40);
    }

    const auto loaded = LoadImage(host, path, password, c.Supervisor);
    ASSERT_NE(loaded, nullptr);
    ExpectSameConfiguration(*reference, *loaded, false);
    EXPECT_EQ(static_cast<std::uint8_t>(test::ReadBytes(path).at(3)), c.Supervisor ? Access::Supervisor : Access::User);
    EXPECT_EQ(sim.Stop(), 0) << sim.Errors();
}

INSTANTIATE_TEST_SUITE_P(
    Links, CliRead,
    ::testing::Values(TTransferCase{"TcpCurrent", TTransport::Tcp, 0x0220, {}},
                      TTransferCase{"TcpOlderWithDrops", TTransport::Tcp, 0x0174, {"--drop", "15"}, true},
                      // Every answer in two pieces as far apart as a sender's delayed last segment.
                      TTransferCase{"TcpSplitInTime", TTransport::Tcp, 0x0220, {"--split", "40"}},
                      // Late answers that come in one write with the answer to their repetition, and
                      // answers whose second half never comes.
                      TTransferCase{"TcpJoinedAndCut", TTransport::Tcp, 0x0220, {"--join", "9", "--cut", "14"}, true},
                      TTransferCase{"UdpOlder", TTransport::Udp, 0x0205, {}, false, true},
                      // UDP compares neither the CRC nor the sequence byte; lost datagrams are repeated.
                      TTransferCase{"UdpCurrentWithFaults",
                                    TTransport::Udp,
                                    0x0220,
                                    {"--corrupt-crc", "3", "--stale", "4", "--drop", "20"},
                                    true},
                      TTransferCase{"PtyCurrent", TTransport::Pty, 0x0220, {}, false, true},
                      TTransferCase{
                          "PtyOlderWithFaults",
                          TTransport::Pty,
                          0x0174,
                          {"--corrupt-crc", "41", "--noise", "5", "--nak", "7", "--stale", "37", "--drop", "43"},
                          true}),
    CaseName);

class CliWrite : public ::testing::TestWithParam<TTransferCase> {};

TEST_P(CliWrite, TheExchangeHoldsTheFilesConfiguration) {
    const TTransferCase& c = GetParam();
    test::TTestHost host;
    test::TTempDir dir;
    // A file of another exchange of the same kind: other tables, the same hardware.
    const auto source = ReadInProcess(host, ExchangeSetup(c.Version, 21));
    source->AccessLevel = c.Supervisor ? Access::Supervisor : Access::User;
    const auto file = dir / "site.cfg";
    SaveImage(host, *source, file);
    const std::string password = c.Supervisor ? SupervisorPassword(*source) : UserPassword(*source);

    const auto saved = dir / "exchange.cfg";
    TSim sim(SimArguments(ExchangeSetup(c.Version, 22)) + c.Faults +
             QStringList{"--save", QString::fromStdString(saved.string())});
    ASSERT_TRUE(sim.Ready()) << sim.Errors();
    QStringList arguments =
        QStringList{"write"} + sim.Link(c.Transport) + Timing(c.Lossy) +
        QStringList{"--in", QString::fromStdString(file.string()), "--password", QString::fromStdString(password)};
    if (c.Supervisor)
        arguments << "--supervisor";
    const TCliRun run = RunCli(arguments);
    ASSERT_EQ(run.ExitCode, 0) << run.Err << sim.Errors();
    EXPECT_EQ(c.Lossy, run.Err.find("(retry") != std::string::npos) << "lost answers are what repetitions are for";
    // Saved once the write has ended, before the program heard the end.
    ASSERT_TRUE(std::filesystem::exists(saved));
    const auto afterWrite = test::ReadBytes(saved);
    EXPECT_EQ(sim.Stop(), 0) << sim.Errors();
    EXPECT_EQ(test::ReadBytes(saved), afterWrite); // and again at exit, with nothing new

    const auto written = LoadImage(host, file, password, c.Supervisor);
    const auto held = LoadImage(host, saved, SupervisorPassword(*source), true);
    ASSERT_NE(written, nullptr);
    ASSERT_NE(held, nullptr) << "the simulator's file does not take the written passwords";
    // The exchange information is the exchange's own: a write never sends it.
    ExpectSameConfiguration(*written, *held, true, {TTableId::ExchangeInfo});
}

INSTANTIATE_TEST_SUITE_P(
    Links, CliWrite,
    ::testing::Values(TTransferCase{"TcpCurrent", TTransport::Tcp, 0x0220, {}},
                      TTransferCase{"TcpOlderWithDrops", TTransport::Tcp, 0x0205, {"--drop", "16"}, true, true},
                      TTransferCase{"TcpSplitInTime", TTransport::Tcp, 0x0220, {"--split", "40"}},
                      TTransferCase{"TcpJoined", TTransport::Tcp, 0x0220, {"--join", "10"}, true},
                      TTransferCase{
                          "UdpOlderWithFaults", TTransport::Udp, 0x0174, {"--corrupt-crc", "3", "--stale", "4"}},
                      TTransferCase{"PtyCurrentWithFaults",
                                    TTransport::Pty,
                                    0x0220,
                                    {"--nak", "6", "--noise", "4", "--corrupt-crc", "37", "--stale", "41"},
                                    true},
                      TTransferCase{"PtyOlder", TTransport::Pty, 0x0174, {}, false, true}),
    CaseName);

// An exchange started on a file serves that file's configuration, in its own software's layouts.
TEST(CliSimulatorFile, AnExchangeHoldingAFileIsReadBackAsThatFile) {
    for (const std::uint16_t version : {0x0174, 0x0220}) {
        SCOPED_TRACE(VersionText(version));
        test::TTestHost host;
        test::TTempDir dir;
        const auto source = ReadInProcess(host, ExchangeSetup(version, 31));
        source->AccessLevel = Access::User;
        const auto file = dir / "site.cfg";
        SaveImage(host, *source, file);
        const std::string password = UserPassword(*source);

        TSim sim(QStringList{"--config", QString::fromStdString(file.string()), "--software",
                             QString::fromStdString(VersionText(version)), "--no-udp", "--no-pty"});
        ASSERT_TRUE(sim.Ready()) << sim.Errors();
        const auto back = dir / "back.cfg";
        const TCliRun run = RunCli(QStringList{"read"} + sim.Link(TTransport::Tcp) + Timing(false) +
                                   QStringList{"--out", QString::fromStdString(back.string()), "--password",
                                               QString::fromStdString(password)});
        ASSERT_EQ(run.ExitCode, 0) << run.Err << sim.Errors();
        const auto original = LoadImage(host, file, password);
        const auto served = LoadImage(host, back, password);
        ASSERT_NE(original, nullptr);
        ASSERT_NE(served, nullptr);
        ExpectSameConfiguration(*original, *served, false);
    }
}

TEST(CliSimulatorFile, AFileTheExchangeCannotHoldIsRefusedAtStart) {
    test::TTestHost host;
    test::TTempDir dir;
    const auto source = ReadInProcess(host, ExchangeSetup(0x0220, 31));
    source->AccessLevel = Access::User;
    const auto file = dir / "site.cfg";
    SaveImage(host, *source, file);
    std::string bytes = test::ReadBytes(file);
    bytes[200] ^= 0x01;
    const auto damaged = dir / "damaged.cfg";
    test::WriteBytes(damaged, bytes);

    struct TRefusal {
        QStringList Arguments;
        int ExitCode;
        std::string Said;
    };
    const QString name = QString::fromStdString(file.string());
    const TRefusal refusals[] = {
        // Four-digit internal numbers do not fit software below 1.74.
        {{"--config", name, "--software", "1.72"}, 1, "does not fit software 1.72"},
        {{"--config", QString::fromStdString(damaged.string())}, 1, "damaged"},
        {{"--config", name, "--internal", "4"}, 2, "the line counts come from the --config file"},
        {{"--save", QString::fromStdString((dir / "no" / "such.cfg").string())}, 1, "cannot write into"},
    };
    for (const TRefusal& refusal : refusals) {
        SCOPED_TRACE(refusal.Arguments.join(' ').toStdString());
        TSim sim(refusal.Arguments);
        EXPECT_FALSE(sim.Ready());
        EXPECT_EQ(sim.Stop(), refusal.ExitCode);
        EXPECT_NE(sim.Errors().find(refusal.Said), std::string::npos);
    }
}

} // namespace
} // namespace zelvo::e2e
