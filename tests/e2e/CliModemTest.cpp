// zelvo-cli over a modem: it dials before the command and hangs up after, reads the same
// configuration as over TCP, and a busy number ends with the modem's word.
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "support/TTempDir.h"

namespace zelvo::e2e {
namespace {

TEST(CliModem, ReadsAsOverTcpAndReportsABusyNumber) {
    test::TTempDir dir;
    TSim sim({"--modem", "--modem-connect-ms", "50", "--modem-busy", "0602", "--supervisor-password", "1234"});
    ASSERT_TRUE(sim.Ready());
    QStringList modem = sim.Link(TTransport::Pty);
    modem[0] = "--modem";
    const QStringList password = {"--password", "1234", "--supervisor"};
    const TCliRun tcp = RunCli(QStringList{"read", "--out", Q(dir / "tcp.cfg")} + sim.Link(TTransport::Tcp) + password);
    ASSERT_EQ(tcp.ExitCode, 0) << tcp.Err;
    const TCliRun dialled =
        RunCli(QStringList{"read", "--out", Q(dir / "modem.cfg"), "--dial", "0601"} + modem + password);
    ASSERT_EQ(dialled.ExitCode, 0) << dialled.Err;
    EXPECT_TRUE(Has(dialled.Err, "CONNECT 33600")) << dialled.Err;
    // The same configuration (what the exchange does not keep as configuration, such as its
    // running counters, differs from one read to the next over any transport).
    const TCliRun same = RunCli(QStringList{"diff", Q(dir / "tcp.cfg"), Q(dir / "modem.cfg")} + password);
    EXPECT_EQ(same.ExitCode, 0) << same.Out << same.Err;

    const TCliRun busy = RunCli(QStringList{"identify", "--dial", "0602"} + modem);
    EXPECT_EQ(busy.ExitCode, 1);
    EXPECT_TRUE(Has(busy.Err, "BUSY")) << busy.Err;
    // After a hang-up the modem takes the next call.
    EXPECT_EQ(RunCli(QStringList{"identify", "--dial", "0601"} + modem).ExitCode, 0);
    EXPECT_EQ(RunCli(QStringList{"identify"} + modem).ExitCode, 2) << "--modem needs --dial";
}

} // namespace
} // namespace zelvo::e2e
