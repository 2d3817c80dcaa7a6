// zelvo-cli diff between files and against zelvo-sim: rows and exit codes as a script sees
// them, and no rows once the file has been written to the exchange.
#include <gtest/gtest.h>

#include <algorithm>

#include "E2eSupport.h"
#include "support/TTempDir.h"

namespace zelvo::e2e {
namespace {

constexpr const char* Password = "1357";

// Two exchanges of the same hardware and passwords, with other tables.
sim::TExchangeSetup SitesSetup(std::uint32_t seed) {
    sim::TExchangeSetup setup = ExchangeSetup(0x0220, seed);
    setup.UserPassword = Password;
    setup.SupervisorPassword = Password;
    return setup;
}

QStringList Args(std::initializer_list<std::string> words) {
    QStringList list;
    for (const std::string& word : words)
        list << QString::fromStdString(word);
    return list;
}

const QStringList Timing = {"--interval", "2", "--timeout", "2000", "--password", Password};

TEST(CliDiff, RowsAndExitCodesBetweenFilesAndAgainstTheExchange) {
    test::TTestHost host;
    test::TTempDir dir;
    const auto fileA = (dir / "a.cfg").string();
    const auto source = ReadInProcess(host, SitesSetup(21));
    source->AccessLevel = Access::User;
    SaveImage(host, *source, fileA);

    TSim sim(SimArguments(SitesSetup(22)) +
             QStringList{"--user-password", Password, "--supervisor-password", Password});
    ASSERT_TRUE(sim.Ready()) << sim.Errors();
    const QStringList link = sim.Link(TTransport::Tcp);

    // Before the write the exchange holds other tables: one line of five cells per row.
    const TCliRun before = RunCli(Args({"diff", fileA}) + link + Timing);
    ASSERT_EQ(before.ExitCode, 1) << before.Err << sim.Errors();
    ASSERT_FALSE(before.Out.empty());
    std::size_t rows = 0;
    for (std::size_t at = 0; at < before.Out.size(); at = before.Out.find('\n', at) + 1) {
        const std::string line = before.Out.substr(at, before.Out.find('\n', at) - at);
        EXPECT_EQ(std::ranges::count(line, '\t'), 4) << line;
        ++rows;
    }
    EXPECT_GT(rows, 1u);
    EXPECT_FALSE(Has(before.Out, "[text ")) << "every text of a row is in the language file";
    const TCliRun quiet = RunCli(Args({"diff", fileA, "--quiet"}) + link + Timing);
    EXPECT_EQ(quiet.ExitCode, 1) << quiet.Err;
    EXPECT_EQ(quiet.Out, "");

    const TCliRun write = RunCli(Args({"write", "--in", fileA}) + link + Timing);
    ASSERT_EQ(write.ExitCode, 0) << write.Err << sim.Errors();
    const TCliRun after = RunCli(Args({"diff", fileA}) + link + Timing);
    EXPECT_EQ(after.ExitCode, 0) << after.Err << sim.Errors();
    EXPECT_EQ(after.Out, "");

    struct TCase {
        QStringList Arguments;
        int ExitCode;
    };
    const TCase cases[] = {
        {Args({"diff", fileA, fileA, "--password", Password}), 0},
        {Args({"diff", fileA, fileA, "--password", "2468"}), 3},
        {Args({"diff", fileA, (dir / "missing.cfg").string(), "--password", Password}), 4},
        {Args({"diff", fileA, "--password", Password}), 2},
    };
    for (const TCase& c : cases) {
        const TCliRun run = RunCli(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Arguments.join(' ').toStdString() << "\n" << run.Err;
        EXPECT_EQ(run.Out, "");
    }

    // An exchange that cannot be reached.
    EXPECT_EQ(sim.Stop(), 0) << sim.Errors();
    const TCliRun gone = RunCli(Args({"diff", fileA}) + link + Timing);
    EXPECT_EQ(gone.ExitCode, 5) << gone.Err;
    EXPECT_EQ(gone.Out, "");
}

} // namespace
} // namespace zelvo::e2e
