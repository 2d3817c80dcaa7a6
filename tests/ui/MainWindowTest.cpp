// The main window: first start, the menus, the language switch, and reading and writing a
// configuration through the user interface against the simulator program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "app/MainMenuTable.h"
#include "app/TMainForm.h"
#include "config/Symbols.h"
#include "config/TData.h"
#include "config/TDataForm.h"
#include "config/TDifConf.h"
#include "config/TFCompare.h"
#include "config/TKonfigurace.h"
#include "engine/BlockSequence.h"
#include "engine/TTransferEngine.h"
#include "io/IoSupport.h"
#include "model/TExchangeModel.h"
#include "support/TTempDir.h"
#include "text/TNLS.h"
#include "widgets/CenterOver.h"
#include "widgets/TModals.h"

namespace zelvo {
namespace {

// Every window under test is built from the program folder given at build time, so the language
// files and help pages checked below are the ones installed with the program.
const std::filesystem::path ProgramPath = std::filesystem::path(ZELVO_PROGRAM_DIR) / "zelvo";

// Each test builds one of these: a fresh main form over its own temporary folder, so settings
// written by one test never reach another.
struct MainWindow {
    explicit MainWindow(const std::string& settings = {}) {
        // Drops any answers or watches left queued by an earlier test, since TModals takes queued
        // answers strictly in turn.
        TModals::Reset();
        // With no text given no settings file exists, which is the first-start case the defaults
        // test relies on.
        if (!settings.empty())
            test::WriteBytes(SettingsPath(), settings);
        Window = std::make_unique<TMainForm>(ProgramPath, SettingsPath());
        Window->Activate();
    }
    ~MainWindow() {
        // The exchange tests lower this static delay to 10 ms; putting 2000 back keeps that value
        // from carrying into the next test in the same process.
        TDataForm::ClosingDelayMs = 2000;
        // Clears each open window's close question before the form is destroyed, as the Ctrl+F4
        // test does before closing a window, so teardown closes them without asking.
        for (TKonfigurace* window : Window->ConfigurationWindows())
            window->CloseQuestion = nullptr;
        Window.reset();
    }
    // Lives inside Dir, so its path is only valid while Dir exists.
    std::filesystem::path SettingsPath() const { return Dir / "zelvo.INI"; }
    // Loads a separate text table for the given language, so the expected text does not depend on
    // which language the window currently shows.
    QString LanguageText(const std::string& language, int id) const {
        TNLS nls(ZELVO_PROGRAM_DIR, language);
        nls.LoadTexts();
        return QString::fromStdString(nls.GetText(id));
    }

