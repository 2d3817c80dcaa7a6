// The history window of a site: its list from the files of the history folder, the buttons
// that follow the selection, the callbacks of Compare and Open, and Delete.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

#include "TUiTestHost.h"
#include "config/TData.h"
#include "config/Version.h"
#include "file/ConfigFile.h"
#include "file/SiteHistory.h"
#include "link/TFHistory.h"
#include "support/TTempDir.h"
#include "widgets/TModals.h"

namespace zelvo {
namespace {

using test::QC;
using test::QT;

// A configuration file of the given line counts, as the program saves it.
std::vector<std::uint8_t> ConfigurationBytes(std::uint8_t internal, std::uint8_t phones, std::uint8_t external,
                                             std::uint8_t gsmAndEm, std::uint8_t isdn) {
    // Bytes 2 to 6 of the capacity header hold the counts in argument order; gsmAndEm packs two
    // counts, so 0x21 is listed as "1" and then "2".
    TData data(TImageVariant::Full);
    auto header = data.Table(TTableId::CapacityHeader);
    header[2] = internal;
    header[3] = phones;
    header[4] = external;
    header[5] = gsmAndEm;
    header[6] = isdn;
    return BuildFileBytes(data);
}

// A site with four entries, newest first: a file that is no configuration, then two writes
// within one second, then the oldest, a read at supervisor level.
struct Site {
    Site() {
        // The supervisor read is saved under a name ending "_read_super.cfg", the name Entry uses
        // later.
        Save(ConfigurationBytes(8, 0, 2, 0x00, 0), {2031, 3, 7, 9, 5, 0}, THistoryKind::Read, true);
        Save(ConfigurationBytes(12, 2, 4, 0x21, 2), {2031, 3, 7, 12, 0, 30}, THistoryKind::Write, false);
        // A second write in the same second is named "-2" and listed with " (2)", above the first.
        Save(ConfigurationBytes(16, 2, 4, 0x21, 2), {2031, 3, 7, 12, 0, 30}, THistoryKind::Write, false);
        // This entry's name follows the history naming pattern, but "ZX" is no configuration, so
        // its row shows "?" for the version and every count.
        test::WriteBytes(Folder / "2031-03-08_070000_read_user.cfg", "ZX");
    }
    // ASSERT_TRUE in this helper returns only from Save, so a failed save is recorded and the
    // constructor goes on.
    void Save(const std::vector<std::uint8_t>& bytes, const TLocalTime& when, THistoryKind kind, bool supervisor) {
        const THistorySave saved = SaveHistoryEntry(Folder, bytes, when, kind, supervisor);
        ASSERT_TRUE(saved.Saved) << saved.Failure;
    }
    std::unique_ptr<TFHistory> Open(const TNLS& texts) {
        auto dialog = std::make_unique<TFHistory>(nullptr, texts, "Brno", QString::fromStdString(SiteFile.string()));
        // Compare and Open only record their arguments here, so the tests read them from Compared
        // and Opened.
        dialog->CompareFiles = [this](const QString& a, const QString& b) { Compared.push_back({a, b}); };
        dialog->OpenEntry = [this](const QString& path) { Opened.push_back(path); };
        return dialog;
    }
    QString Entry(const char* name) const { return QString::fromStdString((Folder / name).string()); }
    // The selection is cleared first, so each case ends up with exactly its listed rows.
    static void Select(TFHistory& dialog, std::initializer_list<int> rows) {
        dialog.List()->clearSelection();
        for (const int row : rows)
            dialog.List()->topLevelItem(row)->setSelected(true);
    }

