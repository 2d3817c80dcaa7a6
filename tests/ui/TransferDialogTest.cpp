// The transfer dialog: styles and button roles, the password question, the closing timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "TUiTestHost.h"
#include "config/Symbols.h"
#include "config/TData.h"
#include "config/TDataForm.h"
#include "engine/TTransferEngine.h"

namespace zelvo {
namespace {

using test::C;
using test::T;

// Host, Data and Form are declared in that order, so Data gets a built host and Form gets a built
// Data. The constructor then writes two four-symbol passwords into the global settings table, at
// indices 89–92 ("1234") and 93–96 ("5678"). The password tests show that 1234 grants Supervisor
// access and 5678 grants User access.
struct Dialog {
    Dialog() : Data(TImageVariant::Full, Host), Form(nullptr, Host, &Data) {
        auto global = Data.Table(TTableId::GlobalSettings);
        std::ranges::copy(TextToCodes("1234", 4), global.begin() + 89);
        std::ranges::copy(TextToCodes("5678", 4), global.begin() + 93);
    }
    bool Visible(TButtonSlot slot) { return Form.Button(slot)->isVisibleTo(&Form); }
    QString Caption(TButtonSlot slot) { return Form.Button(slot)->text(); }
    void Click(TButtonSlot slot) { Form.Button(slot)->click(); }
    // Selects list entry 0 for the user or 1 for the supervisor, then types the password and
    // presses the first button. Each call is one password attempt.
    void Type(const QString& password, bool supervisor) {
        Form.UserList()->setCurrentIndex(supervisor ? 1 : 0);
        Form.PasswordEdit()->setText(password);
        Click(TButtonSlot::First);
    }
    test::TUiTestHost Host;
    TData Data;
    TDataForm Form;
};

TEST(TransferDialog, DifferenceStyleShowsCancelSynchroIgnoreAndTheGrid) {
    Dialog d;
    d.Form.SetStyle(DialogStyle::Difference, 1);
    EXPECT_EQ(d.Caption(TButtonSlot::First), "C101");
    EXPECT_EQ(d.Caption(TButtonSlot::Second), "Synchro");
    EXPECT_EQ(d.Caption(TButtonSlot::Third), "T104");
    EXPECT_TRUE(d.Form.DifferenceGrid()->isVisibleTo(&d.Form));
    EXPECT_FALSE(d.Form.PasswordEdit()->isVisibleTo(&d.Form));
    // Cancel keeps the differences on screen in their own window.
    d.Form.SetGrid({{"", "a", "b", "c", "d"}, {"x", "1", "2", "3", "4"}});
    d.Click(TButtonSlot::First);
    EXPECT_EQ(d.Form.Result(), TModalResult::Cancel);
    // The grid reaches the host row by row: row 1, column 3 of {"x", "1", "2", "3", "4"} is "3".
    ASSERT_EQ(d.Host.Differences.size(), 2u);
    EXPECT_EQ(d.Host.Differences[1][3], "3");
}

TEST(TransferDialog, TheDifferenceGridShowsItsTextsWholeAndOnlyAnIgnoreThatCanAct) {
    Dialog d;
    d.Form.SetStyle(DialogStyle::Difference, 1);
    const std::string longName = "Rozšiřující modul analogových poboček 8×";
    d.Form.SetGrid({{"", "Base", "Pos", "Configuration", "Exchange"}, {"!", "Extender 1", "3", longName, "-"}});
    QTableWidget* grid = d.Form.DifferenceGrid();
    // Column 3 must be at least as wide as the long name's pixel advance, so the name is shown
    // whole rather than cut short.
    EXPECT_GE(grid->columnWidth(3), grid->fontMetrics().horizontalAdvance(QString::fromStdString(longName)));
    EXPECT_GE(grid->columnWidth(0), 46); // never narrower than the design widths
    // The form widens to hold at least the last two columns.
    EXPECT_GE(d.Form.width(), grid->columnWidth(3) + grid->columnWidth(4));
    EXPECT_TRUE(d.Visible(TButtonSlot::Third));
    d.Form.EnableButton(TButtonSlot::Third, false); // a module of another kind: Ignore cannot act
    EXPECT_FALSE(d.Visible(TButtonSlot::Third));
    // Switching to another style and back shows Ignore again, so disabling it lasts only until the
    // next SetStyle.
    d.Form.SetStyle(DialogStyle::CancelMessage, 1);
    d.Form.SetStyle(DialogStyle::Difference, 1);
    EXPECT_TRUE(d.Visible(TButtonSlot::Third));
}

TEST(TransferDialog, RepeatRestartsTheEngineAndClosesWithRetry) {
    Dialog d;
    // Starting from Failed shows that Repeat actively sets the engine to Build.
    d.Data.Engine().State = EngineState::Failed;
    d.Form.SetStyle(DialogStyle::RepeatIgnore, 1);
    EXPECT_EQ(d.Caption(TButtonSlot::Second), "T102");
    EXPECT_EQ(d.Caption(TButtonSlot::Third), "T104");
    d.Click(TButtonSlot::Second);
    EXPECT_EQ(d.Form.Result(), TModalResult::Retry);
    EXPECT_EQ(d.Data.Engine().State, EngineState::Build);
    // After Retry the dialog falls back to the cancel-only style.
    EXPECT_EQ(d.Form.Style(), DialogStyle::CancelOnly);
}

TEST(TransferDialog, IgnoreSkipsTheBlockAndKeepsTheDialogOpen) {
    Dialog d;
    // The form is shown first so the later isVisible check can prove that Ignore did not close it.
    d.Form.show();
    d.Form.SetStyle(DialogStyle::RepeatIgnore, 1);
    d.Click(TButtonSlot::Third);
    EXPECT_EQ(d.Data.Engine().State, EngineState::Skip);
    EXPECT_EQ(d.Form.Style(), DialogStyle::CancelMessage);
    EXPECT_TRUE(d.Form.isVisible());
    EXPECT_EQ(d.Form.Result(), TModalResult::None);
}

TEST(TransferDialog, HelpStyleOpensTheHelpTopic) {
    Dialog d;
    d.Form.SetStyle(DialogStyle::HelpIgnore, 1);
    EXPECT_EQ(d.Caption(TButtonSlot::Second), "T103");
    d.Click(TButtonSlot::Second);
    // Exactly one help request is made, for topic 953.
    EXPECT_EQ(d.Host.HelpTopics, std::vector<int>{953});
}

TEST(TransferDialog, PasswordTwoTries) {
    {
        Dialog d;
        d.Form.SetupPassword({"T2001", "T1016", 0, false});
        // The list's entries are the language's.
        EXPECT_EQ(d.Form.UserList()->itemText(0), "T9706");
        EXPECT_EQ(d.Form.UserList()->itemText(1), "T9707");
        // A first wrong password does not close the dialog.
        d.Type("0000", false);
        EXPECT_TRUE(d.Form.PasswordEdit()->text().isEmpty()); // cleared for the second try
        EXPECT_EQ(d.Form.FirstLine(), "T9704");               // and the person told why
        EXPECT_EQ(d.Form.Result(), TModalResult::None);
        // The correct user password on the second try closes the dialog with OK.
        d.Type("5678", false);
        EXPECT_EQ(d.Form.Result(), TModalResult::OK);
        EXPECT_EQ(d.Data.AccessLevel, Access::User);
    }
    {
        Dialog d;
        d.Form.SetupPassword({"T2001", "T1016", 0, false});
        d.Type("5678", true); // the user password is no supervisor password
        // A second failure closes the dialog with Cancel and grants no access, so two tries are
        // the limit.
        d.Type("1111", true);
        EXPECT_EQ(d.Form.Result(), TModalResult::Cancel);
        EXPECT_EQ(d.Data.AccessLevel, Access::None);
    }
}

TEST(TransferDialog, SupervisorOnlyFixesTheList) {
    Dialog d;
    // With the last field true, the list is fixed on the supervisor entry, so only the password at
    // index 89 ("1234") can succeed.
    d.Form.SetupPassword({"T7106", "T6055", 0, true});
    EXPECT_EQ(d.Form.UserList()->currentText(), "T9707");
    EXPECT_FALSE(d.Form.UserList()->isEnabled());
    d.Form.PasswordEdit()->setText("1234");
    d.Click(TButtonSlot::First);
    EXPECT_EQ(d.Data.AccessLevel, Access::Supervisor);
}

TEST(TransferDialog, DoubleClickOnThePromptShowsTheDigest) {
    Dialog d;
    d.Form.SetupPassword({"T2001", "T1016", 0, false});
    d.Form.show();
    QTest::mouseDClick(d.Form.PasswordPrompt(), Qt::LeftButton);
    EXPECT_TRUE(d.Form.CodeLine()->isVisibleTo(&d.Form));
    // The digest has eight characters and is already upper case, since toUpper leaves it
    // unchanged.
    EXPECT_EQ(d.Form.CodeLine()->text().size(), 8);
    EXPECT_EQ(d.Form.CodeLine()->text(), d.Form.CodeLine()->text().toUpper());
}

TEST(TransferDialog, AnOperationThatEndsWithoutAutoCloseClosesItselfLater) {
    Dialog d;
    // ClosingDelayMs is static and shared by every dialog. The test shortens it to 20 ms and sets
    // it back to 2000 at the end, so later tests see the longer delay.
    TDataForm::ClosingDelayMs = 20;
    d.Form.show();
    d.Form.ArmClosing("T2020", TModalResult::OK);
    EXPECT_EQ(d.Caption(TButtonSlot::First), "T2020");
    EXPECT_TRUE(d.Form.ClosingTimerActive());
    QElapsedTimer waited;
    waited.start();
    // Pumps events in 10 ms slices until the timer hides the form, giving up after 5 s so that a
    // timer that never fires fails the test instead of hanging it.
    while (d.Form.isVisible() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(d.Form.Result(), TModalResult::OK);
    TDataForm::ClosingDelayMs = 2000;
}

TEST(TransferDialog, OnlyTheExistingDialogReceivesTheEnginesReports) {
    // The host's view follows the form's lifetime: it is null before the form exists, points at
    // the form while it lives, and is null again after the form is destroyed.
    test::TUiTestHost host;
    TData data(TImageVariant::Full, host);
    EXPECT_EQ(host.View(), nullptr);
    {
        TDataForm form(nullptr, host, &data);
        EXPECT_EQ(host.View(), &form);
    }
    EXPECT_EQ(host.View(), nullptr);
}

} // namespace
} // namespace zelvo

namespace zelvo {
namespace {

TEST(TransferDialog, ModuleChoiceListsTheIsdnModulesAndStoresTheChosenOne) {
    Dialog d;
    // With 6 in header entry 6, the list below holds three modules, numbered from "1".
    d.Data.Table(TTableId::CapacityHeader)[6] = 6; // three ISDN line records
    d.Form.SetStyle(DialogStyle::ModuleQuestion, 1);
    ASSERT_EQ(d.Form.UserList()->count(), 3);
    EXPECT_EQ(d.Form.UserList()->itemText(0), "1");
    EXPECT_FALSE(d.Form.PasswordEdit()->isVisibleTo(&d.Form));
    EXPECT_EQ(d.Caption(TButtonSlot::First), "T2020"); // Confirm
    d.Form.UserList()->setCurrentIndex(2);
    d.Click(TButtonSlot::First);
    EXPECT_EQ(d.Form.Result(), TModalResult::OK);
    // The stored module is the chosen list index, 2.
    EXPECT_EQ(d.Data.Service.IsdnModule, 2u);
}

} // namespace
} // namespace zelvo