    // Declared before Window, so it is built first (the constructor needs SettingsPath) and
    // destroyed after the form.
    test::TTempDir Dir;
    std::unique_ptr<TMainForm> Window;
};

TEST(MainWindow, FirstStartWithoutSettingsTakesTheDefaults) {
    MainWindow m;
    TMainForm& w = *m.Window;
    // Large enough for a configuration window and the whole toolbar, or 80 % of a smaller
    // screen, and centred on it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // 80 % of the free screen area caps the 1100 x 750 size; on 1920 x 1080 that gives 1100 x 750,
    // on 1280 x 800 it gives 1024 x 640.
    const QSize expected(std::min(1100, screen.width() * 4 / 5), std::min(750, screen.height() * 4 / 5));
    EXPECT_EQ(w.size(), expected);
    // Integer division compares the centres in steps of 4 pixels, so for example 958 and 959 both
    // give 239.
    EXPECT_EQ(w.geometry().center().x() / 4, screen.center().x() / 4);
    EXPECT_EQ(w.geometry().center().y() / 4, screen.center().y() / 4);
    EXPECT_FALSE(w.windowIcon().isNull());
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
    // value_or("?") turns a missing menu entry into a visible mismatch instead of comparing
    // against an empty optional.
    EXPECT_EQ(w.Action(108)->text().toStdString(), english.Lookup(TNlsSection::Menu, 108).value_or("?"));
}

TEST(MainWindow, SavedWindowSettingsRuleOverTheFirstStartSize) {
    // The INI text uses CRLF line ends; saved size and position must win over the computed
    // first-start size.
    MainWindow m("[Main]\r\nWidth=640\r\nHeight=480\r\nLeft=10\r\nTop=20\r\n");
    EXPECT_EQ(m.Window->size(), QSize(640, 480));
    EXPECT_EQ(m.Window->pos(), QPoint(10, 20));
}

TEST(MainWindow, OptionalCommandsBelongToTheirSettings) {
    // Groups the item tags of every non-Always option in table order, so the checks below also fix
    // the order (176 before 174 before 171).
    std::map<TMenuOption, std::vector<int>> optional;
    for (const TMenuEntry& entry : MainMenuEntries())
        if (entry.Option != TMenuOption::Always && entry.Kind == TMenuKind::Item)
            optional[entry.Option].push_back(entry.Tag);
    EXPECT_EQ(optional[TMenuOption::Isdn], std::vector<int>{114});
    EXPECT_EQ(optional[TMenuOption::Pbx], (std::vector<int>{125, 126, 127}));
    EXPECT_EQ(optional[TMenuOption::K7], (std::vector<int>{176, 174, 171}));
    for (const TMenuEntry& entry : MainMenuEntries()) {
        // With all three flags off only Always entries show; with all on, every entry shows.
        EXPECT_EQ(MenuEntryShown(entry, false, false, false), entry.Option == TMenuOption::Always);
        EXPECT_TRUE(MenuEntryShown(entry, true, true, true));
    }
}

TEST(MainWindow, CommandsThatAreNotThereYetHaveNoMenuItem) {
    // Turns on all three optional command groups so their items are built at all.
    MainWindow m("[Main]\r\nISDN=1\r\nPBX=1\r\nK7=1\r\n");
    // Streaming the tag names the one that failed.
    for (int tag : {108, 109, 170, 201, 404, 114, 115, 116, 171, 172, 173, 174, 175, 176, 125, 126, 127})
        EXPECT_NE(m.Window->Action(tag), nullptr) << tag;
    // Tag 204 must have no action at all, not merely a hidden one.
    for (int tag : {204})
        EXPECT_EQ(m.Window->Action(tag), nullptr) << tag;
    // A submenu whose items all come later is not offered, nor one holding only such submenus.
    ASSERT_NE(m.Window->Action(120), nullptr);
    EXPECT_FALSE(m.Window->Action(120)->isVisible()); // Print reports
    // Data, Windows, Settings and Help each have commands already.
    int shown = 0;
    // The menu bar's actions are its top-level menus; each visible one adds 1.
    for (QAction* top : m.Window->menuBar()->actions())
        shown += top->isVisible();
    EXPECT_EQ(shown, 4);
}

TEST(MainWindow, ToolbarHintsStayWhenButtonsAreEnabledAndFollowTheLanguage) {
    MainWindow m;
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void.
    const auto hint = [](const std::string& language, int tag) {
        TNLS texts(ZELVO_PROGRAM_DIR, language);
        EXPECT_EQ(texts.OpenLanguageFile(), TProfileError::None);
        return QString::fromStdString(texts.Lookup(TNlsSection::CommonHint, tag).value_or("?"));
    };
    QAction* save = m.Window->Action(4002);
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    m.Window->NewConfigurationWindow("one"); // enables Save: the button's hint must survive it
    ASSERT_TRUE(save->isEnabled());
    // findChild returns the first toolbar found; the test expects Save and the language buttons to
    // sit on it.
    QToolBar* tools = m.Window->findChild<QToolBar*>();
    ASSERT_NE(tools, nullptr);
    // The tool button's tooltip is checked separately from the action's status tip, since enabling
    // Save must keep both.
    EXPECT_EQ(tools->widgetForAction(save)->toolTip(), hint("Eng", 4002));
    EXPECT_EQ(save->statusTip(), hint("Eng", 4002));
    m.Window->SetLanguage("De");
    EXPECT_EQ(tools->widgetForAction(save)->toolTip(), hint("De", 4002));

    // The language buttons read Eng, Cz, De, Spa.
    QStringList order;
    // Only actions carrying the languageButton property are counted, in the order the toolbar
    // holds them.
    for (QAction* button : tools->actions())
        if (button->property("languageButton").isValid())
            order << button->text();
    EXPECT_EQ(order, QStringList({"Eng", "Cz", "De", "Spa"}));
}

// Qt's own buttons and dialogs follow the program's language.
TEST(MainWindow, QtsOwnTextsSpeakTheLanguageChosen) {
    MainWindow m;
    m.Window->SetLanguage("De");
    // Qt's standard buttons look their texts up in the QPlatformTheme context, so this shows Qt's
    // translator was swapped along with the program's texts.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    m.Window->SetLanguage("Cz");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Zrušit"));
    m.Window->SetLanguage("Eng");
    // Switching back to English must remove the translation again, not leave the Czech one
    // installed.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// A message box takes its size only when shown: it is centred over its owner all the same.
TEST(MainWindow, AMessageBoxIsCentredOnceItHasItsSize) {
    MainWindow m;
    m.Window->resize(900, 700);
    m.Window->move(40, 30);
    m.Window->show();
    // The repeated text makes the box's shown size clearly different from its size before show.
    QMessageBox box(QMessageBox::Information, "Zelvo", QString("A longer text that makes the box wider. ").repeated(4),
                    QMessageBox::Ok, m.Window.get());
    // CenterOver is called before show, when the box has no final size yet; processEvents lets it
    // show, then the centres must agree within 2 pixels.
    CenterOver(m.Window.get(), &box);
    box.show();
    QApplication::processEvents();
    const QPoint off = box.frameGeometry().center() - m.Window->frameGeometry().center();
    EXPECT_LE(std::abs(off.x()), 2) << off.x();
    EXPECT_LE(std::abs(off.y()), 2) << off.y();
}

TEST(MainWindow, CtrlF4ClosesTheActiveWindow) {
    MainWindow m;
    m.Window->show();
    // The form must be the active window for the key click to reach the configuration window and
    // for ActiveConfiguration to report the last one opened.
    QApplication::setActiveWindow(m.Window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m.Window.get()));
    m.Window->NewConfigurationWindow("one");
    TKonfigurace* second = m.Window->NewConfigurationWindow("two");
    // Without clearing these, closing would raise a question for which no answer is queued.
    for (TKonfigurace* window : m.Window->ConfigurationWindows())
        window->CloseQuestion = nullptr;
    ASSERT_EQ(m.Window->ActiveConfiguration(), second);
    // A QPointer becomes null once its object is deleted, so this proves the window was destroyed,
    // not just hidden.
    QPointer<TKonfigurace> closing(second);
    QTest::keyClick(second, Qt::Key_F4, Qt::ControlModifier);
    // Runs any deletions posted with deleteLater, which otherwise wait for the event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closing);
    EXPECT_EQ(m.Window->ConfigurationWindows().size(), 1);
}

TEST(MainWindow, LanguageSwitchKeepsAMaximisedWindowMaximised) {
    MainWindow m;
    TKonfigurace* window = m.Window->NewConfigurationWindow("Untitled 1");
    // A new configuration window opens maximised; the language switch must not restore it.
    ASSERT_TRUE(window->isMaximized());
    m.Window->SetLanguage("De");
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->Tabs()->tabText(0), m.LanguageText("De", 6150));
    EXPECT_EQ(m.Window->LanguageCode(), "De");
    // The chosen language is written to the settings file at once, as Lang=De.
    EXPECT_NE(test::ReadBytes(m.SettingsPath()).find("Lang=De"), std::string::npos);
}

TEST(MainWindow, CommandsFollowTheOpenWindowsAndTheModemSite) {
    MainWindow m;
    TMainForm& w = *m.Window;
    // Action(tag) is not null-checked here, so every tag used must have an action.
    auto enabled = [&](int tag) { return w.Action(tag)->isEnabled(); };
    // Tag 4004 is the one command listed here that needs no open window; the tags in the loops
    // below all need one.
    EXPECT_TRUE(enabled(4004));
    for (int tag : {4005, 109, 104, 105, 4002, 4003, 103, 107, 117, 4009, 201})
        EXPECT_FALSE(enabled(tag)) << tag;
    w.NewConfigurationWindow("one");
    for (int tag : {4005, 109, 104, 105, 4002, 4003, 103, 107, 117, 4009, 201})
        EXPECT_TRUE(enabled(tag)) << tag;
    // A site reached by modem blocks the exchange commands until the connection is held.
    TPBXDesc site;
    // A non-ASCII name checks that the window title keeps it; the source is UTF-8, hence fromUtf8
    // below.
    site.Name = "Plzeň";
    site.Folder = m.Dir.Path();
    site.Number = "123";
    w.SelectSite(site);
    // Marking the site as reached by modem disables 4004, 108 and 4005 until SetHoldFlags(1);
    // SetHoldFlags(0) also stops the clock.
    w.SetModemSite(true);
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
    // Streaming the code and page names the missing help file.
    for (const char* code : LanguageCodes) {
        m.Window->SetLanguage(code);
        for (const char* page : {"index.html", "search.html", "using.html", "953.html"})
            EXPECT_TRUE(QFileInfo::exists(m.Window->HelpFile(page))) << code << " " << page;
    }
    m.Window->SetLanguage("Cz");
    // The Czech help lives in a lower-case cz folder.
    EXPECT_TRUE(m.Window->HelpFile("index.html").endsWith("help/cz/index.html"));
}

TEST(MainWindow, TheSplitterWidthGoesToTheNextWindow) {
    MainWindow m;
    TKonfigurace* first = m.Window->NewConfigurationWindow("one");
    first->resize(800, 500);
    // Emits the thematic splitter's splitterMoved signal by name as if handle 1 were dragged to
    // 230; the form stores it and hands it to the next window.
    QMetaObject::invokeMethod(first->Splitter(TKonfigurace::Thematic), "splitterMoved", Q_ARG(int, 230), Q_ARG(int, 1));
    EXPECT_EQ(m.Window->SplitterPosition(), 230);
    TKonfigurace* second = m.Window->NewConfigurationWindow("two");
    EXPECT_EQ(second->SplitterPosition(), 230);
}

// Reads and writes over TCP against zelvo-sim, the password dialogs answered by the test.
TEST(MainWindow, FromExchangeAndToExchangeThroughTheWindow) {
    // Port 0 is asked for and the port actually used is read back with TcpPort() for the settings.
    const QStringList options = {"--software", "2.20", "--internal", "12",       "--external", "4",
                                 "--seed",     "5",    "--no-udp",   "--no-pty", "--tcp-port", "0"};
    test::TSimProcess sim(options);
    ASSERT_TRUE(sim.Ready()) << sim.Errors().toStdString();
    // Built with the same line counts and seed as the simulator, so block 0 here matches what the
    // simulator serves.
    sim::TExchangeSetup setup{.InternalLines = 12, .ExternalLines = 4, .Seed = 5};
    const sim::TExchangeModel model(setup);
    // The supervisor password is the text of the 4 codes at offsets 89 to 92 of block 0.
    const std::string supervisor = CodesToText(std::span(model.Block(0)).subspan(89, 4), 4);

    // Local=1 and IPPort point the communication at the simulator's TCP port.
    MainWindow m("[Set]\r\nInterval=2\r\nTimeOut=400\r\n[Communic]\r\nLocal=1\r\nIPPort=" +
                 std::to_string(sim.TcpPort()) + "\r\n");
    // Shortens the dialog's closing delay for speed; the fixture's destructor puts 2000 back.
    TDataForm::ClosingDelayMs = 10;
    int passwordDialogs = 0;
    const auto answerPassword = [&] {
        // Answers are consumed in the order dialogs appear, so the order of Watch and Answer calls
        // must match each command's dialog order.
        TModals::Answer<TDataForm>([&](TDataForm& form) {
            // An ASSERT failure here returns only from this lambda, not from the test.
            ASSERT_TRUE(form.Style() & DialogStyle::Password);
            ++passwordDialogs;
            // User index 1 gives supervisor access, as the access-level check below confirms.
            form.UserList()->setCurrentIndex(1);
            form.PasswordEdit()->setText(QString::fromStdString(supervisor));
            form.Button(TButtonSlot::First)->click();
        });
    };
    TModals::Watch<TDataForm>(); // the read, then its password
    answerPassword();
    m.Window->Import();
    ASSERT_EQ(m.Window->ConfigurationWindows().size(), 1);
    TKonfigurace* window = m.Window->ConfigurationWindows().front();
    TData& image = window->Image();
    EXPECT_EQ(passwordDialogs, 1);
    EXPECT_EQ(image.AccessLevel, Access::Supervisor);
    EXPECT_EQ(image.InternalLineCount(), 12u);
    // Compares the image's global settings table with the model's block 0 byte for byte.
    EXPECT_TRUE(std::ranges::equal(image.Table(TTableId::GlobalSettings), model.Block(0)));
    EXPECT_EQ(window->StatusOrigin(), "PBX");
    EXPECT_EQ(window->StatusLink(), "TCP");
    EXPECT_TRUE(window->windowTitle().endsWith("1"));
    EXPECT_FALSE(m.Window->Link().IsOpen()); // the command opened the link and closed it again

    answerPassword(); // the password, then the write
    TModals::Watch<TDataForm>();
    m.Window->Export();
    EXPECT_EQ(passwordDialogs, 2);
    // GE because the sequence may have moved past WriteEnd by the time the command returns.
    EXPECT_GE(image.Engine().SequenceIndex, Sequence::WriteEnd);
    EXPECT_FALSE(m.Window->IsBusy());
}

// To exchange stops at the hardware difference grid when the image's modules differ from the
// exchange's. With the line counts equal, Synchro takes over the exchange's modules and the write
// finishes; with other counts it is not offered, and Cancel keeps the grid on screen in the
// difference window until the next read.
TEST(MainWindow, TheHardwareDifferenceGridOffersSynchroOrStaysOnScreen) {
    const QStringList options = {"--software", "2.20", "--internal", "8",        "--external", "4",
                                 "--seed",     "5",    "--no-udp",   "--no-pty", "--tcp-port", "0"};
    test::TSimProcess sim(options);
    ASSERT_TRUE(sim.Ready()) << sim.Errors().toStdString();
    const sim::TExchangeModel model(sim::TExchangeSetup{.InternalLines = 8, .ExternalLines = 4, .Seed = 5});
    const std::string supervisor = CodesToText(std::span(model.Block(0)).subspan(89, 4), 4);
    MainWindow m("[Set]\r\nInterval=2\r\nTimeOut=400\r\n[Communic]\r\nLocal=1\r\nIPPort=" +
                 std::to_string(sim.TcpPort()) + "\r\n");
    TDataForm::ClosingDelayMs = 10;
    const auto answerPassword = [&] {
        TModals::Answer<TDataForm>([&](TDataForm& form) {
            form.UserList()->setCurrentIndex(1);
            form.PasswordEdit()->setText(QString::fromStdString(supervisor));
            form.Button(TButtonSlot::First)->click();
        });
    };
    // The write dialog: when the grid shows, note whether Synchro is offered and press a button.
    bool synchroOffered = false;
    const auto atTheGrid = [&](TButtonSlot press) {
        TModals::Watch<TDataForm>([&, press](TDataForm& form) {
            // Parented to the form, so the timer dies with it; it polls every millisecond until
            // the grid is visible.
            auto* poll = new QTimer(&form);
            // press is copied because atTheGrid returns long before the timer fires.
            QObject::connect(poll, &QTimer::timeout, &form, [&, press, poll] {
                if (!form.DifferenceGrid()->isVisible())
                    return;
                // Stopping first makes the timer click exactly once.
                poll->stop();
                synchroOffered = form.Button(TButtonSlot::Second)->isVisible();
                // Second is pressed only when Synchro is offered, else First; so Second with
                // Synchro offered presses Second, Second without it presses First, and First
                // always presses First.
                form.Button(synchroOffered || press != TButtonSlot::Second ? press : TButtonSlot::First)->click();
            });
            poll->start(1);
        });
    };
    TModals::Watch<TDataForm>();
    answerPassword();
    m.Window->Import();
    ASSERT_EQ(m.Window->ConfigurationWindows().size(), 1);
    TKonfigurace* window = m.Window->ConfigurationWindows().front();
    TData& image = window->Image();
    // A copy of the exchange's slots taken before any edit, to prove below that Synchro took them
    // over.
    const std::vector<std::uint8_t> exchangeSlots(image.Table(TTableId::HardwareSlots).begin(),
                                                  image.Table(TTableId::HardwareSlots).end());

    // Another variant of the same module: a "?" row, and Synchro.
    image.Record(TTableId::HardwareSlots, 0)[1] ^= 0x01;
    answerPassword();
    atTheGrid(TButtonSlot::Second);
    m.Window->Export();
    EXPECT_TRUE(synchroOffered);
    EXPECT_GE(image.Engine().SequenceIndex, Sequence::WriteEnd) << "the write went on";
    EXPECT_TRUE(std::ranges::equal(image.Table(TTableId::HardwareSlots), exchangeSlots));
    EXPECT_EQ(m.Window->DifferenceWindow(), nullptr);

    // Other line counts: no Synchro; Cancel keeps the grid in the difference window.
    image.Record(TTableId::HardwareSlots, 0)[1] ^= 0x01;
    // With the capacity header changed as well, the line counts no longer match and Synchro must
    // be hidden.
    image.Table(TTableId::CapacityHeader)[4] = 2;
    answerPassword();
    atTheGrid(TButtonSlot::First);
    m.Window->Export();
    EXPECT_FALSE(synchroOffered);
    ASSERT_NE(m.Window->DifferenceWindow(), nullptr);
    EXPECT_TRUE(m.Window->DifferenceWindow()->isVisible());
    // Row 1 holds the differing module, marked "?" in its first column.
    EXPECT_EQ(m.Window->DifferenceWindow()->Grid()->rowCount(), 2);
    EXPECT_EQ(m.Window->DifferenceWindow()->Grid()->item(1, 0)->text(), "?");

    // The next read closes it.
    TModals::Watch<TDataForm>();
    answerPassword();
    m.Window->Import();
    EXPECT_EQ(m.Window->DifferenceWindow(), nullptr);
}

// A configuration read from the exchange compared with the exchange itself: the comparison
// reads the exchange into an image of its own, password question included, and finds nothing.
TEST(MainWindow, ComparingAReadConfigurationWithItsExchangeFindsNothing) {
    // A different seed and no external lines; the model below is built to match.
    test::TSimProcess sim({"--internal", "8", "--seed", "3", "--no-udp", "--no-pty", "--tcp-port", "0"});
    ASSERT_TRUE(sim.Ready()) << sim.Errors().toStdString();
    const sim::TExchangeModel model(sim::TExchangeSetup{.InternalLines = 8, .Seed = 3});
    const std::string supervisor = CodesToText(std::span(model.Block(0)).subspan(89, 4), 4);
    MainWindow m("[Set]\r\nInterval=2\r\nTimeOut=400\r\n[Communic]\r\nLocal=1\r\nIPPort=" +
                 std::to_string(sim.TcpPort()) + "\r\n");
    TDataForm::ClosingDelayMs = 10;
    // Queues the progress dialog and then its password answer, in the order a read shows them.
    const auto read = [&] {
        TModals::Watch<TDataForm>();
        TModals::Answer<TDataForm>([&](TDataForm& form) {
            form.UserList()->setCurrentIndex(1);
            form.PasswordEdit()->setText(QString::fromStdString(supervisor));
            form.Button(TButtonSlot::First)->click();
        });
    };
    read();
    m.Window->Import();
    ASSERT_EQ(m.Window->ConfigurationWindows().size(), 1);
    TKonfigurace* window = m.Window->ConfigurationWindows().front();
    // Opens the compare window; the comparison itself runs later in Compare.
    m.Window->CompareConfigurations();
    TFCompare& compare = *m.Window->CompareWindow();
    // Queued before Compare because comparing with the exchange performs a read with its own
    // password question.
    read();
    ASSERT_TRUE(compare.Compare({TFCompare::TSource::TKind::Window, window, {}},
                                {TFCompare::TSource::TKind::Exchange, nullptr, {}}));
    EXPECT_TRUE(compare.Differences().empty());
    EXPECT_EQ(m.Window->ConfigurationWindows().size(), 1) << "the exchange's image is no window";

    // A changed name is the one difference.
    WriteName(window->Image().Record(TTableId::InternalLines, 1).subspan(2, 14), "Reception");
    read();
    ASSERT_TRUE(compare.Compare({TFCompare::TSource::TKind::Window, window, {}},
                                {TFCompare::TSource::TKind::Exchange, nullptr, {}}));
    ASSERT_EQ(compare.Differences().size(), 1u);
}

TEST(MainWindow, ARefusedPasswordClosesTheNewWindow) {
    test::TSimProcess sim({"--internal", "8", "--no-udp", "--no-pty", "--tcp-port", "0"});
    ASSERT_TRUE(sim.Ready());
    MainWindow m("[Set]\r\nInterval=2\r\n[Communic]\r\nLocal=1\r\nIPPort=" + std::to_string(sim.TcpPort()) + "\r\n");
    TModals::Watch<TDataForm>();
    TModals::Answer<TDataForm>([](TDataForm& form) {
        ASSERT_TRUE(form.Style() & DialogStyle::Password);
        // The second click only happens if the dialog is still up after the first refusal.
        form.Button(TButtonSlot::First)->click(); // empty password, twice
        if (form.isVisible())
            form.Button(TButtonSlot::First)->click();
    });
    m.Window->Import();
    // The new window closes through deleteLater, so posted deletions are run before counting.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m.Window->ConfigurationWindows().isEmpty());
}

// Cancel halfway through From exchange: the window keeps what arrived but says it is
// incomplete, To exchange refuses it without sending a byte, and Save asks first.
TEST(MainWindow, ACancelledReadIsIncompleteAndNeverWritten) {
    // --delay 5 slows the simulator so the poll can catch block 15 mid-way; --log makes its
    // traffic readable through Errors().
    test::TSimProcess sim({"--internal", "16", "--delay", "5", "--log", "--no-udp", "--no-pty", "--tcp-port", "0"});
    ASSERT_TRUE(sim.Ready()) << sim.Errors().toStdString();
    MainWindow m("[Set]\r\nInterval=2\r\n[Communic]\r\nLocal=1\r\nIPPort=" + std::to_string(sim.TcpPort()) + "\r\n");
    TModals::Watch<TDataForm>([&m](TDataForm& form) {
        auto* poll = new QTimer(&form);
        QObject::connect(poll, &QTimer::timeout, &form, [&form, &m] {
            const QList<TKonfigurace*> windows = m.Window->ConfigurationWindows();
            // Cancels once block 15 has reached part 3 or later.
            if (!windows.isEmpty() && windows.front()->Image().Engine().CurrentBlock() == 15 &&
                windows.front()->Image().Engine().Part >= 3)
                form.Button(TButtonSlot::First)->click(); // Cancel, in the middle of the internal lines
        });
        poll->start(1);
    });
    m.Window->Import();
    ASSERT_EQ(m.Window->ConfigurationWindows().size(), 1);
    TKonfigurace* window = m.Window->ConfigurationWindows().front();
    ASSERT_TRUE(window->Image().Incomplete());
    const QString incomplete = m.LanguageText("Eng", 9701);
    EXPECT_TRUE(window->windowTitle().contains(incomplete)) << window->windowTitle().toStdString();
    EXPECT_EQ(window->IncompleteStatus()->text(), incomplete);
    EXPECT_EQ(window->AccessStatus()->text(), m.LanguageText("Eng", 9708));

    // To exchange is refused with its own message, and nothing is written.
    // What the simulator logged, once it has logged everything it will.
    const auto drainLog = [&sim] {
        QString log;
        // Stops only after three 30 ms waits in a row bring nothing new; any output resets the
        // count, so output, then three quiet waits, takes four waits.
        for (int quiet = 0; quiet < 3;) {
            QTest::qWait(30);
            const QString more = sim.Errors();
            log += more;
            quiet = more.isEmpty() ? quiet + 1 : 0;
        }
        return log;
    };
    // During a read the log must show no line starting "> 01".
    EXPECT_FALSE(drainLog().contains("> 01")) << "a read writes nothing";
    // Cleared so the refusal is the only message counted.
    TModals::Messages().clear();
    window->Image().AccessLevel = Access::Supervisor; // even with access
    m.Window->Export();
    ASSERT_EQ(TModals::Messages().size(), 1u);
    // Only the first 30 characters are compared, so text appended after the fixed message does not
    // matter.
    EXPECT_TRUE(TModals::Messages()[0].Text.startsWith(m.LanguageText("Eng", 9702).left(30)));
    EXPECT_FALSE(drainLog().contains("> ")) << "To exchange sent a request";

    // Save asks; No keeps everything as it was.
    TModals::Messages().clear();
    // Queues No for the Save question; the save then reports Cancelled.
    TModals::AnswerQuestion(QMessageBox::No);
    EXPECT_EQ(m.Window->SaveWindow(*window), TMainForm::TSaveOutcome::Cancelled);
    ASSERT_EQ(TModals::Messages().size(), 1u);
    EXPECT_TRUE(TModals::Messages()[0].Text.startsWith(m.LanguageText("Eng", 9703).left(30)));
}

// From exchange against a port where nothing listens: no window, and the reason in words in
// the dialog and on the status line, at once rather than after the time-outs.
TEST(MainWindow, AReadFromAnExchangeThatCannotBeReachedLeavesNoWindow) {
    // The long TimeOut makes the test show the refusal is reported at once rather than after
    // waiting.
    MainWindow m("[Set]\r\nInterval=2\r\nTimeOut=20000\r\n[Communic]\r\nLocal=1\r\nIPPort=" +
                 std::to_string(test::DeadTcpPort()) + "\r\n");
    QString firstLine;
    TModals::Watch<TDataForm>([&m, &firstLine](TDataForm& form) {
        auto* poll = new QTimer(&form);
        QObject::connect(poll, &QTimer::timeout, &form, [&form, &m, &firstLine] {
            const QList<TKonfigurace*> windows = m.Window->ConfigurationWindows();
            // Waits until the engine has failed, records the dialog's first line, then closes the
            // dialog with First.
            if (!windows.isEmpty() && windows.front()->Image().Engine().State == EngineState::Failed) {
                firstLine = QString::fromStdString(form.FirstLine());
                form.Button(TButtonSlot::First)->click();
            }
        });
        poll->start(1);
    });
    m.Window->Import();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m.Window->ConfigurationWindows().isEmpty());
    EXPECT_EQ(firstLine, m.LanguageText("Eng", 9720));
    // The status line must carry the socket's own error text.
    EXPECT_TRUE(m.Window->StatusPanel(3)->text().contains("Connection refused"))
        << m.Window->StatusPanel(3)->text().toStdString();
}

} // namespace
} // namespace zelvo
