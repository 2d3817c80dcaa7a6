// The configuration window: its topic index, jumps, the shared splitter, the page battery.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include "config/TData.h"
#include "editors/PageCatalogue.h"
#include "editors/TDForm.h"
#include "editors/TFMemo.h"
#include "editors/TKonfigurace.h"
#include "editors/TopicIndex.h"
#include "engine/TransferOperations.h"
#include "support/TModelRunner.h"
#include "TUiTestHost.h"

namespace zelvo {
namespace {

using test::QT;

QTreeWidgetItem* NodeWithText(QTreeWidget* tree, int textId) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == QT(textId))
            return *it;
    return nullptr;
}

QString ClassOfTopic(int topic, TData& data, TNLS& texts) {
    return CreatePage(topic, {nullptr, &data, &texts, {}, 0})->metaObject()->className();
}

struct Window {
    Window() : Konfigurace(nullptr, Host, Host.Nls, 140, "Untitled 1") {}
    test::TUiTestHost Host;
    TKonfigurace Konfigurace;
};

TEST(ConfigurationWindow, AGroupShowsItsDescriptionAndATopicItsPage) {
    Window w;
    QTreeWidget* tree = w.Konfigurace.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 9);
    tree->setCurrentItem(NodeWithText(tree, 6100));
    auto* memo = qobject_cast<TFMemo*>(w.Konfigurace.Page());
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Memo()->toPlainText(), QT(6071));
    EXPECT_EQ(w.Konfigurace.TitleBar()->text(), QT(2039));
    EXPECT_EQ(memo->HelpContext(), 6071);

    QTreeWidgetItem* group = NodeWithText(tree, 6100);
    tree->setCurrentItem(group->child(0)); // 6101: the internal lines
    EXPECT_EQ(QString(w.Konfigurace.Page()->metaObject()->className()),
              ClassOfTopic(2, w.Konfigurace.Image(), w.Host.Nls));
}

TEST(ConfigurationWindow, TheTreeHasItsNinetyTwoNodes) {
    Window w;
    int nodes = 0;
    for (QTreeWidgetItemIterator it(w.Konfigurace.Tree()); *it; ++it)
        ++nodes;
    EXPECT_EQ(nodes, 92);
    // Every group's description and every topic are reachable.
    const auto tree = ThematicTree();
    EXPECT_TRUE(IsGroup(tree, 0));
    EXPECT_FALSE(IsGroup(tree, 1));
    EXPECT_EQ(tree.back().Value, 16);
}

TEST(ConfigurationWindow, AJumpSelectsTheEntryAndResetsTheParameters) {
    Window w;
    w.Konfigurace.Tabs()->setCurrentIndex(TKonfigurace::FirstInstallation);
    w.Konfigurace.JumpToTopic(58, {3, 4, 5});
    EXPECT_EQ(w.Konfigurace.JumpParameters()[0], 3); // the switch waits for the calling event to end
    QApplication::processEvents();
    QListWidget* list = w.Konfigurace.List(TKonfigurace::FirstInstallation);
    EXPECT_EQ(list->currentItem()->text(), QT(6006));
    EXPECT_EQ(w.Konfigurace.JumpParameters(), (std::array<int, 3>{0, 0, 0}));

    w.Konfigurace.Tabs()->setCurrentIndex(TKonfigurace::Thematic);
    w.Konfigurace.JumpToTopic(60, {1, 0, 0});
    QApplication::processEvents();
    EXPECT_EQ(w.Konfigurace.Tree()->currentItem()->text(0), QT(6092));
}

