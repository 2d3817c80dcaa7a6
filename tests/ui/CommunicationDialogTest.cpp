// The communication dialog: how it shows the settings, what its OK stores and refuses, and
// that a link opened after it reaches the exchange the way it was told to.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <set>

#include "app/TFSelCom.h"
#include "app/TMainForm.h"
#include "config/TData.h"
#include "config/TDataForm.h"
#include "config/TKonfigurace.h"
#include "io/IoSupport.h"
#include "link/TLinkDriver.h"
#include "support/TTempDir.h"
#include "text/TProfileFile.h"
#include "ui/TUiTestHost.h"
#include "widgets/TModals.h"
#include "widgets/TRadioGroup.h"
#include "widgets/Tags.h"

namespace zelvo {
namespace {

const std::filesystem::path ProgramPath = std::filesystem::path(ZELVO_PROGRAM_DIR) / "zelvo";

struct Window {
    explicit Window(const std::string& settings = {}) {
        // Cleared first, so that nothing queued by an earlier test answers a dialog of this
        // window.
        TModals::Reset();
        // An empty string writes no file, so the window starts without one; CancelChangesNothing
        // passes its own text to check it byte for byte afterwards.
        if (!settings.empty())
            test::WriteBytes(SettingsPath(), settings);
        Main = std::make_unique<TMainForm>(ProgramPath, SettingsPath());
        Main->Activate();
    }
    ~Window() {
        // The end-to-end test lowers this static delay to 10; putting it back here keeps later
        // tests from inheriting the shorter value.
        TDataForm::ClosingDelayMs = 2000;
        // Cleared on every configuration window, including the one the end-to-end read opens,
        // before Main is destroyed.
        for (TKonfigurace* window : Main->ConfigurationWindows())
            window->CloseQuestion = nullptr;
        Main.reset();
    }
    std::filesystem::path SettingsPath() const { return Dir / "zelvo.INI"; }
    std::string Key(const char* section, const char* key) const {
        return TProfileFile::Read(SettingsPath()).File.String(section, key, "<none>");
    }
    // Runs the command through its menu item, the dialog worked by answer.
    void Choose(const std::function<void(TFSelCom&)>& answer) {
        // Queued before the trigger, because the dialog is opened and worked inside the trigger
        // call.
        TModals::Answer<TFSelCom>(answer);
        // Action 301 is the command whose enabling TheCommandWaitsForTheLinkToClose checks.
        Main->Action(301)->trigger();
    }

    test::TTempDir Dir;
    std::unique_ptr<TMainForm> Main;
};

// A masked field takes what a person types, group by group.
void Type(QLineEdit* field, const QString& text) {
    // Selecting everything first makes insert replace the whole text, and insert goes through the
    // field's input mask the way typing does.
    field->selectAll();
    field->insert(text);
}

bool Greyed(const QGroupBox* group) {
    const QPalette palette = group->palette();
    // Judged by the palette alone: true when the active window-text colour equals the disabled
    // one.
    return palette.color(QPalette::Active, QPalette::WindowText) ==
           palette.color(QPalette::Disabled, QPalette::WindowText);
}

TEST(CommunicationDialog, ShowsTheSettingsItIsOpenedWith) {
    struct Case {
        std::string Communic;
        // -1 means no item is selected.
        int Choice; // COM, TCP/IP, UDP
        QString ComPort;
        QString ComSpeed;
    };
    // The Local and Com keys vary; the other keys are the same in every case, so their checks hold
    // for all of them. 31250 is not in the speed list, so 9600 shows instead; the lowercase com8,
    // written with no line settings, still shows as COM8.
    const std::vector<Case> cases = {
        {"Local=2\r\nCom=COM4:38400,N,8,1\r\n", 0, "COM4", "38400"},
        {"Local=1\r\nCom=/dev/pts/7:57600,N,8,1\r\n", 1, "/dev/pts/7", "57600"},
        {"Local=4\r\nCom=COM2:31250,N,8,1\r\n", 2, "COM2", "9600"}, // not a speed of the list
        {"Local=3\r\nCom=com8:19200\r\n", -1, "COM8", "19200"},     // the modem is not a local choice
    };
    test::TUiTestHost host;
    test::TTempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Communic);
        test::WriteBytes(dir / "zelvo.INI", "[Communic]\r\n" + c.Communic +
                                                "Modem=COM3:115200,N,8,1\r\nIP=10.1.2.3\r\nIPPort=5055\r\n"
                                                "UDPHost=192.168.7.200\r\nModemTone=0\r\n[Set]\r\nInterval=4\r\n");
        // Loaded straight from the file, with no main window, and handed to the dialog directly.
        TSettings settings(TSettingsLocation{dir / "zelvo.INI", {}, false, false}, dir.Path());
        settings.LoadSettings();
        TFSelCom dialog(nullptr, host.Nls, settings);
        EXPECT_EQ(dialog.ActiveDevice()->ItemIndex(), c.Choice);
        EXPECT_EQ(Greyed(dialog.ComGroup()), c.Choice != 0);
        EXPECT_EQ(Greyed(dialog.TcpGroup()), c.Choice != 1);
        EXPECT_EQ(Greyed(dialog.UdpGroup()), c.Choice != 2);
        EXPECT_EQ(dialog.ComPort()->currentText(), c.ComPort);
        EXPECT_EQ(dialog.ComSpeed()->currentText(), c.ComSpeed);
        EXPECT_EQ(dialog.ModemPort()->currentText(), "COM3");
        EXPECT_EQ(dialog.ModemSpeed()->currentText(), "115200");
        EXPECT_EQ(dialog.TcpAddress()->text(), "10.1.2.3");
        EXPECT_EQ(dialog.TcpPort()->text(), "5055");
        EXPECT_EQ(dialog.UdpAddress()->text(), "192.168.7.200");
        EXPECT_EQ(dialog.Interval()->text(), "4");
        // The file has no TimeOut key, so 2000 is the value the settings start with; Pulse follows
        // ModemTone=0, and UsePrefix is checked although no key sets it.
        EXPECT_EQ(dialog.TimeOut()->text(), "2000");
        EXPECT_TRUE(dialog.Pulse()->isChecked());
        EXPECT_TRUE(dialog.UsePrefix()->isChecked());

