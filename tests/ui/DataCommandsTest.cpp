// New, Open, Save, Save As, closing, printing and the access questions of the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include "app/TFFile.h"
#include "app/TMainForm.h"
#include "config/TData.h"
#include "config/TDataForm.h"
#include "config/TKonfigurace.h"
#include "editors/TDForm.h"
#include "editors/internal/TFVL.h"
#include "file/ConfigFile.h"
#include "io/IoSupport.h"
#include "support/TOldestFile.h"
#include "support/TTempDir.h"
#include "widgets/ApplicationPrinter.h"
#include "widgets/TModals.h"
#include "widgets/TQuestions.h"

namespace zelvo {
namespace {

// Every main window is built with this program path; the Open and Save test checks that the first
// folder a file dialog offers is not this path's parent.
const std::filesystem::path ProgramPath = std::filesystem::path(ZELVO_PROGRAM_DIR) / "zelvo";

// A main window whose questions, file dialogs and password dialogs are answered by the test.
struct Commands {
    // An empty settings string writes no file, so the window starts with whatever it makes of a
    // settings path that does not exist; a non-empty one is written before the window is
    // constructed with that path.
    explicit Commands(const std::string& settings = {}) {
        // Reset comes first, so no queued answer or recorded request from an earlier test remains;
        // the tests count file requests and messages from zero.
        TModals::Reset();
        if (!settings.empty())
            test::WriteBytes(Dir / "zelvo.INI", settings);
        Window = std::make_unique<TMainForm>(ProgramPath, Dir / "zelvo.INI");
        Window->Activate();
        // The site fixes what the tests expect: titles start with "Brno : ", Save As proposes
        // names starting "Brno ", and Open finds the files written into Dir.
        TPBXDesc site;
        site.Name = "Brno";
        site.Folder = Dir.Path();
        site.File = Dir / "Brno.pbx";
        site.Technician = "Novák";
        Window->SelectSite(site);
    }
    // Each CloseQuestion is cleared before the main window goes, because a test's closing lambda
    // captures this object by reference and must not run while it is being destroyed.
    ~Commands() {
        for (TKonfigurace* window : Window->ConfigurationWindows())
            window->CloseQuestion = nullptr;
        Window.reset();
    }
    // The next password dialog gets Typed, at the level TypeSupervisor chooses, as they read
    // when it comes; refused once, the same again.
    void AnswerPassword() {
        TModals::Answer<TDataForm>([this](TDataForm& form) {
            // An ASSERT inside the lambda ends only the lambda, so a dialog that is not a password
            // dialog is left untouched and the test is marked failed.
            ASSERT_TRUE(form.Style() & DialogStyle::Password);
            ++PasswordDialogs;
            // Row 1 is taken for supervisor and row 0 for user, because TypeSupervisor is read
            // only when the dialog comes.
            form.UserList()->setCurrentIndex(TypeSupervisor ? 1 : 0);
            form.PasswordEdit()->setText(Typed);
            form.Button(TButtonSlot::First)->click();
            if (form.isVisible())
                form.Button(TButtonSlot::First)->click();
        });
    }
    // Gives a name under the temporary folder as a QString, the form in which file dialogs are
    // answered.
    QString Path(const std::string& name) const { return QString::fromStdString((Dir / name).string()); }
    TKonfigurace* Active() const { return Window->ActiveConfiguration(); }

