// New, Open, Save, Save As, closing, printing and the access questions of the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrinter>
#include <QPushButton>
#include <QDir>
#include <QStandardPaths>

#include "widgets/ApplicationPrinter.h"
#include "app/TFFile.h"
#include "widgets/TFileDialogs.h"
#include "app/TMainForm.h"
#include "widgets/TQuestions.h"
#include "config/TData.h"
#include "config/TDataForm.h"
#include "file/ConfigFile.h"
#include "editors/TDForm.h"
#include "config/TKonfigurace.h"
#include "editors/internal/TFVL.h"
#include "io/IoSupport.h"
#include "support/TOldestFile.h"
#include "support/TTempDir.h"

namespace zelvo {
namespace {

const std::filesystem::path ProgramPath = std::filesystem::path(ZELVO_PROGRAM_DIR) / "zelvo";

// A main window whose questions, file dialogs and password dialogs are answered by the test.
struct Commands {
    explicit Commands(const std::string& settings = {}) {
        TQuestions::SetQuiet(true);
        TQuestions::Reset();
        TFileDialogs::SetQuiet(true);
        TFileDialogs::Reset();
        if (!settings.empty())
            test::WriteBytes(Dir / "zelvo.INI", settings);
        Window = std::make_unique<TMainForm>(ProgramPath, Dir / "zelvo.INI");
        Window->Activate();
        Window->SelectSite({"Brno", QString::fromStdString(Dir.Path().string()), {}, {}, "Novák", false});
        TDataForm::OnShown = [this](TDataForm& form) {
            if (!(form.Style() & DialogStyle::Password))
                return;
            ++PasswordDialogs;
            form.UserList()->setCurrentIndex(TypeSupervisor ? 1 : 0);
            form.PasswordEdit()->setText(Typed);
            form.Button(TButtonSlot::First)->click();
            if (form.isVisible()) // refused once: the same again
                form.Button(TButtonSlot::First)->click();
        };
    }
    ~Commands() {
        TDataForm::OnShown = nullptr;
        TFFile::QuietAnswer = -3;
        for (TKonfigurace* window : Window->ConfigurationWindows())
            window->CloseQuestion = nullptr;
        Window.reset();
        TQuestions::SetQuiet(false);
        TFileDialogs::SetQuiet(false);
    }
    QString Path(const std::string& name) const { return QString::fromStdString((Dir / name).string()); }
    TKonfigurace* Active() const { return Window->ActiveConfiguration(); }

