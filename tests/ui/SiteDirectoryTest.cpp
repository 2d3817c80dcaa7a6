// The site directory through the main window, against zelvo-sim playing a modem: a site picked,
// the technician logged on and the site dialled, its data handed to the exchange, a read over
// the held line kept in the site's history, Off line; a busy number; the carrier lost; and the
// question before another site is chosen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "app/MainMenuTable.h"
#include "app/TFLogos.h"
#include "app/TMainForm.h"
#include "app/TStatusClock.h"
#include "config/TData.h"
#include "config/TDataForm.h"
#include "config/TFCompare.h"
#include "config/TKonfigurace.h"
#include "file/ConfigFile.h"
#include "file/SiteHistory.h"
#include "io/IoSupport.h"
#include "link/SiteFile.h"
#include "link/TFHistory.h"
#include "link/TFModem.h"
#include "link/TFPBX.h"
#include "link/TFPBXGr.h"
#include "link/TFPBXNums.h"
#include "link/TLinkDriver.h"
#include "support/SoftwareFiles.h"
#include "support/TTempDir.h"
#include "widgets/TModals.h"

namespace zelvo {
namespace {

const std::filesystem::path ProgramPath = std::filesystem::path(ZELVO_PROGRAM_DIR) / "zelvo";

// A site file with the check code of its connection data, as the edit dialog writes it.
void WriteSite(const std::filesystem::path& path, const std::string& numbers) {
    TSiteFile site;
    site.Customer.Name = "Hotel U Lesa";
    site.Dealer.Name = "Telefony s.r.o.";
    site.Numbers = numbers;
    site.Pbx = "1234/56789";
    site.Key = "0123456789ABCDEF0123456789ABCDEF";
    ASSERT_EQ(WriteSiteFile(path, site), TProfileError::None);
}

struct Sites {
    explicit Sites(QStringList simOptions = {}) : Sim(Options(std::move(simOptions))) {
        TModals::Reset();
        TFModem::OutcomeMs = 10;
        TDataForm::ClosingDelayMs = 10;
        std::filesystem::create_directories(Root);
        WriteSite(Root / "Lesy.pbx", "0601234567; 0607654321");
        WriteSite(Root / "Busy.pbx", "0602");
        test::WriteBytes(Dir / "zelvo.INI",
                         "[Set]\r\nInterval=2\r\nTimeOut=400\r\n[Main]\r\nPBX=1\r\nPBXRoot=" + Root.string() +
                             "\r\n[Communic]\r\nLocal=1\r\nIPPort=" + std::to_string(Sim.TcpPort()) +
                             "\r\nModem=" + Sim.PtyPath() +
                             ":38400,N,8,1\r\nModemInit=ATX3\r\nModemUsePrefix=0\r\n[Spojen\xED]\r\nAccLog=77\r\n"
                             "[Technik]\r\nDemo=31323334\r\n");
        Window = std::make_unique<TMainForm>(ProgramPath, Dir / "zelvo.INI");
        Window->Activate();
        Window->Link().Port().ModemTimes = {
            .Echo = 500, .Setup = 1000, .Dial = 5000, .PlusPause = 20, .Guard = 1100, .CarrierGone = 20, .DtrOff = 20};
    }
    ~Sites() {
        TFModem::OutcomeMs = 2000;
        TDataForm::ClosingDelayMs = 2000;
        for (TKonfigurace* window : Window->ConfigurationWindows())
            window->CloseQuestion = nullptr;
        Window.reset();
    }
    static QStringList Options(QStringList extra) {
        extra += {"--modem",  "--modem-connect-ms", "30", "--modem-busy", "0602", "--supervisor-password", "1234",
                  "--no-udp", "--tcp-port",         "0",  "--log"};
        return extra;
    }
    // The directory: the site file picked, then the button; the technician logs on, and the
    // number dialog (dialling form) takes the first number.
    void PickSite(const QString& file, int button) {
        TModals::Answer<TFPBX>([file, button](TFPBX& directory) {
            ASSERT_TRUE(directory.SelectFile(file)) << file.toStdString();
            directory.Button(button)->click();
        });
        TModals::Answer<TFLogos>([](TFLogos& logOn) {
            logOn.Technicians()->setCurrentText("Demo");
            logOn.PasswordEdit()->setText("1234");
            logOn.OkButton()->click();
        });
        if (button == 7009)
            TModals::Answer<TFPBXNums>([](TFPBXNums& numbers) {
                if (numbers.isVisible())
                    numbers.ActionButton()->click();
            });
    }
    QString SiteLog(const char* site) {
        return QString::fromStdString(test::ReadBytes(Root / (std::string(site) + ".log")));
    }
    QString Text(int id) { return QString::fromStdString(Window->Language().GetText(id)); }

