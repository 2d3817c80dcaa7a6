// The service commands of the main window against zelvo-sim: resets with their question,
// password and dialog, the time dialog, the software upload and its follow-up questions, the
// ISDN module upload and trace, and a held modem connection lost by a reset.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <fstream>

#include "app/TMainForm.h"
#include "app/TStatusClock.h"
#include "config/TData.h"
#include "config/TDataForm.h"
#include "config/TKonfigurace.h"
#include "io/IoSupport.h"
#include "link/TFReset.h"
#include "link/TFSetISDN.h"
#include "link/TLinkDriver.h"
#include "link/TTimeForm.h"
#include "support/SoftwareFiles.h"
#include "support/TTempDir.h"
#include "widgets/TModals.h"
#include "widgets/TRadioGroup.h"

namespace zelvo {
namespace {

// The main window is built from the program's own directory.
const std::filesystem::path ProgramPath = std::filesystem::path(ZELVO_PROGRAM_DIR) / "zelvo";

// Fixture with zelvo-sim on TCP only, plus the options a test adds, and a main window configured
// to reach it.
struct Service {
    explicit Service(QStringList simOptions) : Sim(Options(std::move(simOptions))) {
        TModals::Reset();
        // The INI file points the window at the port the simulator reports, since the simulator is
        // started with --tcp-port 0.
        test::WriteBytes(Dir / "zelvo.INI", "[Set]\r\nInterval=2\r\nTimeOut=400\r\n[Communic]\r\nLocal=1\r\nIPPort=" +
                                                std::to_string(Sim.TcpPort()) + "\r\n");
        Window = std::make_unique<TMainForm>(ProgramPath, Dir / "zelvo.INI");
        Window->Activate();
        // Shortens the transfer dialog's closing delay; the destructor restores 2000.
        TDataForm::ClosingDelayMs = 10;
    }
    ~Service() {
        TDataForm::ClosingDelayMs = 2000;
        // Clears each configuration window's close question, so destroying the main window asks
        // nothing.
        for (TKonfigurace* window : Window->ConfigurationWindows())
            window->CloseQuestion = nullptr;
        Window.reset();
    }
    static QStringList Options(QStringList extra) {
        // The supervisor password 1234 matches the default typed by AnswerPassword.
        extra += {"--supervisor-password", "1234", "--no-udp", "--no-pty", "--tcp-port", "0", "--log"};
        return extra;
    }
    void AnswerPassword(const QString& typed = "1234") {
        // Index 1 of the user list is the supervisor. A dialog still shown after the first press
        // gets a second press, so a refused password answers once more.
        TModals::Answer<TDataForm>([typed](TDataForm& form) {
            ASSERT_TRUE(form.Style() & DialogStyle::Password);
            form.UserList()->setCurrentIndex(1); // the supervisor
            form.PasswordEdit()->setText(typed);
            form.Button(TButtonSlot::First)->click();
            if (form.isVisible()) // refused once: the same again
                form.Button(TButtonSlot::First)->click();
        });
    }
    // The next transfer dialog runs until its first line reads the text, then the person
    // presses its first button.
    void PressFirstOnceItReads(int textId) {
        // The text is looked up before the dialog opens, so it matches the first line in the
        // window's language.
        const std::string expected = Window->Language().GetText(textId);
        TModals::Watch<TDataForm>([expected](TDataForm& form) {
            // The timer belongs to the form and dies with it. It checks every 5, so the press
            // comes soon after the line changes.
            auto* timer = new QTimer(&form);
            QObject::connect(timer, &QTimer::timeout, &form, [&form, expected] {
                if (form.FirstLine() == expected)
                    form.Button(TButtonSlot::First)->click();
            });
            timer->start(5);
        });
    }
    // The requests the simulator logged, as their hex dumps.
    bool Sent(const QString& dump) { return (Log += Sim.Errors()).contains("tcp > " + dump); }