    test::TTempDir Dir;
    std::unique_ptr<TMainForm> Window;
    QString Typed = "4629"; // the factory password of new configurations
    bool TypeSupervisor = false;
    int PasswordDialogs = 0;
};

TEST(DataCommands, NewWindowsAreNumberedAndAskForTheLevel) {
    Commands c;
    c.Window->NewConfiguration();
    c.Window->NewConfiguration();
    const auto windows = c.Window->ConfigurationWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_TRUE(windows[0]->Name().endsWith(" 1"));
    EXPECT_TRUE(windows[1]->Name().endsWith(" 2"));
    EXPECT_EQ(windows[1]->windowTitle(), "Brno : " + windows[1]->Name());
    EXPECT_EQ(windows[1]->StatusOrigin(), "---");
    EXPECT_EQ(windows[1]->Image().AccessLevel, Access::User);
    EXPECT_EQ(c.PasswordDialogs, 2);
    // Refused: the new window goes.
    c.Typed = "0000";
    c.Window->NewConfiguration();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(c.Window->ConfigurationWindows().size(), 2);
}

TEST(DataCommands, ReadingFromTheExchangeTakesTheNextNumber) {
    test::TSimProcess sim({"--internal", "8", "--user-password", "4629", "--no-udp", "--no-pty", "--tcp-port", "0"});
    ASSERT_TRUE(sim.Ready());
    Commands c("[Set]\r\nInterval=2\r\n[Communic]\r\nLocal=1\r\nIPPort=" + std::to_string(sim.TcpPort()) + "\r\n");
    c.Window->NewConfiguration();
    c.Window->Import();
    c.Window->NewConfiguration();
    QStringList names;
    for (TKonfigurace* window : c.Window->ConfigurationWindows())
        names.push_back(window->Name().right(1));
    EXPECT_EQ(names, (QStringList{"1", "2", "3"}));
}

TEST(DataCommands, SaveOnAnUntitledWindowAsksWhereThenWritesThere) {
    Commands c;
    c.Window->NewConfiguration();
    TKonfigurace* window = c.Active();
    TFileDialogs::QueueAnswer(c.Path("first.cfg"));
    EXPECT_EQ(c.Window->SaveWindow(*window), TMainForm::TSaveOutcome::Saved);
    ASSERT_EQ(TFileDialogs::Asked().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(c.Dir / "first.cfg"));
    EXPECT_EQ(window->windowTitle(), "Brno : first.cfg");
    // Later saves go to the same file without a dialog.
    window->Image().Table(TTableId::EmergencyNumbers)[0] = 7;
    EXPECT_EQ(c.Window->SaveWindow(*window), TMainForm::TSaveOutcome::Saved);
    EXPECT_EQ(TFileDialogs::Asked().size(), 1u);
    const auto bytes = test::ReadBytes(c.Dir / "first.cfg");
    const TFileInfo info = InspectFileBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_TRUE(info.ChecksumGood);
}

// Without a site, Open and Save start in the folder last used, kept in the settings, and at
// first in the user's documents, never in the program's own folder.
TEST(DataCommands, OpenAndSaveStartInTheFolderLastUsed) {
    Commands c;
    c.Window->ClearSite();
    c.Window->NewConfiguration();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    std::filesystem::create_directories(c.Dir / "customers");
    TFileDialogs::QueueAnswer(c.Path("customers/brno.cfg"));
    ASSERT_EQ(c.Window->SaveWindow(*c.Active()), TMainForm::TSaveOutcome::Saved);
    ASSERT_EQ(TFileDialogs::Asked().size(), 1u);
    EXPECT_EQ(TFileDialogs::Asked()[0].Folder, first + '/');
    EXPECT_NE(TFileDialogs::Asked()[0].Folder, QString::fromStdString(ProgramPath.parent_path().string()) + '/');

    // The file dialogs start there now, and the settings keep it for the next start.
    TFileDialogs::QueueAnswer({});
    c.Window->OpenOlderFile();
    ASSERT_EQ(TFileDialogs::Asked().size(), 2u);
    EXPECT_EQ(TFileDialogs::Asked().back().Folder, c.Path("customers") + '/');
    EXPECT_NE(test::ReadBytes(c.Dir / "zelvo.INI").find("LastFolder=" + (c.Dir / "customers").string()), std::string::npos);
}

TEST(DataCommands, AnUntitledNameIsNoFileEvenAfterALanguageChange) {
    Commands c;
    c.Window->NewConfiguration();
    TKonfigurace* window = c.Active();
    c.Window->SetLanguage("De"); // another untitled prefix from now on
    // Save still asks where to write, rather than writing to a file named as the window.
    EXPECT_EQ(c.Window->SaveWindow(*window), TMainForm::TSaveOutcome::Cancelled);
    EXPECT_EQ(TFileDialogs::Asked().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / window->Name().toStdString()));
}

TEST(DataCommands, SaveAsProposesTheSiteAndTheDate) {
    Commands c;
    c.Window->NewConfiguration();
    c.Window->SaveWindowAs(*c.Active()); // cancelled: nothing queued
    ASSERT_EQ(TFileDialogs::Asked().size(), 1u);
    const QString proposed = QFileInfo(TFileDialogs::Asked()[0].Proposed).fileName();
    EXPECT_TRUE(proposed.startsWith("Brno ")) << proposed.toStdString();
    EXPECT_TRUE(proposed.endsWith(".cfg"));
    EXPECT_FALSE(proposed.mid(5).contains('/'));
    EXPECT_FALSE(proposed.contains(':'));

    c.Window->ClearSite();
    c.Window->SaveWindowAs(*c.Active());
    EXPECT_TRUE(TFileDialogs::Asked()[1].Proposed.isEmpty());
}

TEST(DataCommands, OpenWithNoneOneAndSeveralFiles) {
    Commands c;
    c.Window->Open(); // an empty folder: nothing, and no message
    EXPECT_TRUE(c.Window->ConfigurationWindows().isEmpty());
    EXPECT_TRUE(TQuestions::Recorded().empty());

    TData data(TImageVariant::Full);
    data.Record(TTableId::InternalLines, 0)[2] = 'Z';
    test::WriteBytes(c.Dir / "one.CFG", std::string(reinterpret_cast<const char*>(BuildFileBytes(data).data()),
                                                    BuildFileBytes(data).size()));
    c.Window->Open(); // one file: opened at once
    ASSERT_EQ(c.Window->ConfigurationWindows().size(), 1);
    EXPECT_EQ(c.Active()->windowTitle(), "Brno : one.CFG");
    EXPECT_TRUE(c.Active()->HasFile());

    test::WriteBytes(c.Dir / "two.cfg", test::ReadBytes(c.Dir / "one.CFG"));
    TFFile::QuietAnswer = 1; // several: the list is shown, the second chosen
    c.Window->Open();
    ASSERT_EQ(c.Window->ConfigurationWindows().size(), 2);
    EXPECT_EQ(c.Active()->windowTitle(), "Brno : two.cfg");
    TFFile::QuietAnswer = -1; // Cancel
    c.Window->Open();
    EXPECT_EQ(c.Window->ConfigurationWindows().size(), 2);
    TFFile::QuietAnswer = -2; // another folder: the system's dialog
    TFileDialogs::QueueAnswer(c.Path("one.CFG"));
    c.Window->Open();
    EXPECT_EQ(c.Window->ConfigurationWindows().size(), 3);
}

TEST(DataCommands, ClosingTheProgramAsksForEachWindow) {
    Commands c;
    c.Window->NewConfiguration();
    c.Window->NewConfiguration();
    TQuestions::Reset();
    TQuestions::QueueAnswer(QMessageBox::Yes);
    TQuestions::QueueAnswer(QMessageBox::Yes);
    TFileDialogs::QueueAnswer(c.Path("a.cfg"));
    TFileDialogs::QueueAnswer(c.Path("b.cfg"));
    for (TKonfigurace* window : c.Window->ConfigurationWindows())
        window->CloseQuestion = [&c](TKonfigurace& w) {
            const QString text = QString::fromStdString(c.Window->Language().GetText(7510)) + '\n' + w.windowTitle();
            const bool yes = TQuestions::Ask(nullptr, "", text, QMessageBox::Yes | QMessageBox::No,
                                             QMessageBox::Question) == QMessageBox::Yes;
            return !yes || c.Window->SaveWindow(w) != TMainForm::TSaveOutcome::Failed;
        };
    c.Window->close();
    EXPECT_EQ(TQuestions::Recorded().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(c.Dir / "a.cfg"));
    EXPECT_TRUE(std::filesystem::exists(c.Dir / "b.cfg"));
}

TEST(DataCommands, AFailedSaveFromTheClosingQuestionKeepsTheWindow) {
    Commands c;
    c.Window->NewConfiguration();
    QPointer<TKonfigurace> window(c.Active());
    TQuestions::Reset();
    TQuestions::QueueAnswer(QMessageBox::Yes);
    TFileDialogs::QueueAnswer(c.Path("missing/folder/x.cfg"));
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window);
    EXPECT_TRUE(c.Window->ConfigurationWindows().contains(window.data()));
    // The failure was said: the closing question and the write error.
    EXPECT_EQ(TQuestions::Recorded().size(), 2u);
    // A cancelled Save As lets the window close, as No does.
    TQuestions::QueueAnswer(QMessageBox::Yes);
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST(DataCommands, ChangeUserCancelledLeavesTheUserLevel) {
    Commands c;
    c.Window->NewConfiguration();
    TKonfigurace* window = c.Active();
    c.TypeSupervisor = true;
    c.Typed = "4629";
    c.Window->ChangeUser();
    EXPECT_EQ(window->Image().AccessLevel, Access::Supervisor);
    c.Typed = "";
    c.Window->ChangeUser();
    EXPECT_EQ(window->Image().AccessLevel, Access::None);
    EXPECT_TRUE(c.Window->ConfigurationWindows().contains(window));
    EXPECT_FALSE(window->Page()->Editable() && window->Page()->SupervisorOnly);
}

TEST(DataCommands, ChangeUserKeepsTheEditsOfThePageShown) {
    Commands c;
    c.TypeSupervisor = true;
    c.Window->NewConfiguration();
    TKonfigurace* window = c.Active();
    window->Image().Table(TTableId::CapacityHeader)[2] = 2; // two internal lines
    window->ShowTopic(2);
    auto* page = qobject_cast<TFVL*>(window->Page());
    ASSERT_NE(page, nullptr);
    page->NameEdit(0)->setText("Recepce");
    c.Window->ChangeUser(); // the supervisor again; the page is loaded anew from the image
    EXPECT_EQ(qobject_cast<TFVL*>(window->Page())->NameEdit(0)->text().trimmed(), "Recepce");
}

TEST(DataCommands, FactoryValuesAskFirstAndKeepTheCounts) {
    Commands c;
    c.Window->NewConfiguration();
    TData& image = c.Active()->Image();
    image.Table(TTableId::CapacityHeader)[2] = 8;
    image.Table(TTableId::EmergencyNumbers)[0] = 3;
    TQuestions::QueueAnswer(QMessageBox::No);
    c.Window->FactoryValues();
    EXPECT_EQ(image.Table(TTableId::EmergencyNumbers)[0], 3);
    TQuestions::QueueAnswer(QMessageBox::Yes);
    c.Window->FactoryValues();
    EXPECT_EQ(image.Table(TTableId::EmergencyNumbers)[0], 1); // "150"
    EXPECT_EQ(image.InternalLineCount(), 8u);
}

TEST(DataCommands, PrintCurrentWindowPrintsThePage) {
    Commands c;
    c.Window->NewConfiguration();
    QPrinter& printer = ApplicationPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(c.Path("page.pdf"));
    c.Window->PrintActive();
    printer.setOutputFileName({});
    EXPECT_GT(std::filesystem::file_size(c.Dir / "page.pdf"), 500u);
}

TEST(DataCommands, TheOlderFileCommandConvertsAnOldestFile) {
    Commands c;
    test::WriteBytes(c.Dir / "old.dat", test::TOldestFile().Text());
    TFileDialogs::QueueAnswer(c.Path("old.dat"));
    c.Typed = "1357";
    c.TypeSupervisor = true;
    c.Window->OpenOlderFile();
    ASSERT_EQ(c.Window->ConfigurationWindows().size(), 1);
    EXPECT_EQ(c.Active()->windowTitle(), "Brno : old.dat");
    EXPECT_FALSE(c.Active()->HasFile()); // it is no file of the current format: Save asks
    EXPECT_EQ(c.Active()->Image().AccessLevel, Access::Supervisor);
}

} // namespace
} // namespace zelvo