    test::TSimProcess Sim;
    test::TTempDir Dir;
    std::filesystem::path Root = Dir / "sites";
    std::unique_ptr<TMainForm> Window;
};

TEST(SiteDirectory, DialsTheSiteReadsOverTheHeldLineAndGoesOffLine) {
    Sites s;
    ASSERT_TRUE(s.Sim.Ready());
    TMainForm& w = *s.Window;
    EXPECT_FALSE(w.Action(ModemOnlineButton)->isEnabled());
    EXPECT_FALSE(w.Action(ModemOfflineButton)->isEnabled());

    s.PickSite("Lesy.pbx", 7009);
    TModals::Watch<TFModem>();   // dialling
    TModals::Watch<TDataForm>(); // the site data
    w.FilePBXClick();
    EXPECT_TRUE(TModals::Pending().isEmpty()) << TModals::Pending().join(", ").toStdString();
    EXPECT_EQ(w.Holds(), 1);
    EXPECT_EQ(w.CurrentSite().Name, "Lesy");
    EXPECT_EQ(w.CurrentSite().Number, "0601234567");
    EXPECT_EQ(w.CurrentSite().Technician, "Demo");
    EXPECT_TRUE(w.IsModemSite());
    EXPECT_EQ(w.StatusPanel(2)->text(), "1234/56789" + s.Text(7514));
    EXPECT_EQ(w.StatusPanel(2)->width(), 132);
    EXPECT_EQ(w.StatusPanel(0)->text(), "MOD");
    EXPECT_EQ(w.Action(ModemOnlineButton)->toolTip(), s.Text(8000));
    EXPECT_EQ(w.Action(ModemOfflineButton)->toolTip(), s.Text(8002));
    EXPECT_FALSE(w.Action(4020)->isEnabled()) << "the directory waits until the line is hung up";
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.Sim.Errors().contains("site data: key"); }, 3000));
    const QString log = s.SiteLog("Lesy");
    EXPECT_TRUE(log.contains("Modem : ATX3")) << log.toStdString();
    EXPECT_TRUE(log.contains("Modem : 0601234567")) << log.toStdString();
    EXPECT_TRUE(log.contains("Modem online")) << log.toStdString();
    // The held line carries the clock.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.findChild<TStatusClock*>()->ClockText().isEmpty(); }, 3000));

    // From exchange over the held line, kept in the site's history once.
    const auto read = [&] {
        TModals::Watch<TDataForm>();
        TModals::Answer<TDataForm>([](TDataForm& form) {
            form.UserList()->setCurrentIndex(1);
            form.PasswordEdit()->setText("1234");
            form.Button(TButtonSlot::First)->click();
        });
        w.Import();
    };
    read();
    ASSERT_EQ(w.ConfigurationWindows().size(), 1);
    EXPECT_EQ(w.Holds(), 1) << "the read leaves the held line open";
    EXPECT_TRUE(w.Link().IsOpen());
    ASSERT_EQ(ListHistory(HistoryFolder(s.Root / "Lesy.pbx")).size(), 1u);
    EXPECT_EQ(ListHistory(HistoryFolder(s.Root / "Lesy.pbx"))[0].Kind, THistoryKind::Read);
    EXPECT_TRUE(ListHistory(HistoryFolder(s.Root / "Lesy.pbx"))[0].Supervisor);
    read();
    EXPECT_EQ(ListHistory(HistoryFolder(s.Root / "Lesy.pbx")).size(), 1u) << "the same configuration is kept once";

    // The online button hangs a held line up and keeps the site; pressed again, it dials.
    TModals::Watch<TFModem>();
    w.Action(ModemOnlineButton)->trigger();
    EXPECT_EQ(w.Holds(), 0);
    EXPECT_FALSE(w.Link().IsOpen());
    EXPECT_EQ(w.StatusPanel(2)->text(), "1234/56789" + s.Text(7515));
    EXPECT_EQ(w.CurrentSite().Name, "Lesy");
    EXPECT_EQ(w.Action(ModemOnlineButton)->toolTip(), s.Text(8001));
    TModals::Watch<TFModem>();
    TModals::Watch<TDataForm>();
    w.Action(ModemOnlineButton)->trigger();
    EXPECT_EQ(w.Holds(), 1) << "the line was hung up, so the modem dials again";

    // Off line hangs up, keeps the site's read position in its file and forgets the site.
    TModals::Watch<TFModem>();
    w.ModemOfflineClick();
    EXPECT_EQ(w.Holds(), 0);
    EXPECT_FALSE(w.Link().IsOpen());
    EXPECT_TRUE(w.CurrentSite().Name.empty());
    EXPECT_EQ(w.StatusPanel(2)->width(), 0);
    EXPECT_TRUE(s.SiteLog("Lesy").contains("Modem offline"));
    TSiteFile back;
    ASSERT_EQ(ReadSiteFile(s.Root / "Lesy.pbx", back), TProfileError::None);
    EXPECT_EQ(back.AccLog, 0) << "the site's own position, never the settings file's 77";
    EXPECT_TRUE(SiteCheckMatches(back));
    EXPECT_EQ(w.LogPosition().Stored(), 77) << "without a site the settings file's position is back";
    EXPECT_TRUE(TModals::Pending().isEmpty());
}