TEST(ConfigurationWindow, TheSplitterIsSharedByTheFourTabs) {
    Window w;
    w.Konfigurace.resize(800, 500);
    w.Konfigurace.show();
    QApplication::processEvents();
    int moved = 0;
    QObject::connect(&w.Konfigurace, &TKonfigurace::SplitterMoved, [&](int width) { moved = width; });
    w.Konfigurace.SetSplitterPosition(220);
    for (auto tab : {TKonfigurace::FirstInstallation, TKonfigurace::Thematic, TKonfigurace::Alphabetical,
                     TKonfigurace::ShortDialling})
        EXPECT_EQ(w.Konfigurace.Splitter(tab)->sizes().at(0), 220) << tab;
    // A drag on any tab's handle moves them all and tells the main window.
    QSplitter* splitter = w.Konfigurace.Splitter(TKonfigurace::Alphabetical);
    QMetaObject::invokeMethod(splitter, "splitterMoved", Q_ARG(int, 180), Q_ARG(int, 1));
    EXPECT_EQ(moved, 180);
    EXPECT_EQ(w.Konfigurace.Splitter(TKonfigurace::Thematic)->sizes().at(0), 180);
}

TEST(ConfigurationWindow, ClosingAsksAndAnswerKeepsOrFrees) {
    test::TUiTestHost host;
    auto* window = new TKonfigurace(nullptr, host, host.Nls, 140, "Untitled 2");
    QPointer<TKonfigurace> alive(window);
    int asked = 0;
    window->CloseQuestion = [&](TKonfigurace&) { return ++asked > 1; };
    window->show();
    window->close();
    QApplication::processEvents();
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(alive);
    window->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
}

// Every topic's page, at both levels: leaving it without an edit changes no byte, and at the
// user level none of its inputs can be used but those the page declares open at every level.
TEST(PageBattery, EveryPageStoresNothingUneditedAndIsLockedForTheUser) {
    test::TUiTestHost host;
    sim::TExchangeSetup setup{
        .InternalLines = 16, .SystemPhones = 2, .ExternalLines = 4, .EmLines = 2, .GsmLines = 2, .IsdnChannels = 2};
    sim::TExchangeModel model(setup);
    test::TTestHost engineHost;
    TData data(TImageVariant::Full, engineHost);
    test::TModelRunner runner(engineHost, model);
    ASSERT_TRUE(ReadConfiguration(data, runner));
    std::vector<std::uint8_t> before;
    for (const TTableRow& row : TableCatalogue)
        before.insert(before.end(), data.Table(row.Id).begin(), data.Table(row.Id).end());

    for (int topic = 0; topic <= 77; ++topic) {
        for (std::uint8_t level : {Access::User, Access::Supervisor}) {
            SCOPED_TRACE("topic " + std::to_string(topic) + " level " + std::to_string(level));
            data.AccessLevel = level;
            auto page = CreatePage(topic, {nullptr, &data, &host.Nls, {}, GroupDescriptionBase + 1});
            page->Open();
            if (level == Access::User && page->SupervisorOnly) {
                for (QWidget* input : page->findChildren<QWidget*>()) {
                    if (qobject_cast<QLineEdit*>(input) || qobject_cast<QAbstractSpinBox*>(input) ||
                        qobject_cast<QComboBox*>(input) || qobject_cast<QCheckBox*>(input)) {
                        EXPECT_EQ(input->isEnabled(), page->OpenAtEveryLevel(input))
                            << input->metaObject()->className();
                    }
                }
            }
            page->Leave();
            std::vector<std::uint8_t> after;
            for (const TTableRow& row : TableCatalogue)
                after.insert(after.end(), data.Table(row.Id).begin(), data.Table(row.Id).end());
            EXPECT_TRUE(after == before);
        }
    }
}

} // namespace
} // namespace zelvo

namespace zelvo {
namespace {

TEST(ConfigurationWindow, GroupsAndTopicsHaveTheirOwnPictures) {
    Window w;
    QTreeWidgetItem* group = w.Konfigurace.Tree()->topLevelItem(0);
    QTreeWidgetItem* topic = group->child(0);
    EXPECT_NE(group->icon(0).cacheKey(), topic->icon(0).cacheKey());
    const QImage groupPicture = group->icon(0).pixmap(16).toImage();
    const QImage topicPicture = topic->icon(0).pixmap(16).toImage();
    EXPECT_NE(groupPicture, topicPicture);
    w.Konfigurace.Tree()->expandAll(); // reports every item, leaves included
    EXPECT_NE(topic->icon(0).pixmap(16).toImage(), group->icon(0).pixmap(16).toImage());
}

} // namespace
} // namespace zelvo