    // The members are initialised in declaration order: SiteFile needs Dir and Folder needs
    // SiteFile, so reordering them breaks the fixture.
    test::TTempDir Dir;
    std::filesystem::path SiteFile = Dir / "Brno.pbx";
    std::filesystem::path Folder = HistoryFolder(SiteFile);
    test::TUiTestHost Host;
    std::vector<std::pair<QString, QString>> Compared;
    std::vector<QString> Opened;
};

QStringList RowTexts(const QTreeWidget& tree, int row) {
    QStringList texts;
    for (int c = 0; c < tree.columnCount(); ++c)
        texts << tree.topLevelItem(row)->text(c);
    return texts;
}

TEST(HistoryWindow, ListsTheEntriesNewestFirstWithTheirNamesAndTheirFilesHeaders) {
    Site site;
    const auto dialog = site.Open(site.Host.Nls);
    const QTreeWidget& tree = *dialog->List();
    EXPECT_EQ(dialog->windowTitle(), QT(9420) + " - Brno");
    // Ten columns: when, kind, level, version and six counts.
    EXPECT_EQ(tree.columnCount(), 10);
    EXPECT_EQ(tree.headerItem()->text(TFHistory::WhenColumn), QT(9421));
    EXPECT_EQ(tree.headerItem()->text(TFHistory::FirstCountColumn), "VL");
    EXPECT_EQ(tree.headerItem()->toolTip(TFHistory::FirstCountColumn), QC(1701));

    const QString version = QString::fromStdString(VersionText(ProgramVersionWord()));
    // Newest first: the unreadable file, the two same-second writes with the "(2)" one above, and
    // last the supervisor read, whose third column differs.
    const QStringList expected[] = {
        {"2031-03-08 07:00:00", QT(9424), QT(9706), "?", "?", "?", "?", "?", "?", "?"},
        {"2031-03-07 12:00:30 (2)", QT(9425), QT(9706), version, "16", "2", "4", "1", "2", "2"},
        {"2031-03-07 12:00:30", QT(9425), QT(9706), version, "12", "2", "4", "1", "2", "2"},
        {"2031-03-07 09:05:00", QT(9424), QT(9707), version, "8", "0", "2", "0", "0", "0"},
    };
    ASSERT_EQ(tree.topLevelItemCount(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(RowTexts(tree, row), expected[row]) << "row " << row;
}

TEST(HistoryWindow, ButtonsFollowTheSelectionAndTheActiveWindow) {
    Site site;
    const auto dialog = site.Open(site.Host.Nls);
    struct TCase {
        std::initializer_list<int> Rows;
        bool ActiveWindow, Compare, Open, Delete;
    };
    // Compare needs one row and an active window, or exactly two rows; Open needs exactly one row;
    // Delete needs any selection.
    const TCase cases[] = {
        {{}, true, false, false, false},    {{1}, false, false, true, true},       {{1}, true, true, true, true},
        {{1, 3}, false, true, false, true}, {{0, 1, 2}, true, false, false, true},
    };
    for (const TCase& c : cases) {
        dialog->SetActiveWindowExists(c.ActiveWindow);
        Site::Select(*dialog, c.Rows);
        SCOPED_TRACE(testing::Message() << c.Rows.size() << " selected, active window " << c.ActiveWindow);
        EXPECT_EQ(dialog->CompareButton()->isEnabled(), c.Compare);
        EXPECT_EQ(dialog->OpenButton()->isEnabled(), c.Open);
        EXPECT_EQ(dialog->DeleteButton()->isEnabled(), c.Delete);
    }
}

TEST(HistoryWindow, CompareGivesTheOlderEntryFirstAndOpenGivesTheEntry) {
    Site site;
    const auto dialog = site.Open(site.Host.Nls);
    dialog->show();
    // Row 1 is the "-2" write, the newer entry, and row 3 is the read, the older one.
    const QString newer = site.Entry("2031-03-07_120030_write_user-2.cfg");
    const QString older = site.Entry("2031-03-07_090500_read_super.cfg");
    // Picked newer first, then older, and the other way round: the older one is side A.
    for (const std::initializer_list<int> rows : {std::initializer_list<int>{1, 3}, {3, 1}}) {
        dialog->List()->clearSelection();
        for (const int row : rows)
            dialog->List()->topLevelItem(row)->setSelected(true);
        dialog->CompareButton()->click();
    }
    // One entry against the active window.
    dialog->SetActiveWindowExists(true);
    Site::Select(*dialog, {3});
    dialog->CompareButton()->click();
    // When one entry is compared with the active window, the second path is empty.
    const std::vector<std::pair<QString, QString>> compared = {{older, newer}, {older, newer}, {older, {}}};
    EXPECT_EQ(site.Compared, compared);

    // Row 3 is still selected, so Open gives the older entry.
    dialog->OpenButton()->click();
    QTreeWidget* tree = dialog->List();
    const QRect second = tree->visualItemRect(tree->topLevelItem(1));
    // The click selects row 1, and the double click and the Return key each open it, giving newer
    // twice.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, second.center());
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(site.Opened, (std::vector<QString>{older, newer, newer}));
}

TEST(HistoryWindow, DeleteAsksThenRemovesTheFilesAndReportsOneItCouldNotRemove) {
    Site site;
    // A text with %1 is set so the question can be compared; %1 becomes the number of selected
    // entries, here 2.
    site.Host.Nls.SetText(9428, "Delete %1?");
    const auto dialog = site.Open(site.Host.Nls);
    dialog->show();
    Site::Select(*dialog, {1, 2});
    TModals::AnswerQuestion(QMessageBox::No);
    dialog->DeleteButton()->click();
    ASSERT_EQ(TModals::Messages().size(), 1u);
    EXPECT_EQ(TModals::Messages()[0].Text, "Delete 2?");
    EXPECT_EQ(dialog->List()->topLevelItemCount(), 4) << "No deletes nothing";

    // The Delete key asks the same.
    TModals::AnswerQuestion(QMessageBox::Yes);
    // The key press reaches the list only once the window is active, so the test waits for that.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->List()->setFocus();
    QTest::keyClick(dialog->List(), Qt::Key_Delete);
    EXPECT_EQ(TModals::Messages().size(), 2u);
    // Rows 1 and 2 are removed, so two entries remain on disk and in the list.
    EXPECT_EQ(ListHistory(site.Folder).size(), 2u);
    ASSERT_EQ(dialog->List()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog->List()->topLevelItem(1)->text(TFHistory::WhenColumn), "2031-03-07 09:05:00");
    EXPECT_TRUE(TModals::Messages().back().Icon == QMessageBox::Question);

    // An entry that turned into a folder with something in it cannot be removed: it is named.
    const std::filesystem::path blocked = site.Folder / "2031-03-07_090500_read_super.cfg";
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    test::WriteBytes(blocked / "kept", "x");
    Site::Select(*dialog, {0, 1});
    TModals::AnswerQuestion(QMessageBox::Yes);
    dialog->DeleteButton()->click();
    EXPECT_TRUE(std::filesystem::exists(blocked / "kept"));
    EXPECT_FALSE(std::filesystem::exists(site.Folder / "2031-03-08_070000_read_user.cfg"));
    // There are four messages in all: the two earlier questions, this question and the warning.
    ASSERT_EQ(TModals::Messages().size(), 4u);
    const TModals::TMessage& report = TModals::Messages().back();
    EXPECT_EQ(report.Icon, QMessageBox::Warning);
    EXPECT_TRUE(report.Text.startsWith(QT(9429))) << report.Text.toStdString();
    EXPECT_TRUE(report.Text.contains("2031-03-07_090500_read_super.cfg")) << report.Text.toStdString();
    // The unreadable file was removed, so the report names only the entry that failed.
    EXPECT_FALSE(report.Text.contains("2031-03-08")) << "only the one that failed";
    // Both rows leave the list, including the one whose removal failed.
    EXPECT_EQ(dialog->List()->topLevelItemCount(), 0);
}

// The width a cell's text needs, as the list's delegate measures it.
int CellWidth(const QTreeWidget& tree, int row, int column) {
    // The option is set up like the view's own, with its font, metrics and widget, so the delegate
    // measures text as it paints it.
    QStyleOptionViewItem option;
    option.initFrom(tree.viewport());
    option.font = tree.font();
    option.fontMetrics = tree.fontMetrics();
    option.widget = &tree;
    const QModelIndex index = tree.model()->index(row, column);
    return tree.itemDelegate()->sizeHint(option, index).width();
}

// In each language, at the size the window opens with, every heading, cell and button shows
// its whole text.
TEST(HistoryWindow, NothingIsCutAtTheDefaultSizeInEachLanguage) {
    Site site;
    // The texts are read from the source tree's language folder, starting in English.
    TNLS texts(std::filesystem::path(ZELVO_SOURCE_DIR) / "lang", "Eng");
    texts.LoadTexts();
    const auto dialog = site.Open(texts);
    dialog->show();
    for (const char* language : {"Eng", "Cz", "De", "Spa"}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(texts.SelectLanguage(language), TProfileError::None);
        texts.LoadTexts();
        dialog->UpdateTexts();
        // Pending events are processed, so relayouts after the text change take effect before the
        // widths are measured.
        QApplication::processEvents();
        const QTreeWidget& tree = *dialog->List();
        EXPECT_FALSE(tree.headerItem()->text(TFHistory::WhenColumn).isEmpty());
        int width = 0;
        for (int c = 0; c < tree.columnCount(); ++c) {
            EXPECT_GE(tree.columnWidth(c), tree.header()->sectionSizeHint(c)) << "heading " << c;
            for (int row = 0; row < tree.topLevelItemCount(); ++row)
                EXPECT_GE(tree.columnWidth(c), CellWidth(tree, row, c)) << "cell " << row << ", " << c;
            width += tree.columnWidth(c);
        }
        // The columns together fit the viewport, so the list needs no horizontal scrolling.
        EXPECT_LE(width, tree.viewport()->width());
        for (const QPushButton* button :
             {dialog->CompareButton(), dialog->OpenButton(), dialog->DeleteButton(), dialog->CloseButton()}) {
            EXPECT_FALSE(button->text().isEmpty());
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
    }
    // Spanish was the last language loaded, so the title is checked in Spanish.
    EXPECT_EQ(dialog->windowTitle(), "Historial - Brno");
}

} // namespace
} // namespace zelvo
