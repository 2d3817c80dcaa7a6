// The main window: first start, the menus, the language switch, and reading and writing a
// configuration through the user interface against the simulator program.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QTabWidget>

#include "app/MainMenuTable.h"
#include "app/TMainForm.h"
#include "app/TQuestions.h"
#include "config/Symbols.h"
#include "config/TData.h"
#include "config/TDataForm.h"
#include "editors/TKonfigurace.h"
#include "engine/BlockSequence.h"
#include "engine/TTransferEngine.h"
#include "io/IoSupport.h"
#include "model/TExchangeModel.h"
#include "support/TTempDir.h"
#include "text/TNLS.h"

namespace zelvo {
namespace {

const std::filesystem::path ProgramPath = std::filesystem::path(ZELVO_PROGRAM_DIR) / "zelvo";

struct MainWindow {
    explicit MainWindow(const std::string& settings = {}) {
        TQuestions::SetQuiet(true);
        TQuestions::Reset();
        if (!settings.empty())
            test::WriteBytes(SettingsPath(), settings);
        Window = std::make_unique<TMainForm>(ProgramPath, SettingsPath());
        Window->Activate();
    }
    ~MainWindow() {
        TDataForm::OnShown = nullptr;
        TDataForm::ClosingDelayMs = 2000;
        for (TKonfigurace* window : Window->ConfigurationWindows())
            window->CloseQuestion = nullptr;
        Window.reset();
        TQuestions::SetQuiet(false);
    }
    std::filesystem::path SettingsPath() const { return Dir / "zelvo.INI"; }
    QString LanguageText(const std::string& language, int id) const {
        TNLS nls(ZELVO_PROGRAM_DIR, language);
        nls.LoadTexts();
        return QString::fromStdString(nls.GetText(id));
    }