        // Choosing another transport moves the grey to the others.
        dialog.ActiveDevice()->SetItemIndex(1);
        EXPECT_TRUE(Greyed(dialog.ComGroup()));
        EXPECT_FALSE(Greyed(dialog.TcpGroup()));
        EXPECT_TRUE(Greyed(dialog.UdpGroup()));
    }
}

TEST(CommunicationDialog, EveryTextItShowsIsInEveryLanguage) {
    test::TUiTestHost host;
    TSettings settings(TSettingsLocation{"/nonexistent/zelvo.INI", {}, false, false}, "/nonexistent");
    TFSelCom dialog(nullptr, host.Nls, settings);
    // Tag 0 means an object carries no text, so it is left out.
    std::set<int> tags{Tag(&dialog)};
    for (const QObject* child : dialog.findChildren<QObject*>())
        if (Tag(child) != 0)
            tags.insert(Tag(child));
    // A lower bound, so that a walk that misses the children fails instead of passing with nothing
    // to look up.
    EXPECT_GE(tags.size(), 18u);
    for (const char* language : {"Eng", "Cz", "De", "Spa"}) {
        TNLS nls(ZELVO_PROGRAM_DIR, language);
        ASSERT_EQ(nls.OpenLanguageFile(), TProfileError::None);
        nls.LoadTexts();
        for (const int tag : tags)
            EXPECT_TRUE(nls.Lookup(TNlsSection::Common, tag)) << language << " " << tag;
        // The four messages that OK can show: 9735 for a bad address, 9736 for an interval of 0,
        // 9737 for a time-out below the interval and 9738 for a blank serial port.
        for (const int id : {9735, 9736, 9737, 9738})
            EXPECT_FALSE(nls.GetText(id).empty()) << language << " " << id;
        nls.CloseLanguageFile();
    }
}