TEST(SiteDirectory, ABusyNumberClosesTheLinkAndTheCarrierGoingEndsTheConnection) {
    Sites s({"--modem-drop-ms", "1500"});
    ASSERT_TRUE(s.Sim.Ready());
    TMainForm& w = *s.Window;
    s.PickSite("Busy.pbx", 7009);
    TModals::Watch<TFModem>();
    w.FilePBXClick();
    EXPECT_EQ(w.Holds(), 0);
    EXPECT_FALSE(w.Link().IsOpen());
    EXPECT_EQ(w.CurrentSite().Name, "Busy") << "a site chosen for the modem stays chosen";
    EXPECT_TRUE(w.Action(ModemOnlineButton)->isEnabled());

    // Another site: the question first; No keeps the site.
    s.PickSite("Lesy.pbx", 7009);
    TModals::AnswerQuestion(QMessageBox::No);
    w.FilePBXClick();
    EXPECT_EQ(w.CurrentSite().Name, "Busy");

    s.PickSite("Lesy.pbx", 7009);
    TModals::AnswerQuestion(QMessageBox::Yes);
    TModals::Watch<TFModem>();
    TModals::Watch<TDataForm>();
    w.FilePBXClick();
    ASSERT_EQ(w.Holds(), 1);
    // The simulated line drops; the modem says so, which is all a line without a carrier
    // signal can tell.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Holds() == 0; }, 5000));
    EXPECT_FALSE(w.Link().IsOpen());
    EXPECT_FALSE(w.IsModemSite());
    EXPECT_EQ(w.StatusPanel(2)->width(), 0);
    EXPECT_TRUE(s.SiteLog("Lesy").contains("Modem offline"));
    EXPECT_FALSE(w.Action(ModemOnlineButton)->isEnabled());
    EXPECT_TRUE(w.Action(4020)->isEnabled());
    EXPECT_TRUE(TModals::Pending().isEmpty());

    // A manual connection: nothing is dialled; once the person confirms the numbers, the modem
    // answers the call.
    s.PickSite("Lesy.pbx", 7001);
    TModals::Watch<TFModem>(); // the modem made ready
    TModals::Answer<TFPBXNums>([&](TFPBXNums& numbers) {
        EXPECT_EQ(numbers.Numbers()->count(), 2);
        numbers.ActionButton()->click();
    });
    TModals::Watch<TFModem>(); // ATA
    TModals::Watch<TDataForm>();
    w.FilePBXClick();
    EXPECT_EQ(w.Holds(), 1);
    EXPECT_TRUE(w.CurrentSite().Number.empty());
    EXPECT_TRUE(TModals::Pending().isEmpty());
}