    test::TSimProcess Sim;
    test::TTempDir Dir;
    std::unique_ptr<TMainForm> Window;
    QString Log;
};

using test::ReadFileBytes;
using test::WriteSoftwareFile;

TEST(ServiceCommands, ResetAsksFirstThenTheSupervisorAndLosesAHeldModem) {
    Service s({});
    ASSERT_TRUE(s.Sim.Ready());
    // No to the question: nothing is opened or sent.
    TModals::AnswerQuestion(QMessageBox::No);
    s.Window->FileResetClick();
    EXPECT_FALSE(s.Sent("0B 00"));

    // A held modem connection, set by hand, stays while the password is refused.
    ASSERT_TRUE(s.Window->Link().OpenLink());
    s.Window->SetHoldFlags(1);
    TModals::AnswerQuestion(QMessageBox::Yes);
    TModals::Watch<TDataForm>(); // identification
    // The wrong password fails both presses, so the reset is dropped and the hold of 1 survives.
    s.AnswerPassword("9999");
    s.Window->FileResetClick();
    EXPECT_FALSE(s.Sent("0B 00"));
    EXPECT_EQ(s.Window->Holds(), 1);

    TModals::AnswerQuestion(QMessageBox::Yes);
    TModals::Watch<TDataForm>();
    s.AnswerPassword();
    TModals::Watch<TDataForm>(); // the reset
    s.Window->FileResetClick();
    // With the right password the plain reset goes out, and the test checks it ends the hold.
    EXPECT_TRUE(s.Sent("0B 00 (2 bytes)"));
    EXPECT_EQ(s.Window->Holds(), 0) << "a reset loses the modem connection";
    EXPECT_TRUE(TModals::Pending().isEmpty());
}

TEST(ServiceCommands, BootFromFlashOffersTheResetKinds) {
    Service s({});
    ASSERT_TRUE(s.Sim.Ready());
    ASSERT_TRUE(s.Window->Link().OpenLink());
    s.Window->SetHoldFlags(1);
    TModals::Watch<TDataForm>(); // identification
    // Kind 0 is preselected and the date field stays disabled until the timed kind 2 is chosen.
    TModals::Answer<TFReset>([](TFReset& dialog) {
        EXPECT_EQ(dialog.Kinds()->ItemIndex(), 0);
        EXPECT_FALSE(dialog.DateField()->isEnabled());
        dialog.Kinds()->SetItemIndex(2); // timed
        EXPECT_TRUE(dialog.DateField()->isEnabled());
        dialog.DateField()->setDate(QDate(2031, 3, 7));
        dialog.TimeField()->setTime(QTime(14, 5));
        dialog.ConfirmButton()->click();
    });
    TModals::Watch<TDataForm>(); // the reset
    s.Window->BootFLASHClick();
    // The request carries the date and time entered in the dialog, and this timed boot keeps the
    // hold.
    EXPECT_TRUE(s.Sent("0B 01 07 03 20 31 14 05"));
    EXPECT_EQ(s.Window->Holds(), 1) << "a timed boot keeps the connection";

    TModals::Watch<TDataForm>();
    // Cancel in the reset dialog means no boot request is sent.
    TModals::Answer<TFReset>([](TFReset& dialog) { dialog.CancelButton()->click(); });
    s.Window->BootFLASHClick();
    EXPECT_FALSE(s.Sent("0B 01 (2 bytes)"));
}

TEST(ServiceCommands, UploadToRunningSoftwareThenThroughTheBootLoader) {
    test::TTempDir files;
    const std::vector<std::uint8_t> image = WriteSoftwareFile(files / "soft.bin", 2048);
    Service s({"--save-software", QString::fromStdString((files / "saved.bin").string())});
    ASSERT_TRUE(s.Sim.Ready());
    const QString file = QString::fromStdString((files / "soft.bin").string());

    TModals::Watch<TDataForm>(); // identification
    s.AnswerPassword();
    TModals::AnswerFile(file);
    // First pass: the running software stops the upload, and answering Yes to 7318 resets into the
    // boot loader, so no file is saved.
    s.PressFirstOnceItReads(7401);             // the upload, stopped by the running software
    TModals::AnswerQuestion(QMessageBox::Yes); // 7318: into the boot loader
    TModals::Watch<TDataForm>();               // that reset
    s.Window->SpeedButtonUploadClick(false);
    EXPECT_TRUE(s.Sent("0B 02 (2 bytes)"));
    EXPECT_FALSE(std::filesystem::exists(files / "saved.bin"));
    ASSERT_FALSE(TModals::Messages().empty());
    EXPECT_EQ(TModals::Messages().back().Text, QString::fromStdString(s.Window->Language().GetText(7318)));
    // The file dialog started in the folder of the site, or the one the person used last.
    EXPECT_FALSE(TModals::FileRequests().empty());

    TModals::Watch<TDataForm>();
    s.AnswerPassword();
    TModals::AnswerFile(file);
    TModals::Watch<TDataForm>();                                                                   // the upload
    // Second pass: the upload goes through, and the third button declines the reset offered after
    // it, leaving the saved image equal to the source.
    TModals::Answer<TDataForm>([](TDataForm& form) { form.Button(TButtonSlot::Third)->click(); }); // No reset now
    s.Window->SpeedButtonUploadClick(false);
    std::vector<std::uint8_t> saved = ReadFileBytes(files / "saved.bin");
    EXPECT_EQ(saved, image);
    EXPECT_TRUE(TModals::Pending().isEmpty());
}

TEST(ServiceCommands, TimeDialogShowsTheExchangeClockAndSynchronises) {
    Service s({"--clock", "2020-01-01 10:00:00"});
    ASSERT_TRUE(s.Sim.Ready());
    // The status line's clock shows the exchange's time while the link is held.
    ASSERT_TRUE(s.Window->Link().OpenLink());
    s.Window->SetHoldFlags(1);
    auto* clock = s.Window->findChild<TStatusClock*>();
    ASSERT_NE(clock, nullptr);
    // Polls for up to 500 waits of 10 until the clock shows a time.
    for (int i = 0; i < 500 && clock->ClockText().isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(clock->ClockText().startsWith("10:00")) << clock->ClockText().toStdString();
    // Releases the hold and closes the link, so the time command opens its own link.
    s.Window->SetHoldFlags(0);
    s.Window->Link().CloseLink();

    TModals::Watch<TDataForm>(); // the clock read
    TModals::Answer<TTimeForm>([](TTimeForm& dialog) {
        EXPECT_EQ(dialog.ExchangeTime().Year, 2020);
        const QString before = dialog.ExchangeTimeText();
        dialog.Tick();
        EXPECT_NE(dialog.ExchangeTimeText(), before) << "the exchange's clock runs on";
        EXPECT_EQ(dialog.ComputerTimeText().left(5), QTime::currentTime().toString("HH:mm"));
        dialog.SynchroniseButton()->click();
    });
    TModals::Watch<TDataForm>(); // the clock set
    s.Window->FileSynchroClick();
    // The clock-set request starts with 0A.
    EXPECT_TRUE(s.Sent("0A "));
    EXPECT_TRUE(TModals::Pending().isEmpty());
}

TEST(ServiceCommands, IsdnUploadToChosenModulesAndATrace) {
    test::TTempDir files;
    std::ofstream(files / "isdn.bin", std::ios::binary) << std::string(300, 'i');
    // The simulator gets six ISDN modules and eight internal lines.
    Service s({"--isdn", "6", "--internal", "8"});
    ASSERT_TRUE(s.Sim.Ready());
    TModals::Watch<TDataForm>(); // the read, then its password
    s.AnswerPassword();
    s.Window->Import();
    ASSERT_NE(s.Window->ActiveConfiguration(), nullptr);
    TData& image = s.Window->ActiveConfiguration()->Image();
    image.Table(TTableId::GlobalSettings)[8] = 1;

    TModals::AnswerFile(QString::fromStdString((files / "isdn.bin").string()));
    TModals::Answer<TFSetISDN>([](TFSetISDN& dialog) {
        EXPECT_TRUE(dialog.Box(3)->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.Box(4)->isVisibleTo(&dialog));
        // Box 2 is unchecked before OK, so the upload goes only to the boxes still checked.
        dialog.Box(2)->setChecked(false);
        dialog.OkButton()->click();
    });
    s.AnswerPassword();
    TModals::Watch<TDataForm>(); // the upload
    const std::uint8_t level = image.AccessLevel;
    s.Window->FileUploadISDNClick();
    EXPECT_TRUE(s.Sent("07 05 09"));
    EXPECT_TRUE(s.Sent("07 05 08"));
    // The password asked for the upload leaves the image's access level as it was.
    EXPECT_EQ(image.AccessLevel, level);

    TModals::Answer<TDataForm>([](TDataForm& form) {
        ASSERT_TRUE(form.Style() & DialogStyle::ModuleChoice);
        form.Button(TButtonSlot::First)->click();
    });
    TModals::Watch<TDataForm>(); // the trace
    const QString work = QDir::currentPath();
    // The trace is written to the working directory, so the directory is moved to the temporary
    // one and restored afterwards.
    QDir::setCurrent(QString::fromStdString(files.Path().string()));
    s.Window->FileTraceClick();
    QDir::setCurrent(work);
    EXPECT_TRUE(std::filesystem::exists(files / "Trace_i1.000"));
    EXPECT_FALSE(std::filesystem::exists(files / "Trace.tmp"));
}

TEST(ServiceCommands, HexConversionReportsItsOutcome) {
    test::TTempDir files;
    // The data record's checksum F7 matches its bytes, while bad.hex ends the same record with FF,
    // so its conversion must fail.
    std::ofstream(files / "sw.h01") << ":03000000010203F7\r\n:00000001FF\r\n";
    std::ofstream(files / "bad.hex") << ":03000000010203FF\r\n:00000001FF\r\n";
    TModals::Reset();
    TMainForm window(ProgramPath, files / "zelvo.INI");
    window.Activate();
    const auto text = [&](int id) { return QString::fromStdString(window.Language().GetText(id)); };
    TModals::AnswerFile(QString::fromStdString((files / "sw.h01").string()));
    window.FileHexClick();
    ASSERT_FALSE(TModals::Messages().empty());
    EXPECT_EQ(TModals::Messages().back().Text, text(7315));
    EXPECT_EQ(std::filesystem::file_size(files / "sw.bin"), 3u + 65536 + 4);

    TModals::AnswerFile(QString::fromStdString((files / "bad.hex").string()));
    window.FileHexClick();
    EXPECT_TRUE(TModals::Messages().back().Text.startsWith(text(2041)));
    EXPECT_EQ(TModals::Messages().back().Icon, QMessageBox::Critical);
    // A failed conversion leaves no output file and reports with a critical icon.
    EXPECT_FALSE(std::filesystem::exists(files / "bad.bin"));
}

} // namespace
} // namespace zelvo
