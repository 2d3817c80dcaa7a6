// Technicians log on and are created; the password pages of the configuration.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "TUiTestHost.h"
#include "app/TFLogUsr.h"
#include "app/TFLogos.h"
#include "app/TSettings.h"
#include "config/Symbols.h"
#include "config/TData.h"
#include "editors/system/TFGLSuperVisor.h"
#include "support/TTempDir.h"
#include "widgets/TModals.h"

namespace zelvo {
namespace {

// Writes the given INI text, if any, into a temporary directory. Settings() builds a new TSettings
// on that file at each call, so a later call reads back what was saved.
struct Technicians {
    explicit Technicians(const std::string& file = {}) {
        if (!file.empty())
            test::WriteBytes(Dir / "zelvo.INI", file);
    }
    TSettings Settings() const { return TSettings(TSettingsLocation{Dir / "zelvo.INI", {}, false, false}, Dir.Path()); }
    test::TTempDir Dir;
    test::TUiTestHost Host;
};

TEST(Technicians, OkOnlyForTheRightPasswordOfTheChosenTechnician) {
    // "abc" is kept as 616263, "xy" as 7879.
    Technicians t("[Technik]\r\nNov\xe1k=616263\r\nSvoboda=7879\r\n"); // Windows-1250, as Windows writes it
    TSettings settings = t.Settings();
    // The logon lists the Technik entries in file order and preselects the first one.
    TFLogos logon(nullptr, t.Host.Nls, settings);
    ASSERT_EQ(logon.Technicians()->count(), 2);
    EXPECT_EQ(logon.Technicians()->currentText(), QString::fromUtf8("Novák"));
    // OK is enabled only while the typed password matches the selected technician's stored value;
    // picking another technician checks it again.
    EXPECT_FALSE(logon.OkButton()->isEnabled());
    logon.PasswordEdit()->setText("abc");
    EXPECT_TRUE(logon.OkButton()->isEnabled());
    logon.Technicians()->setCurrentIndex(1);
    EXPECT_FALSE(logon.OkButton()->isEnabled());
    logon.PasswordEdit()->setText("xy");
    EXPECT_TRUE(logon.OkButton()->isEnabled());
    EXPECT_EQ(logon.Technician(), "Svoboda");
}

TEST(Technicians, ANewTechnicianReplacesAnExistingOneAndTheListNeverShrinks) {
    Technicians t("[Technik]\r\nNov\xe1k=616263\r\nSvoboda=7879\r\n"); // Windows-1250, as Windows writes it
    {
        TSettings settings = t.Settings();
        TFLogos logon(nullptr, t.Host.Nls, settings);
        // Queues the answer for the next TFLogUsr window, which the New button opens. If that
        // window never came, main's listener would fail the test.
        TModals::Answer<TFLogUsr>([](TFLogUsr& dialog) {
            // The name is trimmed to "Svoboda", so the new entry replaces Svoboda's password
            // instead of adding a third technician.
            dialog.NameEdit()->setText("  Svoboda ");
            dialog.PasswordEdit()->setText("new");
            dialog.ConfirmationEdit()->setText("new");
            dialog.OkButton()->click();
        });
        logon.NewButton()->click();
        EXPECT_EQ(logon.Technicians()->count(), 2);
        EXPECT_EQ(logon.Technicians()->currentText(), "Svoboda");
        EXPECT_TRUE(logon.OkButton()->isEnabled()); // the new password was typed in for the new technician
        // A name not yet in the list is appended as a third entry.
        logon.AddTechnician("Dvořák", "p");
    }
    // Reading the file back shows Novák's value unchanged, Svoboda's replaced, and Dvořák last
    // with the name kept whole.
    const TSettings reread = t.Settings();
    const auto technicians = reread.LoadTechnicians();
    ASSERT_EQ(technicians.size(), 3u);
    EXPECT_EQ(technicians[0].second, "616263");
    EXPECT_EQ(technicians[1].second, "6E6577");
    EXPECT_EQ(technicians[2].first, "Dvořák");
}

TEST(Technicians, NamesThatWouldReadBackAsAnotherAreRefused) {
    test::TUiTestHost host;
    TFLogUsr dialog(nullptr, host.Nls);
    dialog.PasswordEdit()->setText("pw");
    dialog.ConfirmationEdit()->setText("pw");
    struct Case {
        const char* name;
        bool usable;
    };
    for (const Case c :
         {Case{"Jan", true}, {"a=b", false}, {";Jan", false}, {"[Jan]", false}, {"   ", false}, {" Jan ", true}}) {
        dialog.NameEdit()->setText(c.name);
        EXPECT_EQ(dialog.OkButton()->isEnabled(), c.usable) << c.name;
    }
    // Name() returns the last case, " Jan ", trimmed.
    EXPECT_EQ(dialog.Name(), "Jan");
    dialog.ConfirmationEdit()->setText("px");
    // A confirmation that differs from the password disables OK even for a valid name.
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
}

TEST(PasswordPages, TheSupervisorsPasswordIsLockedBelowTheSupervisorLevel) {
    test::TUiTestHost host;
    TData data(TImageVariant::Full, host);
    data.AccessLevel = Access::User;
    TFGLSuperVisor supervisor(nullptr, data, host.Nls, TFGLSuperVisor::TVariant::Supervisor);
    supervisor.Open();
    // Below Supervisor access, the supervisor page shows the stored password but disabled; the
    // user variant below stays editable.
    EXPECT_EQ(supervisor.PasswordEdit()->text(), "4629"); // shown, masked
    EXPECT_EQ(supervisor.PasswordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(supervisor.PasswordEdit()->isEnabled());
    EXPECT_EQ(supervisor.windowTitle(), test::QC(2302));

    TFGLSuperVisor user(nullptr, data, host.Nls, TFGLSuperVisor::TVariant::User);
    user.Open();
    EXPECT_TRUE(user.PasswordEdit()->isEnabled());
}

TEST(PasswordPages, OnlySymbolsOfTheAlphabetCanBeTyped) {
    test::TUiTestHost host;
    TData data(TImageVariant::Full, host);
    data.AccessLevel = Access::Supervisor;
    TFGLSuperVisor page(nullptr, data, host.Nls, TFGLSuperVisor::TVariant::Supervisor);
    page.Open();
    QLineEdit* edit = page.PasswordEdit();
    edit->clear();
    QTest::keyClicks(edit, "1a");
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    QTest::keyClicks(edit, "#9x");
    EXPECT_EQ(edit->text(), "1A#9"); // a became A; é is no symbol; a fifth symbol does not fit
    // Leaving writes the field back into the table. The supervisor variant writes indices 89–92
    // and leaves 93–96 untouched.
    page.Leave();
    EXPECT_EQ(CodesToText(data.Table(TTableId::GlobalSettings).subspan(89, 4), 4), "1A#9");
    EXPECT_EQ(CodesToText(data.Table(TTableId::GlobalSettings).subspan(93, 4), 4), "4629");
}

} // namespace
} // namespace zelvo