TEST(CommunicationDialog, OkWritesTheCommunicKeysAndTheLinkTakesThem) {
    Window w;
    QString caption;
    w.Choose([&](TFSelCom& dialog) {
        caption = dialog.windowTitle();
        dialog.ActiveDevice()->SetItemIndex(2);
        dialog.ComPort()->setEditText(" /dev/pts/5 ");
        dialog.ComSpeed()->setCurrentText("38400");
        Type(dialog.TcpAddress(), "010.0.0.7");
        dialog.TcpHost()->setText("pbx.example");
        dialog.TcpPort()->setText("4321");
        Type(dialog.UdpAddress(), "10.9.8.7");
        dialog.UdpPort()->setText("port"); // not a number: the default port
        dialog.Interval()->setText("5");
        dialog.TimeOut()->setText("600");
        dialog.TimeOutUdp()->setText("900");
        dialog.ModemPort()->setCurrentIndex(5);
        dialog.ModemSpeed()->setCurrentText("57600");
        dialog.ModemInit()->setText("ATZ");
        dialog.Prefix()->setText("9");
        dialog.Pulse()->setChecked(true);
        dialog.UsePrefix()->setChecked(false);
        dialog.OkButton()->click();
    });
    EXPECT_EQ(caption, "Communication parameters");
    EXPECT_TRUE(TModals::Messages().empty());
    // Item 2 (UDP) is stored as 4 in both Port and Local, as the case table's Local=4 reads back
    // as choice 2. The padded port is trimmed, "010" becomes "10", the non-numeric UDP port
    // becomes 80, modem item 5 becomes COM6, a checked Pulse gives ModemTone 0 and an unchecked
    // UsePrefix gives 0.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"Port", "4"},
        {"Local", "4"},
        {"Com", "/dev/pts/5:38400,N,8,1"},
        {"IP", "10.0.0.7"},
        {"IPHost", "pbx.example"},
        {"IPPort", "4321"},
        {"UDPHost", "10.9.8.7"},
        {"UDPPort", "80"},
        {"Modem", "COM6:57600,N,8,1"},
        {"ModemInit", "ATZ"},
        {"ModemPrefix", "9"},
        {"ModemUsePrefix", "0"},
        {"ModemTone", "0"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(w.Key("Communic", key), value) << key;
    EXPECT_EQ(w.Key("Set", "Interval"), "5");
    EXPECT_EQ(w.Key("Set", "TimeOut"), "600");
    EXPECT_EQ(w.Key("Set", "TimeOutUDP"), "900");

    // The main window's link takes the new settings at once, without being restarted.
    const TLinkSettings& link = w.Main->Link().Settings();
    EXPECT_EQ(link.Local, TTransportCode::Udp);
    EXPECT_EQ(link.Com, "/dev/pts/5:38400,N,8,1");
    EXPECT_EQ(link.UdpHost, "10.9.8.7");
    EXPECT_EQ(link.Interval, 5);
    // The same answer time-out reaches both the main window and the main image's engine.
    EXPECT_EQ(w.Main->Timeouts().Answer, 120);
    EXPECT_EQ(w.Main->MainImage().Engine().AnswerTimeout, 120);
}

TEST(CommunicationDialog, CancelChangesNothing) {
    const std::string before = "[Communic]\r\nLocal=1\r\nIP=10.0.0.1\r\n";
    Window w(before);
    w.Choose([](TFSelCom& dialog) {
        dialog.ActiveDevice()->SetItemIndex(0);
        Type(dialog.TcpAddress(), "10.0.0.2");
        dialog.Interval()->setText("50");
        dialog.CancelButton()->click();
    });
    // Compared byte for byte: Cancel does not even rewrite the file with the same keys.
    EXPECT_EQ(test::ReadBytes(w.SettingsPath()), before);
    EXPECT_EQ(w.Main->Settings().Comm.Local, 1);
    EXPECT_EQ(w.Main->Settings().Comm.IP, "10.0.0.1");
    // 10 is the interval the link has when the file sets none.
    EXPECT_EQ(w.Main->Link().Settings().Interval, 10);
}

// Each case spoils one field, expects OK to refuse with that case's message, then puts every field
// right and presses OK again. Exactly one message is left, and the UDP address is written.
TEST(CommunicationDialog, BadInputKeepsTheDialogOpenWithItsMessage) {
    struct Case {
        const char* What;
        std::function<void(TFSelCom&)> Spoil;
        int Message;
    };
    const std::vector<Case> cases = {
        {"group above 255", [](TFSelCom& d) { Type(d.TcpAddress(), "192.168.300.1"); }, 9735},
        {"three groups", [](TFSelCom& d) { Type(d.UdpAddress(), "10.0.1"); }, 9735},
        {"no serial port", [](TFSelCom& d) { d.ModemPort()->setEditText("  "); }, 9738},
        {"interval 0", [](TFSelCom& d) { d.Interval()->setText("0"); }, 9736},
        {"time-out below the interval",
         [](TFSelCom& d) {
             d.Interval()->setText("50");
             d.TimeOutUdp()->setText("40");
         },
         9737},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Window w;
        bool keptOpen = false;
        w.Choose([&](TFSelCom& dialog) {
            c.Spoil(dialog);
            dialog.OkButton()->click();
            // Read right after the click: anything but Accepted means OK kept the dialog open.
            keptOpen = dialog.result() != QDialog::Accepted;
            // Put right, the same dialog is accepted.
            Type(dialog.TcpAddress(), "127.0.0.1");
            Type(dialog.UdpAddress(), "127.0.0.1");
            // Index 0 gives a non-blank port again after the blank-port case.
            dialog.ModemPort()->setCurrentIndex(0);
            dialog.Interval()->setText("10");
            // 3000 lies above the interval of 10 set just before.
            dialog.TimeOutUdp()->setText("3000");
            dialog.OkButton()->click();
        });
        EXPECT_TRUE(keptOpen);
        ASSERT_EQ(TModals::Messages().size(), 1u);
        TNLS english(ZELVO_PROGRAM_DIR, "Eng");
        english.LoadTexts();
        // Compared by prefix, so the message may carry more text after the language text.
        EXPECT_TRUE(TModals::Messages()[0].Text.startsWith(QString::fromStdString(english.GetText(c.Message))));
        EXPECT_EQ(w.Key("Communic", "UDPHost"), "127.0.0.1");
    }
}

TEST(CommunicationDialog, TheCommandWaitsForTheLinkToClose) {
    Window w;
    ASSERT_NE(w.Main->Action(301), nullptr);
    ASSERT_NE(w.Main->Action(4014), nullptr);
    EXPECT_TRUE(w.Main->Action(301)->isEnabled());
    ASSERT_TRUE(w.Main->Link().OpenLink(TTransportCode::Udp));
    // The open link reaches the actions only once events are processed; the same holds after
    // CloseLink.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.Main->Action(301)->isEnabled());
    EXPECT_FALSE(w.Main->Action(4014)->isEnabled());
    w.Main->Link().CloseLink();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.Main->Action(301)->isEnabled());
    EXPECT_TRUE(w.Main->Action(4014)->isEnabled());
}

