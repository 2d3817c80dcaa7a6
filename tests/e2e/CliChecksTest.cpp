// What zelvo-cli checks before it does any work (the password, the kind of file, the place a
// read is saved to), what a failed or refused read leaves behind, what both programs say
// about themselves, and the record zelvo-cli's progress leaves away from a terminal.
#include <gtest/gtest.h>

#include <set>

#include "E2eSupport.h"
#include "engine/BlockSequence.h"
#include "support/TOldestFile.h"
#include "support/TTempDir.h"
#include "zelvo/Version.h"

namespace zelvo::e2e {
namespace {

const QStringList Quick = {"--interval", "2", "--timeout", "2000"};

TEST(CliPassword, OneNothingTakesOrNoneAtAllEndsTheCommandBeforeTheLinkOpens) {
    TSim sim(SimArguments(ExchangeSetup(0x0220, 1)) + QStringList{"--no-udp", "--no-pty", "--log"});
    ASSERT_TRUE(sim.Ready()) << sim.Errors();
    test::TTempDir dir;
    const auto out = dir / "x.cfg";
    const QStringList read = QStringList{"read"} + sim.Link(TTransport::Tcp) + Quick + QStringList{"--out", Q(out)};
    const QStringList write =
        QStringList{"write"} + sim.Link(TTransport::Tcp) + Quick + QStringList{"--in", Q(dir / "site.cfg")};
    struct TCase {
        QStringList Arguments;
        int Exit;
        std::string Said;
    };
    const std::string never = "access refused: no configuration takes this password";
    const TCase cases[] = {
        {read + QStringList{"--password", "12345"}, 3, never}, // too long
        {read + QStringList{"--password", "1a#"}, 3, never},   // neither symbols nor a service code
        {write + QStringList{"--password", "12345", "--supervisor"}, 3, never},
        {read, 2, "no password given, and no terminal to ask for it on"}, // stdin is closed, not a terminal
        {write, 2, "no password given, and no terminal to ask for it on"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TCliRun run = RunCli(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.Exit);
        EXPECT_TRUE(Has(run.Err, c.Said)) << run.Err;
        EXPECT_EQ(Has(run.Err, "Try 'zelvo-cli --help'."), c.Exit == 2) << run.Err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    EXPECT_EQ(sim.Stop(), 0);
    EXPECT_FALSE(Has(sim.Errors(), "tcp >")) << "a request was sent";
}

} // namespace
} // namespace zelvo::e2e
