// The modem dialog against zelvo-sim's modem: dialling a site (with its log lines), a busy
// number, hanging up, a command, and Cancel while a dial waits.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "TUiTestHost.h"
#include "io/IoSupport.h"
#include "link/TCommPax.h"
#include "link/TFModem.h"
#include "widgets/TModals.h"

namespace zelvo {
namespace {

using test::QT;

// Test fixture that starts zelvo-sim with only its modem enabled. The simulated modem connects
// after 30, is busy on 0602 and stays silent on 0603. The fixture opens the port on the
// simulator's pty before any dialog runs.
struct ModemDialog {
    ModemDialog()
        : Sim({"--modem", "--no-tcp", "--no-udp", "--modem-connect-ms", "30", "--modem-busy", "0602", "--modem-silent",
               "0603"}) {
        // Clears answers and watches queued by an earlier test, so only the ones queued in Run
        // apply.
        TModals::Reset();
        // Shortens the dialog's outcome wait for the test; the destructor puts it back to 2000.
        TFModem::OutcomeMs = 10;
        Port.SetDeviceName(Sim.PtyPath());
        // The dial wait is far longer than the simulator's 30 connect delay, so a reachable number
        // always connects before it expires.
        Port.ModemTimes = {
            .Echo = 500, .Setup = 1000, .Dial = 5000, .PlusPause = 20, .Guard = 1100, .CarrierGone = 20, .DtrOff = 20};
        Port.Open();
    }
    ~ModemDialog() { TFModem::OutcomeMs = 2000; }
    // Runs the dialog as the program does; the labels as it closed.
    int Run(const TModemAction& action, std::function<void(TFModem&)> work = {}) {
        // The dialog is a local of Run, so its texts are copied on finished, while it still
        // exists, for the test to check after Run returns.
        TModals::Watch<TFModem>([this, work](TFModem& dialog) {
            if (work)
                work(dialog);
            QObject::connect(&dialog, &QDialog::finished, [this, &dialog] {
                Status = dialog.StatusText();
                Said = dialog.ModemText();
            });
        });
        // Every line the dialog reports is appended to Log, so Log grows across all Run calls of
        // one fixture.
        TFModem dialog(nullptr, Host.Nls, Port, action, [this](const QString& line) { Log.push_back(line); });
        return TModals::Run(dialog);
    }
    test::TSimProcess Sim;
    test::TUiTestHost Host;
    TCommPax Port;
    QString Status, Said;
    std::vector<QString> Log;
};

TEST(ModemDialog, DialsHangsUpSendsAndCancels) {
    ModemDialog m;
    ASSERT_TRUE(m.Sim.Ready());
    using K = TModemAction::TKind;
    // Prefix "0" and number "601" reach the modem as "0601", after the setup string ATX3, and the
    // result is 1.
    EXPECT_EQ(m.Run({K::DialSite, "0", "ATX3", false, "601"}), 1);
    EXPECT_EQ(m.Status, QT(7502));
    EXPECT_EQ(m.Said, "CONNECT 33600");
    EXPECT_EQ(m.Log, (std::vector<QString>{"Modem : ATX3", "Modem : 0601"}));
    EXPECT_EQ(m.Run({K::HangUp}), 1);
    EXPECT_EQ(m.Status, QT(7503));
    // Number 0602 is set up as busy in the simulator, so the dialog closes with 2 and keeps the
    // modem's BUSY.
    EXPECT_EQ(m.Run({K::DialSite, "", "", true, "0602"}), 2);
    EXPECT_EQ(m.Status, QT(7504));
    EXPECT_EQ(m.Said, "BUSY");
    EXPECT_EQ(m.Run({K::DialSite, "0", "", false, ""}), 1) << "a manual connection dials nothing";
    EXPECT_EQ(m.Status, QT(7513));
    EXPECT_EQ(m.Run({K::Command, "AT"}), 2) << "a command wants CONNECT";
    EXPECT_EQ(m.Run({K::Command, "ATA"}), 1);
    EXPECT_EQ(m.Run({K::HangUp}), 1);
    // Nothing answers 0603, so the dial would wait; the timer clicks Cancel after 200 and the
    // dialog closes with 2.
    EXPECT_EQ(
        m.Run({K::DialSite, "", "", false, "0603"},
              [](TFModem& dialog) { QTimer::singleShot(200, &dialog, [&dialog] { dialog.CancelButton()->click(); }); }),
        2);
    EXPECT_EQ(m.Said, QT(7506));
}

} // namespace
} // namespace zelvo