    // Dir is declared before Window, so the window is destroyed first and the temporary folder
    // outlives every file the window may still touch.
    test::TTempDir Dir;
    std::unique_ptr<TMainForm> Window;
    QString Typed = "4629"; // the factory password of new configurations
    // Chooses the row of the user list, read when each password dialog appears.
    bool TypeSupervisor = false;
    // Counts every password dialog answered by AnswerPassword, including those later refused.
    int PasswordDialogs = 0;
};

TEST(DataCommands, NewWindowsAreNumberedAndAskForTheLevel) {
    Commands c;
    c.AnswerPassword();
    c.Window->NewConfiguration();
    c.AnswerPassword();
    c.Window->NewConfiguration();
    const auto windows = c.Window->ConfigurationWindows();
    ASSERT_EQ(windows.size(), 2);
    // Untitled windows take consecutive numbers at the end of their names, 1 and then 2.
    EXPECT_TRUE(windows[0]->Name().endsWith(" 1"));
    EXPECT_TRUE(windows[1]->Name().endsWith(" 2"));
    // An untitled window's title is the site name, " : ", and the window's own name.
    EXPECT_EQ(windows[1]->windowTitle(), "Brno : " + windows[1]->Name());
    EXPECT_EQ(windows[1]->StatusOrigin(), "---");
    // TypeSupervisor is false, so row 0 was chosen and the level is User.
    EXPECT_EQ(windows[1]->Image().AccessLevel, Access::User);
    EXPECT_EQ(c.PasswordDialogs, 2);
    // Refused: the new window goes.
    c.Typed = "0000";
    c.AnswerPassword();
    c.Window->NewConfiguration();
    // Deferred deletions are processed before counting, so a window scheduled for deletion no
    // longer appears in the list.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(c.Window->ConfigurationWindows().size(), 2);
}

TEST(DataCommands, ReadingFromTheExchangeTakesTheNextNumber) {
    // A simulated exchange with 8 internal lines and user password 4629, the same password
    // AnswerPassword types, reachable only over TCP.
    test::TSimProcess sim({"--internal", "8", "--user-password", "4629", "--no-udp", "--no-pty", "--tcp-port", "0"});
    ASSERT_TRUE(sim.Ready());
    // The settings point the communication at the simulator's port, so Import reads from it.
    Commands c("[Set]\r\nInterval=2\r\n[Communic]\r\nLocal=1\r\nIPPort=" + std::to_string(sim.TcpPort()) + "\r\n");
    c.AnswerPassword();
    c.Window->NewConfiguration();
    TModals::Watch<TDataForm>(); // the read, then its password
    c.AnswerPassword();
    c.Window->Import();
    c.AnswerPassword();
    c.Window->NewConfiguration();
    QStringList names;
    for (TKonfigurace* window : c.Window->ConfigurationWindows())
        names.push_back(window->Name().right(1));
    // The read took number 2, so the next new window is 3 rather than 2.
    EXPECT_EQ(names, (QStringList{"1", "2", "3"}));
}

TEST(DataCommands, SaveOnAnUntitledWindowAsksWhereThenWritesThere) {
    Commands c;
    c.AnswerPassword();
    c.Window->NewConfiguration();
    TKonfigurace* window = c.Active();
    TModals::AnswerFile(c.Path("first.cfg"));
    EXPECT_EQ(c.Window->SaveWindow(*window), TMainForm::TSaveOutcome::Saved);
    ASSERT_EQ(TModals::FileRequests().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(c.Dir / "first.cfg"));
    EXPECT_EQ(window->windowTitle(), "Brno : first.cfg");
    // Later saves go to the same file without a dialog.
    window->Image().Table(TTableId::EmergencyNumbers)[0] = 7;
    EXPECT_EQ(c.Window->SaveWindow(*window), TMainForm::TSaveOutcome::Saved);
    // Still one request: the second save went straight to first.cfg.
    EXPECT_EQ(TModals::FileRequests().size(), 1u);
    const auto bytes = test::ReadBytes(c.Dir / "first.cfg");
    // The saved bytes are inspected as raw unsigned bytes, the form InspectFileBytes takes.
    const TFileInfo info =
        InspectFileBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_TRUE(info.ChecksumGood);
}

// Without a site, Open and Save start in the folder last used, kept in the settings, and at
// first in the user's documents, never in the program's own folder.
TEST(DataCommands, OpenAndSaveStartInTheFolderLastUsed) {
    Commands c;
    // Without a site there is no site folder, so the first folder must come from the settings or
    // the default.
    c.Window->ClearSite();
    c.AnswerPassword();
    c.Window->NewConfiguration();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected start is the documents folder when it exists as a directory, and otherwise the
    // home folder.
    const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    std::filesystem::create_directories(c.Dir / "customers");
    TModals::AnswerFile(c.Path("customers/brno.cfg"));
    ASSERT_EQ(c.Window->SaveWindow(*c.Active()), TMainForm::TSaveOutcome::Saved);
    ASSERT_EQ(TModals::FileRequests().size(), 1u);
    // File requests report folders with a trailing slash, so one is added before comparing.
    EXPECT_EQ(TModals::FileRequests()[0].Folder, first + '/');
    EXPECT_NE(TModals::FileRequests()[0].Folder, QString::fromStdString(ProgramPath.parent_path().string()) + '/');

    // The file dialogs start there now, and the settings keep it for the next start.
    TModals::AnswerFile({});
    c.Window->OpenOlderFile();
    ASSERT_EQ(TModals::FileRequests().size(), 2u);
    EXPECT_EQ(TModals::FileRequests().back().Folder, c.Path("customers") + '/');
    // The settings file is searched for the folder as a LastFolder= entry.
    EXPECT_NE(test::ReadBytes(c.Dir / "zelvo.INI").find("LastFolder=" + (c.Dir / "customers").string()),
              std::string::npos);
}

TEST(DataCommands, AnUntitledNameIsNoFileEvenAfterALanguageChange) {
    Commands c;
    c.AnswerPassword();
    c.Window->NewConfiguration();
    TKonfigurace* window = c.Active();
    // After the language changes, the window's name no longer has the current untitled prefix; the
    // test checks that Save still treats the window as untitled.
    c.Window->SetLanguage("De"); // another untitled prefix from now on
    // Save still asks where to write, rather than writing to a file named as the window.
    TModals::AnswerFile({});
    // Cancelled because the file dialog was answered with an empty path.
    EXPECT_EQ(c.Window->SaveWindow(*window), TMainForm::TSaveOutcome::Cancelled);
    EXPECT_EQ(TModals::FileRequests().size(), 1u);
    // No file named like the window may appear in the working directory.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / window->Name().toStdString()));
}

TEST(DataCommands, SaveAsProposesTheSiteAndTheDate) {
    Commands c;
    c.AnswerPassword();
    c.Window->NewConfiguration();
    TModals::AnswerFile({}); // cancelled
    c.Window->SaveWindowAs(*c.Active());
    ASSERT_EQ(TModals::FileRequests().size(), 1u);
    // Only the file name of the proposal is checked, not its folder.
    const QString proposed = QFileInfo(TModals::FileRequests()[0].Proposed).fileName();
    EXPECT_TRUE(proposed.startsWith("Brno ")) << proposed.toStdString();
    EXPECT_TRUE(proposed.endsWith(".cfg"));
    // The part after "Brno ", which holds the date, must add no folder separator or colon, so the
    // proposal stays one valid file name.
    EXPECT_FALSE(proposed.mid(5).contains('/'));
    EXPECT_FALSE(proposed.contains(':'));

    c.Window->ClearSite();
    TModals::AnswerFile({});
    c.Window->SaveWindowAs(*c.Active());
    // Without a site, nothing is proposed.
    EXPECT_TRUE(TModals::FileRequests()[1].Proposed.isEmpty());
}

TEST(DataCommands, OpenWithNoneOneAndSeveralFiles) {
    Commands c;
    // Dir holds no configuration yet, so Open neither opens a window nor shows a message.
    c.Window->Open(); // an empty folder: nothing, and no message
    EXPECT_TRUE(c.Window->ConfigurationWindows().isEmpty());
    EXPECT_TRUE(TModals::Messages().empty());

    TData data(TImageVariant::Full);
    data.Record(TTableId::InternalLines, 0)[2] = 'Z';
    // The upper-case extension shows that Open still finds a file named .CFG; BuildFileBytes is
    // called twice, once for the data and once for the size.
    test::WriteBytes(c.Dir / "one.CFG", std::string(reinterpret_cast<const char*>(BuildFileBytes(data).data()),
                                                    BuildFileBytes(data).size()));
    c.AnswerPassword();
    c.Window->Open(); // one file: opened at once
    ASSERT_EQ(c.Window->ConfigurationWindows().size(), 1);
    EXPECT_EQ(c.Active()->windowTitle(), "Brno : one.CFG");
    // A file opened this way counts as having a file, so Save will not ask where.
    EXPECT_TRUE(c.Active()->HasFile());

    test::WriteBytes(c.Dir / "two.cfg", test::ReadBytes(c.Dir / "one.CFG"));
    // Row 1 gives two.cfg, so the list puts one.CFG before two.cfg.
    TModals::Answer<TFFile>([](TFFile& list) { // several: the list is shown, the second chosen
        list.List()->setCurrentRow(1);
        list.accept();
    });
    c.AnswerPassword();
    c.Window->Open();
    ASSERT_EQ(c.Window->ConfigurationWindows().size(), 2);
    EXPECT_EQ(c.Active()->windowTitle(), "Brno : two.cfg");
    // Rejecting the list opens nothing.
    TModals::Answer<TFFile>([](TFFile& list) { list.reject(); });
    c.Window->Open();
    EXPECT_EQ(c.Window->ConfigurationWindows().size(), 2);
    // Another folder: the system's dialog.
    TModals::Answer<TFFile>([](TFFile& list) { list.OtherFolderButton()->click(); });
    TModals::AnswerFile(c.Path("one.CFG"));
    c.AnswerPassword();
    c.Window->Open();
    EXPECT_EQ(c.Window->ConfigurationWindows().size(), 3);
}

TEST(DataCommands, ClosingTheProgramAsksForEachWindow) {
    Commands c;
    c.AnswerPassword();
    c.Window->NewConfiguration();
    c.AnswerPassword();
    c.Window->NewConfiguration();
    // The answers are queued in the order they are used: for each window, first its question and
    // then its save dialog.
    TModals::AnswerQuestion(QMessageBox::Yes);
    TModals::AnswerFile(c.Path("a.cfg"));
    TModals::AnswerQuestion(QMessageBox::Yes);
    TModals::AnswerFile(c.Path("b.cfg"));
    for (TKonfigurace* window : c.Window->ConfigurationWindows())
        window->CloseQuestion = [&c](TKonfigurace& w) {
            const QString text = QString::fromStdString(c.Window->Language().GetText(7510)) + '\n' + w.windowTitle();
            const bool yes = TQuestions::Ask(nullptr, "", text, QMessageBox::Yes | QMessageBox::No,
                                             QMessageBox::Question) == QMessageBox::Yes;
            return !yes || c.Window->SaveWindow(w) != TMainForm::TSaveOutcome::Failed;
        };
    c.Window->close();
    // The two messages are the two closing questions; neither save reported an error.
    EXPECT_EQ(TModals::Messages().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(c.Dir / "a.cfg"));
    EXPECT_TRUE(std::filesystem::exists(c.Dir / "b.cfg"));
}

TEST(DataCommands, AFailedSaveFromTheClosingQuestionKeepsTheWindow) {
    Commands c;
    c.AnswerPassword();
    c.Window->NewConfiguration();
    // QPointer becomes null once the window is deleted, so the test can see both whether it
    // survived and whether it went.
    QPointer<TKonfigurace> window(c.Active());
    TModals::AnswerQuestion(QMessageBox::Yes);
    // The folder does not exist, so writing there fails.
    TModals::AnswerFile(c.Path("missing/folder/x.cfg"));
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window stays after the failed save; deferred deletions were processed first, so a
    // scheduled deletion would already show.
    ASSERT_TRUE(window);
    EXPECT_TRUE(c.Window->ConfigurationWindows().contains(window.data()));
    // The failure was said: the closing question and the write error.
    EXPECT_EQ(TModals::Messages().size(), 2u);
    // A cancelled Save As lets the window close, as No does.
    TModals::AnswerQuestion(QMessageBox::Yes);
    TModals::AnswerFile({});
    // This time the save dialog is cancelled, which closes the window just as No would.
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST(DataCommands, ChangeUserCancelledLeavesTheUserLevel) {
    Commands c;
    c.AnswerPassword();
    c.Window->NewConfiguration();
    TKonfigurace* window = c.Active();
    c.TypeSupervisor = true;
    c.Typed = "4629";
    // The supervisor row with 4629 is accepted, and every open window's level becomes Supervisor.
    c.AnswerPassword();
    c.Window->ChangeUser();
    EXPECT_EQ(window->Image().AccessLevel, Access::Supervisor);
    // An empty password is refused twice, which leaves the level at None but keeps the window.
    c.Typed = "";
    c.AnswerPassword();
    c.Window->ChangeUser();
    EXPECT_EQ(window->Image().AccessLevel, Access::None);
    EXPECT_TRUE(c.Window->ConfigurationWindows().contains(window));
    // At level None, the page shown must not be an editable page reserved for supervisors.
    EXPECT_FALSE(window->Page()->Editable() && window->Page()->SupervisorOnly);
}

TEST(DataCommands, ChangeUserKeepsTheEditsOfThePageShown) {
    Commands c;
    c.TypeSupervisor = true;
    c.AnswerPassword();
    c.Window->NewConfiguration();
    TKonfigurace* window = c.Active();
    // Byte 2 of the capacity header holds the internal line count; two lines give the page two
    // name edits.
    window->Image().Table(TTableId::CapacityHeader)[2] = 2; // two internal lines
    window->ShowTopic(2);
    auto* page = qobject_cast<TFVL*>(window->Page());
    ASSERT_NE(page, nullptr);
    // The text is typed into the edit but not stored yet; changing the user must carry it into the
    // image before the page is reloaded.
    page->NameEdit(0)->setText("Recepce");
    c.AnswerPassword();
    c.Window->ChangeUser(); // the supervisor again; the page is loaded anew from the image
    // The text is trimmed, so padding in the stored name does not affect the comparison.
    EXPECT_EQ(qobject_cast<TFVL*>(window->Page())->NameEdit(0)->text().trimmed(), "Recepce");
}

TEST(DataCommands, FactoryValuesAskFirstAndKeepTheCounts) {
    Commands c;
    c.AnswerPassword();
    c.Window->NewConfiguration();
    TData& image = c.Active()->Image();
    image.Table(TTableId::CapacityHeader)[2] = 8;
    image.Table(TTableId::EmergencyNumbers)[0] = 3;
    // No leaves the table as it was.
    TModals::AnswerQuestion(QMessageBox::No);
    c.Window->FactoryValues();
    EXPECT_EQ(image.Table(TTableId::EmergencyNumbers)[0], 3);
    TModals::AnswerQuestion(QMessageBox::Yes);
    c.Window->FactoryValues();
    // Yes restores the factory tables, but the internal line count stays 8.
    EXPECT_EQ(image.Table(TTableId::EmergencyNumbers)[0], 1); // "150"
    EXPECT_EQ(image.InternalLineCount(), 8u);
}

TEST(DataCommands, PrintCurrentWindowPrintsThePage) {
    Commands c;
    c.AnswerPassword();
    c.Window->NewConfiguration();
    QPrinter& printer = ApplicationPrinter();
    // Printing goes to a PDF file, so no printer device is needed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(c.Path("page.pdf"));
    c.Window->PrintActive();
    // The file name is cleared, so later tests do not print into this test's folder.
    printer.setOutputFileName({});
    // A file over 500 bytes is taken as a printed page, not an empty document.
    EXPECT_GT(std::filesystem::file_size(c.Dir / "page.pdf"), 500u);
}

TEST(DataCommands, TheOlderFileCommandConvertsAnOldestFile) {
    Commands c;
    test::WriteBytes(c.Dir / "old.dat", test::TOldestFile().Text());
    TModals::AnswerFile(c.Path("old.dat"));
    // The old file is opened at supervisor level with password 1357.
    c.Typed = "1357";
    c.TypeSupervisor = true;
    c.AnswerPassword();
    c.Window->OpenOlderFile();
    ASSERT_EQ(c.Window->ConfigurationWindows().size(), 1);
    EXPECT_EQ(c.Active()->windowTitle(), "Brno : old.dat");
    // After conversion there is no current-format file, so the title keeps old.dat.
    EXPECT_FALSE(c.Active()->HasFile()); // it is no file of the current format: Save asks
    EXPECT_EQ(c.Active()->Image().AccessLevel, Access::Supervisor);
}

} // namespace
} // namespace zelvo