// The dialog switches a window that starts on the defaults over to the simulator, and the
// next From exchange reads through the transport chosen.
class CommunicationEndToEnd : public testing::TestWithParam<TTransportCode> {};

TEST_P(CommunicationEndToEnd, SwitchingTransportsAndOkLeadsTheNextFromExchangeThere) {
    const bool tcp = GetParam() == TTransportCode::Tcp;
    // Port 0 lets the simulator choose its TCP port, which TcpPort() reports; UDP is off, so only
    // the chosen transport can reach it.
    test::TSimProcess sim({"--internal", "8", "--supervisor-password", "4629", "--no-udp", "--tcp-port", "0"});
    ASSERT_TRUE(sim.Ready()) << sim.Errors().toStdString();
    ASSERT_FALSE(sim.PtyPath().empty());
    Window w;
    // Both the TCP and the serial fields are filled in each run; only the selected item decides
    // where the read goes, stored as 1 for TCP and 2 for the serial port.
    w.Choose([&](TFSelCom& dialog) {
        dialog.ActiveDevice()->SetItemIndex(tcp ? 1 : 0);
        Type(dialog.TcpAddress(), "127.0.0.1");
        dialog.TcpPort()->setText(QString::number(sim.TcpPort()));
        dialog.ComPort()->setEditText(QString::fromStdString(sim.PtyPath()));
        dialog.ComSpeed()->setCurrentText("57600");
        dialog.Interval()->setText("2");
        dialog.TimeOut()->setText("400");
        dialog.OkButton()->click();
    });
    EXPECT_EQ(w.Key("Communic", "Local"), tcp ? "1" : "2");
    EXPECT_EQ(w.Key("Communic", "Port"), tcp ? "1" : "2");
    EXPECT_EQ(w.Key("Communic", tcp ? "IPPort" : "Com"),
              tcp ? std::to_string(sim.TcpPort()) : sim.PtyPath() + ":57600,N,8,1");

    // Shortened so that the read's form closes quickly; the Window destructor restores it.
    TDataForm::ClosingDelayMs = 10;
    // Queued in the order the forms appear: first the transfer form is watched, then the password
    // form is answered.
    TModals::Watch<TDataForm>(); // the read, then its password
    TModals::Answer<TDataForm>([](TDataForm& form) {
        ASSERT_TRUE(form.Style() & DialogStyle::Password);
        // Item 1 is the supervisor level, as the check on AccessLevel below confirms.
        form.UserList()->setCurrentIndex(1);
        form.PasswordEdit()->setText("4629");
        form.Button(TButtonSlot::First)->click();
    });
    // Action 108 is the From exchange read, which must open exactly one configuration window.
    w.Main->Action(108)->trigger();
    ASSERT_EQ(w.Main->ConfigurationWindows().size(), 1);
    TKonfigurace* window = w.Main->ConfigurationWindows().front();
    EXPECT_EQ(window->Image().AccessLevel, Access::Supervisor);
    EXPECT_EQ(window->Image().InternalLineCount(), 8u);
    EXPECT_EQ(window->StatusLink(), tcp ? "TCP" : "COM");
    // The link is closed again once the read is done.
    EXPECT_FALSE(w.Main->Link().IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Transports, CommunicationEndToEnd,
                         testing::Values(TTransportCode::Tcp, TTransportCode::Serial),
                         [](const testing::TestParamInfo<TTransportCode>& param) {
                             // The serial case runs over the simulator's pseudo-terminal, hence
                             // its name.
                             return param.param == TTransportCode::Tcp ? "Tcp" : "PseudoTerminal";
                         });

} // namespace
} // namespace zelvo
