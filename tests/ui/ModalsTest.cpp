// The one seam through which tests answer every modal window.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include "widgets/TFileDialogs.h"
#include "widgets/TModals.h"
#include "widgets/TQuestions.h"

namespace zelvo {
namespace {

QMessageBox::StandardButton AskYesNo() {
    return TQuestions::Ask(nullptr, "Caption", "Sure?", QMessageBox::Yes | QMessageBox::No, QMessageBox::Question);
}

TEST(Modals, QuestionsFileDialogsAndDialogsTakeTheirAnswersInTurn) {
    QDialog dialog;
    dialog.setWindowTitle("Numbers");
    TModals::AnswerQuestion(QMessageBox::Yes);
    TModals::AnswerFile("/tmp/a.cfg");
    TModals::Answer<QDialog>([](QDialog& shown) {
        EXPECT_TRUE(shown.isVisible()); // up as for a person
        shown.accept();
    });
    TModals::AnswerQuestion(QMessageBox::No);
    EXPECT_EQ(TModals::Pending(), (QStringList{"question", "file dialog", "QDialog", "question"}));

    EXPECT_EQ(AskYesNo(), QMessageBox::Yes);
    EXPECT_EQ(TFileDialogs::OpenFileName(nullptr, "/tmp/", "Files|*.cfg"), "/tmp/a.cfg");
    TQuestions::Inform(nullptr, "Caption", "Done.", QMessageBox::Information); // needs no answer
    EXPECT_EQ(TModals::Run(dialog), QDialog::Accepted);
    EXPECT_EQ(AskYesNo(), QMessageBox::No);
    EXPECT_TRUE(TModals::Pending().isEmpty());
    ASSERT_EQ(TModals::Messages().size(), 3u);
    EXPECT_EQ(TModals::Messages()[1].Text, "Done.");
    ASSERT_EQ(TModals::FileRequests().size(), 1u);
    EXPECT_EQ(TModals::FileRequests()[0].Folder, "/tmp/");
}

// An answer that presses nothing leaves no dialog open for a person.
TEST(Modals, ADialogAnswerThatLeavesItOpenRejectsIt) {
    QDialog dialog;
    TModals::Answer<QDialog>([](QDialog&) {});
    EXPECT_EQ(TModals::Run(dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// A watched dialog stays open until it closes itself.
TEST(Modals, AWatchedDialogRunsUntilItCloses) {
    QDialog dialog;
    TModals::Watch<QDialog>([](QDialog& shown) { QTimer::singleShot(20, &shown, &QDialog::accept); });
    EXPECT_EQ(TModals::Run(dialog), QDialog::Accepted);
}

using ModalsDeathTest = testing::Test;

// A window the test did not expect stops it at once, named, rather than waiting for a person.
TEST_F(ModalsDeathTest, AnUnexpectedWindowStopsTheTestNamingIt) {
    QDialog dialog;
    dialog.setWindowTitle("Numbering");
    EXPECT_DEATH(TModals::Run(dialog), "No answer was queued for the modal QDialog \"Numbering\"");
    EXPECT_DEATH(AskYesNo(), "No answer was queued for the modal question \"Caption: Sure\\?\"");
    TModals::AnswerFile({});
    EXPECT_DEATH(TModals::Run(dialog), "QDialog \"Numbering\" came while the next answer was for a file dialog");
    TModals::Reset();
    TModals::Answer<QMessageBox>([](QMessageBox&) {});
    EXPECT_DEATH(TModals::Run(dialog), "came while the next answer was for a QMessageBox");
    TModals::Reset();
}

} // namespace
} // namespace zelvo