TEST(SiteDirectory, ReadsAndWritesAreKeptComparedAndReopened) {
    Sites s;
    ASSERT_TRUE(s.Sim.Ready());
    TMainForm& w = *s.Window;
    // A site reached locally (over TCP here).
    TPBXDesc site;
    ASSERT_EQ(DescribeSite(s.Root / "Lesy.pbx", "", "Demo", site), TSiteRefusal::None);
    w.SelectSite(site);
    const auto answerPassword = [] {
        TModals::Answer<TDataForm>([](TDataForm& form) {
            form.UserList()->setCurrentIndex(1);
            form.PasswordEdit()->setText("1234");
            form.Button(TButtonSlot::First)->click();
        });
    };
    TModals::Watch<TDataForm>();
    answerPassword();
    w.Import();
    ASSERT_EQ(w.ConfigurationWindows().size(), 1);
    TKonfigurace* window = w.ConfigurationWindows().front();
    window->Image().Table(TTableId::GlobalSettings)[60] ^= 0x01;
    answerPassword();
    TModals::Watch<TDataForm>();
    w.Export();
    // Read twice more: the first is kept (its file is not byte for byte the one written), the
    // second finds the newest entry's bytes and adds none.
    for (int read = 0; read < 2; ++read) {
        TModals::Watch<TDataForm>();
        answerPassword();
        w.Import();
    }
    const std::vector<THistoryEntry> entries = ListHistory(HistoryFolder(s.Root / "Lesy.pbx"));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Kind, THistoryKind::Read);
    EXPECT_EQ(entries[1].Kind, THistoryKind::Write);
    EXPECT_EQ(entries[2].Kind, THistoryKind::Read);
    EXPECT_TRUE(TModals::Pending().isEmpty());

    // The history window (Data menu) compares the write with the read before it.
    w.Action(127)->trigger();
    TFHistory* history = w.HistoryWindow();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->List()->topLevelItemCount(), 3);
    history->List()->clearSelection();
    history->List()->topLevelItem(1)->setSelected(true);
    history->List()->topLevelItem(2)->setSelected(true);
    answerPassword(); // each file's access question
    answerPassword();
    history->CompareButton()->click();
    ASSERT_NE(w.CompareWindow(), nullptr);
    EXPECT_FALSE(w.CompareWindow()->Differences().empty());

    // Open makes a window with the entry's configuration and no file of its own.
    history->List()->clearSelection();
    history->List()->topLevelItem(0)->setSelected(true);
    answerPassword(); // the file's access question
    history->OpenButton()->click();
    ASSERT_EQ(w.ConfigurationWindows().size(), 4); // three reads and the entry
    TKonfigurace* opened = w.ActiveConfiguration();
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->HasFile()) << "saving asks where";
    EXPECT_EQ(BuildFileBytes(opened->Image()), test::ReadFileBytes(entries[0].File));
    EXPECT_TRUE(TModals::Pending().isEmpty());
}

TEST(SiteDirectory, ListsTheSitesFilesAndRefusesWhatCannotBeUsed) {
    Sites s;
    TMainForm& w = *s.Window;
    for (const char* name : {"a.CFG", "c.Log", "d.txt", ".hidden.pbx"})
        test::WriteBytes(s.Root / name, "x");
    WriteSite(s.Root / "Quiet.pbx", "");
    test::WriteBytes(s.Root / "Hand.pbx",
                     "[Spojen\xED]\r\n\xC8\xEDsla=0601\r\nPbx=1234/56789\r\nKey=AB\r\nSfc=00000000\r\n");
    const QString root = QString::fromStdString(s.Root.string());
    TModals::Answer<TFPBX>([&](TFPBX& directory) {
        QStringList listed;
        for (int i = 0; i < directory.Files()->topLevelItemCount(); ++i)
            listed << directory.Files()->topLevelItem(i)->text(0);
        EXPECT_EQ(listed, (QStringList{"a.CFG", "Busy.pbx", "c.Log", "Hand.pbx", "Lesy.pbx", "Quiet.pbx"}));
        // What each kind of file offers.
        const auto offered = [&](const QString& file) {
            directory.SelectFile(file);
            QString buttons;
            for (int id : {7004, 7009, 7001, 7002, 0})
                buttons += directory.Button(id)->isEnabled() ? '1' : '0';
            return buttons;
        };
        EXPECT_EQ(offered("a.CFG"), "00000");
        EXPECT_EQ(offered("c.Log"), "10000");
        EXPECT_EQ(offered("Lesy.pbx"), "11111");
        // No number to dial, and connection data changed by hand: told, and nothing else asked.
        directory.SelectFile("Quiet.pbx");
        directory.Button(7009)->click();
        directory.SelectFile("Hand.pbx");
        directory.Button(7002)->click();
        ASSERT_EQ(TModals::Messages().size(), 2u);
        EXPECT_EQ(TModals::Messages()[0].Text, s.Text(9432));
        EXPECT_EQ(TModals::Messages()[1].Text, s.Text(7512));
        EXPECT_TRUE(directory.isVisible());
        // A new folder is made where the directory shows, and shown; it can become the root.
        TModals::Answer<TFPBXGr>([](TFPBXGr& ask) {
            ask.NameEdit()->setText("Brno");
            ask.OkButton()->click();
        });
        directory.Button(7007)->click();
        EXPECT_TRUE(std::filesystem::is_directory(s.Root / "Brno"));
        EXPECT_EQ(directory.ShownFolder(), root + "/Brno");
        directory.Button(7012)->click();
        EXPECT_EQ(directory.RootLabel()->text(), root + "/Brno");
    });
    w.FilePBXClick();
    EXPECT_TRUE(w.CurrentSite().Name.empty());
    EXPECT_EQ(w.Settings().Main.PbxRoot, (s.Root / "Brno").string()) << "kept when the site changes or at exit";
    EXPECT_TRUE(TModals::Pending().isEmpty());
}

} // namespace
} // namespace zelvo
