// zelvo-cli clock, reset and upload against zelvo-sim, as a script runs them: without a
// terminal, over every transport, with an exchange that drops answers or falls silent.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QProcess>
#include <fstream>

#include "E2eSupport.h"
#include "support/SoftwareFiles.h"
#include "support/TTempDir.h"

namespace zelvo::e2e {
namespace {

// Takes the head list by value, so it can append and return it without changing the caller's list.
QStringList Join(QStringList head, const QStringList& tail) {
    head += tail;
    return head;
}

using test::ReadFileBytes;
using test::WriteSoftwareFile;

// Short time-outs with spare retries, so lost answers are repeated quickly.
const QStringList Fast = {"--timeout", "300", "--retries", "3"};

TEST(CliService, OneMebibyteArrivesWholeOverEveryTransportDespiteDrops) {
    test::TTempDir dir;
    // 1 << 20 is 1048576 bytes. The "chunk 4096/4096" check means 256 bytes per chunk.
    const std::vector<std::uint8_t> image = WriteSoftwareFile(dir / "soft.bin", 1 << 20);
    for (const TTransport transport : {TTransport::Tcp, TTransport::Udp, TTransport::Pty}) {
        const std::filesystem::path saved = dir / (std::string(NameOf(transport)) + ".saved");
        TSim sim({"--supervisor-password", "1234", "--drop", "700", "--save-software", Q(saved)});
        ASSERT_TRUE(sim.Ready());
        const QStringList link = Join(sim.Link(transport), Fast);
        // Upload needs the boot loader: against running software it exits 6, as the next test
        // shows.
        const TCliRun reset = RunCli(Join({"reset", "--boot-loader"}, link));
        ASSERT_EQ(reset.ExitCode, 0) << reset.Err;
        const TCliRun upload = RunCli(Join({"upload", Q(dir / "soft.bin"), "--password", "1234"}, link));
        EXPECT_EQ(upload.ExitCode, 0) << NameOf(transport) << ": " << upload.Err;
        EXPECT_TRUE(Has(upload.Err, "chunk 4096/4096")) << upload.Err;
        EXPECT_EQ(ReadFileBytes(saved), image) << NameOf(transport);
    }
}

// The first upload is refused with exit 6 and a hint naming --boot-loader. The simulator saves
// nothing until the boot loader is running.
TEST(CliService, RunningSoftwareAsksForTheBootLoaderThenTakesTheUpload) {
    test::TTempDir dir;
    WriteSoftwareFile(dir / "soft.bin", 4096);
    TSim sim({"--supervisor-password", "1234", "--save-software", Q(dir / "saved.bin")});
    ASSERT_TRUE(sim.Ready());
    const QStringList link = Join(sim.Link(TTransport::Tcp), Fast);
    const QStringList upload = Join({"upload", Q(dir / "soft.bin"), "--password", "1234"}, link);
    const TCliRun refused = RunCli(upload);
    EXPECT_EQ(refused.ExitCode, 6) << refused.Err;
    EXPECT_TRUE(Has(refused.Err, "--boot-loader")) << refused.Err;
    EXPECT_FALSE(std::filesystem::exists(dir / "saved.bin"));

    EXPECT_EQ(RunCli(Join({"reset", "--boot-loader"}, link)).ExitCode, 0);
    const TCliRun loaded = RunCli(upload);
    EXPECT_EQ(loaded.ExitCode, 0) << loaded.Err;
    // 4096 bytes is exactly sixteen 256-byte chunks, so the saved size matches the file with no
    // padding.
    EXPECT_EQ(std::filesystem::file_size(dir / "saved.bin"), 4096u);

    // A plain reset wants the supervisor; a wrong password sends no reset.
    EXPECT_EQ(RunCli(Join({"reset", "--password", "9999"}, link)).ExitCode, 3);
    // Plain reset, --flash and --at all succeed here, but only the plain reset is given a
    // password.
    EXPECT_EQ(RunCli(Join({"reset", "--password", "1234"}, link)).ExitCode, 0);
    EXPECT_EQ(RunCli(Join({"reset", "--flash"}, link)).ExitCode, 0);
    EXPECT_EQ(RunCli(Join({"reset", "--at", "2031-03-07 14:05"}, link)).ExitCode, 0);
}

// Starts an upload over UDP, then pauses the simulator once the first chunk progress appears, so
// the exchange falls silent part-way through.
TEST(CliService, SilenceHalfWayExitsSix) {
    test::TTempDir dir;
    WriteSoftwareFile(dir / "soft.bin", 1 << 20);
    TSim sim({"--supervisor-password", "1234"});
    ASSERT_TRUE(sim.Ready());
    // A 200 ms time-out and one retry let the silence end the run quickly.
    const QStringList link = Join(sim.Link(TTransport::Udp), {"--timeout", "200", "--retries", "1"});
    ASSERT_EQ(RunCli(Join({"reset", "--boot-loader"}, link)).ExitCode, 0);
    QProcess cli;
    // No terminal input, so the program cannot wait on a prompt.
    cli.setStandardInputFile(QProcess::nullDevice());
    cli.setReadChannel(QProcess::StandardError);
    cli.start(ZELVO_CLI_PROGRAM, Join({"upload", Q(dir / "soft.bin"), "--password", "1234"}, link));
    ASSERT_TRUE(cli.waitForStarted());
    QByteArray err;
    // Stops at the first progress line, or after 10 s with no output, so a program that dies early
    // cannot hang the loop.
    while (!err.contains("chunk ") && cli.waitForReadyRead(10'000))
        err += cli.readAllStandardError();
    sim.Pause(true);
    // The program may already have ended before the pause took effect.
    ASSERT_TRUE(cli.state() == QProcess::NotRunning || cli.waitForFinished(30'000));
    // Restarts the simulator so that it can shut down normally.
    sim.Pause(false);
    err += cli.readAllStandardError();
    EXPECT_EQ(cli.exitCode(), 6) << err.toStdString();
}

TEST(CliService, ClockSetLandsOnTheComputersTime) {
    TSim sim({"--clock", "2020-01-01 00:00:00"});
    ASSERT_TRUE(sim.Ready());
    const QStringList link = sim.Link(TTransport::Tcp);
    const TCliRun before = RunCli(Join({"clock"}, link));
    EXPECT_EQ(before.ExitCode, 0) << before.Err;
    // Only the last seconds digit is left open, to allow for the time between start-up and the
    // read.
    EXPECT_TRUE(before.Out.starts_with("2020-01-01 00:00:0")) << before.Out;
    const TCliRun set = RunCli(Join({"clock", "--set"}, link));
    EXPECT_EQ(set.ExitCode, 0) << set.Err;
    const TCliRun after = RunCli(Join({"clock"}, link));
    const QDateTime read = QDateTime::fromString(QString::fromStdString(after.Out).trimmed(), "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(read.isValid()) << after.Out;
    // After --set the exchange reads back within 2 s of the local time.
    EXPECT_LE(std::abs(read.secsTo(QDateTime::currentDateTime())), 2) << after.Out;
}

TEST(CliService, QuestionsWithNobodyToAskAndWrongInput) {
    test::TTempDir dir;
    // 1000 bytes of filler that the program does not take as software without asking, and with no
    // terminal it cannot ask.
    std::ofstream(dir / "raw.img", std::ios::binary) << std::string(1000, 'x');
    TSim sim({"--supervisor-password", "1234", "--save-software", Q(dir / "saved.bin")});
    ASSERT_TRUE(sim.Ready());
    const QStringList link = Join(sim.Link(TTransport::Tcp), Fast);
    ASSERT_EQ(RunCli(Join({"reset", "--boot-loader"}, link)).ExitCode, 0);
    const QStringList upload = Join({"upload", Q(dir / "raw.img"), "--password", "1234"}, link);
    const TCliRun unasked = RunCli(upload);
    // Exit 4 without --force, and nothing reaches the simulator.
    EXPECT_EQ(unasked.ExitCode, 4) << unasked.Err;
    EXPECT_FALSE(std::filesystem::exists(dir / "saved.bin"));
    const TCliRun forced = RunCli(Join(upload, {"--force"}));
    EXPECT_EQ(forced.ExitCode, 0) << forced.Err;
    // The 1000 bytes are padded up to four 256-byte chunks.
    EXPECT_EQ(std::filesystem::file_size(dir / "saved.bin"), 1024u); // four whole chunks

    struct Case {
        QStringList Arguments;
        int Exit;
    };
    // Exit 2 covers usage errors: no file, conflicting reset modes, the impossible date 30
    // February, and clock --set with no link given.
    for (const Case& c : {Case{Join({"upload", Q(dir / "none.bin"), "--password", "1234"}, link), 4},
                          Case{Join({"upload"}, link), 2}, Case{Join({"reset", "--flash", "--boot-loader"}, link), 2},
                          Case{Join({"reset", "--at", "2031-02-30 10:00"}, link), 2}, Case{{"clock", "--set"}, 2}}) {
        const TCliRun run = RunCli(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.Exit) << c.Arguments.join(' ').toStdString() << ": " << run.Err;
        EXPECT_FALSE(run.Err.empty());
    }
}

} // namespace
} // namespace zelvo::e2e
