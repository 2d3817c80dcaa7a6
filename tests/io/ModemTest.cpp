// The modem dialogue of the serial packet port, against zelvo-sim's modem and against a
// terminal where nobody answers: CONNECT with its line, busy, no echo, an echo without an
// answer, Cancel, no number, and a command too long for the modem.
#include <gtest/gtest.h>

#include <QTimer>

#include "IoSupport.h"
#include "link/ModemAnswer.h"
#include "link/TCommPax.h"

namespace zelvo {
namespace {

struct ModemPort {
    explicit ModemPort(const std::string& device) {
        Port.SetDeviceName(device);
        Port.ModemLabel = [this](const std::string& text) { Labels.push_back(text); };
        // The guard after "+++" stays as it is: the modem counts it.
        Port.ModemTimes = {
            .Echo = 300, .Setup = 600, .Dial = 600, .PlusPause = 20, .Guard = 1100, .CarrierGone = 20, .DtrOff = 20};
        Port.Open();
    }
    TCommPax Port;
    std::vector<std::string> Labels;
};

TEST(Modem, DialsAndReportsEveryOutcome) {
    test::TSimProcess sim({"--modem", "--no-tcp", "--no-udp", "--modem-connect-ms", "30", "--modem-busy", "0602",
                           "--modem-silent", "0603"});
    ASSERT_TRUE(sim.Ready()) << sim.Errors().toStdString();
    ModemPort m(sim.PtyPath());
    EXPECT_EQ(m.Port.ModemStart("ATX3", false, "0601"), ModemResult::Connected);
    EXPECT_EQ(m.Labels.back(), "CONNECT 33600");
    EXPECT_EQ(m.Labels, (std::vector<std::string>{"AT&F", "ATX3", "ATDT0601", "CONNECT 33600"}));
    EXPECT_EQ(m.Port.ModemStop(), ModemResult::Ok);
    EXPECT_EQ(m.Port.ModemStart("", true, "0602"), ModemResult::LineFailed);
    EXPECT_EQ(m.Labels.back(), "BUSY");
    EXPECT_EQ(m.Port.ModemStart("", false, ""), ModemResult::Ok) << "no number: nothing dialled";
    EXPECT_EQ(m.Port.ModemStart("", false, "0603"), ModemResult::NoAnswer) << "an echo, then nothing";
    // Cancel while the dial waits hangs up.
    QTimer::singleShot(150, [&] { m.Port.Cancel = true; });
    m.Labels.clear();
    EXPECT_EQ(m.Port.ModemOutPut("ATDT0603", 5000), ModemResult::Cancelled);
    EXPECT_NE(std::find(m.Labels.begin(), m.Labels.end(), "ATH"), m.Labels.end());
    // A command the modem's buffer cannot hold is not sent at all.
    EXPECT_EQ(m.Port.ModemStart("", false, std::string(195, '5')), ModemResult::Refused);
    EXPECT_EQ(m.Port.ModemOutPut(std::string(199, 'A'), 100), ModemResult::Refused);
}

TEST(Modem, NoEchoFromALineWhereNobodyListens) {
    test::TPtyPair pty;
    ModemPort m(pty.Path);
    EXPECT_EQ(m.Port.ModemOutPut("AT&F", 1000), ModemResult::NoEcho);
}

} // namespace
} // namespace zelvo