    test::TTempDir Dir;
    std::unique_ptr<TMainForm> Window;
};

TEST(MainWindow, FirstStartWithoutSettingsTakesTheDefaults) {
    MainWindow m;
    TMainForm& w = *m.Window;
    EXPECT_EQ(w.size(), QSize(489, 348));
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    EXPECT_EQ(w.LanguageCode(), "Eng");
    EXPECT_EQ(w.Timeouts().Answer, 200);
    EXPECT_EQ(w.Timeouts().RetryLimit, 3);
    EXPECT_EQ(w.Settings().Comm.Com, "COM2:19200,N,8,1");
    EXPECT_EQ(w.windowTitle(), "Zelvo Program");
    EXPECT_EQ(w.SplitterPosition(), 140);
    EXPECT_FALSE(w.IsDeveloperMode());
    EXPECT_EQ(w.MainImage().Variant(), TImageVariant::Light);
    // English menus from the language file.
    TNLS english(ZELVO_PROGRAM_DIR, "Eng");
    ASSERT_EQ(english.OpenLanguageFile(), TProfileError::None);
    EXPECT_EQ(w.Action(108)->text().toStdString(), english.Lookup(TNlsSection::Menu, 108).value_or("?"));
}

TEST(MainWindow, OptionalCommandsBelongToTheirSettings) {
    std::map<TMenuOption, std::vector<int>> optional;
    for (const TMenuEntry& entry : MainMenuEntries())
        if (entry.Option != TMenuOption::Always && entry.Kind == TMenuKind::Item)
            optional[entry.Option].push_back(entry.Tag);
    EXPECT_EQ(optional[TMenuOption::Isdn], std::vector<int>{114});
    EXPECT_EQ(optional[TMenuOption::Pbx], (std::vector<int>{125, 126}));
    EXPECT_EQ(optional[TMenuOption::K7], (std::vector<int>{176, 174, 171}));
    for (const TMenuEntry& entry : MainMenuEntries()) {
        EXPECT_EQ(MenuEntryShown(entry, false, false, false), entry.Option == TMenuOption::Always);
        EXPECT_TRUE(MenuEntryShown(entry, true, true, true));
    }
}

TEST(MainWindow, CommandsThatAreNotThereYetHaveNoMenuItem) {
    MainWindow m("[Main]\r\nISDN=1\r\nPBX=1\r\nK7=1\r\n");
    for (int tag : {108, 109, 170, 201, 404})
        EXPECT_NE(m.Window->Action(tag), nullptr) << tag;
    for (int tag : {114, 125, 126, 171, 174, 176, 204})
        EXPECT_EQ(m.Window->Action(tag), nullptr) << tag;
    // Data, Windows, Settings and Help each have commands already.
    int shown = 0;
    for (QAction* top : m.Window->menuBar()->actions())
        shown += top->isVisible();
    EXPECT_EQ(shown, 4);
}

TEST(MainWindow, LanguageSwitchKeepsAMaximisedWindowMaximised) {
    MainWindow m;
    TKonfigurace* window = m.Window->NewConfigurationWindow("Untitled 1");
    ASSERT_TRUE(window->isMaximized());
    m.Window->SetLanguage("De");
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->Tabs()->tabText(0), m.LanguageText("De", 6150));
    EXPECT_EQ(m.Window->LanguageCode(), "De");
    EXPECT_NE(test::ReadBytes(m.SettingsPath()).find("Lang=De"), std::string::npos);
}

TEST(MainWindow, CommandsFollowTheOpenWindowsAndTheModemSite) {
    MainWindow m;
    TMainForm& w = *m.Window;
    auto enabled = [&](int tag) { return w.Action(tag)->isEnabled(); };
    EXPECT_TRUE(enabled(4004));
    for (int tag : {4005, 109, 104, 105, 4002, 4003, 103, 107, 117, 4009, 201})
        EXPECT_FALSE(enabled(tag)) << tag;
    w.NewConfigurationWindow("one");
    for (int tag : {4005, 109, 104, 105, 4002, 4003, 103, 107, 117, 4009, 201})
        EXPECT_TRUE(enabled(tag)) << tag;
    // A site reached by modem blocks the exchange commands until the connection is held.
    w.SelectSite({"Plzeň", QString::fromStdString(m.Dir.Path().string()), {}, "123", {}, true});
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Zelvo Program : Plzeň"));
    EXPECT_FALSE(enabled(4004));
    EXPECT_FALSE(enabled(108));
    EXPECT_FALSE(enabled(4005));
    w.SetHoldFlags(1);
    EXPECT_TRUE(enabled(4004));
    EXPECT_TRUE(enabled(109));
    EXPECT_TRUE(w.ClockRunning());
    w.SetHoldFlags(0);
    EXPECT_FALSE(w.ClockRunning());
}

TEST(MainWindow, EveryHelpCommandHasItsPageInEveryLanguage) {
    MainWindow m;
    for (const char* code : LanguageCodes) {
        m.Window->SetLanguage(code);
        for (const char* page : {"index.html", "search.html", "using.html", "953.html"})
            EXPECT_TRUE(QFileInfo::exists(m.Window->HelpFile(page))) << code << " " << page;
    }
    m.Window->SetLanguage("Cz");
    EXPECT_TRUE(m.Window->HelpFile("index.html").endsWith("help/cz/index.html"));
}

TEST(MainWindow, TheSplitterWidthGoesToTheNextWindow) {
    MainWindow m;
    TKonfigurace* first = m.Window->NewConfigurationWindow("one");
    first->resize(800, 500);
    QMetaObject::invokeMethod(first->Splitter(TKonfigurace::Thematic), "splitterMoved", Q_ARG(int, 230), Q_ARG(int, 1));
    EXPECT_EQ(m.Window->SplitterPosition(), 230);
    TKonfigurace* second = m.Window->NewConfigurationWindow("two");
    EXPECT_EQ(second->SplitterPosition(), 230);
}

// Reads and writes over TCP against zelvo-sim, the password dialogs answered by the hook.
TEST(MainWindow, FromExchangeAndToExchangeThroughTheWindow) {
    const QStringList options = {"--software", "2.20", "--internal", "12", "--external", "4", "--seed", "5",
                                 "--no-udp", "--no-pty", "--tcp-port", "0"};
    test::TSimProcess sim(options);
    ASSERT_TRUE(sim.Ready()) << sim.Errors().toStdString();
    sim::TExchangeSetup setup{.InternalLines = 12, .ExternalLines = 4, .Seed = 5};
    const sim::TExchangeModel model(setup);
    const std::string supervisor = CodesToText(std::span(model.Block(0)).subspan(89, 4), 4);

    MainWindow m("[Set]\r\nInterval=2\r\nTimeOut=400\r\n[Communic]\r\nLocal=1\r\nIPPort=" +
                 std::to_string(sim.TcpPort()) + "\r\n");
    TDataForm::ClosingDelayMs = 10;
    int passwordDialogs = 0;
    TDataForm::OnShown = [&](TDataForm& form) {
        if (!(form.Style() & DialogStyle::Password))
            return;
        ++passwordDialogs;
        form.UserList()->setCurrentIndex(1);
        form.PasswordEdit()->setText(QString::fromStdString(supervisor));
        form.Button(TButtonSlot::First)->click();
    };
    m.Window->Import();
    ASSERT_EQ(m.Window->ConfigurationWindows().size(), 1);
    TKonfigurace* window = m.Window->ConfigurationWindows().front();
    TData& image = window->Image();
    EXPECT_EQ(passwordDialogs, 1);
    EXPECT_EQ(image.AccessLevel, Access::Supervisor);
    EXPECT_EQ(image.InternalLineCount(), 12u);
    EXPECT_TRUE(std::ranges::equal(image.Table(TTableId::GlobalSettings), model.Block(0)));
    EXPECT_EQ(window->StatusOrigin(), "PBX");
    EXPECT_EQ(window->StatusLink(), "TCP");
    EXPECT_TRUE(window->windowTitle().endsWith("1"));
    EXPECT_FALSE(m.Window->Link().IsOpen()); // the command opened the link and closed it again

    m.Window->Export();
    EXPECT_EQ(passwordDialogs, 2);
    EXPECT_GE(image.Engine().SequenceIndex, Sequence::WriteEnd);
    EXPECT_FALSE(m.Window->IsBusy());
}

TEST(MainWindow, ARefusedPasswordClosesTheNewWindow) {
    test::TSimProcess sim({"--internal", "8", "--no-udp", "--no-pty", "--tcp-port", "0"});
    ASSERT_TRUE(sim.Ready());
    MainWindow m("[Set]\r\nInterval=2\r\n[Communic]\r\nLocal=1\r\nIPPort=" + std::to_string(sim.TcpPort()) + "\r\n");
    TDataForm::OnShown = [](TDataForm& form) {
        if (form.Style() & DialogStyle::Password)
            form.Button(TButtonSlot::First)->click(); // empty password, twice
        if (form.isVisible() && (form.Style() & DialogStyle::Password))
            form.Button(TButtonSlot::First)->click();
    };
    m.Window->Import();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m.Window->ConfigurationWindows().isEmpty());
}

} // namespace
} // namespace zelvo
