// The configuration window: its topic index, jumps, the shared splitter, the page battery.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "TUiTestHost.h"
#include "config/TData.h"
#include "config/TKonfigurace.h"
#include "config/Version.h"
#include "config/fields/InternalLineFields.h"
#include "editors/Bindings.h"
#include "editors/IndexLists.h"
#include "editors/PageCatalogue.h"
#include "editors/TCheckMatrix.h"
#include "editors/TDForm.h"
#include "editors/TFMemo.h"
#include "editors/TLineBlocks.h"
#include "editors/TopicIndex.h"
#include "editors/internal/Credit.h"
#include "editors/internal/LineLabels.h"
#include "editors/internal/TFVL.h"
#include "engine/TransferOperations.h"
#include "file/ConfigFile.h"
#include "support/TModelRunner.h"
#include "support/TOldestFile.h"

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

std::vector<std::vector<std::uint8_t>> TablesOf(const TData& data) {
    std::vector<std::vector<std::uint8_t>> tables;
    for (const TTableRow& row : TableCatalogue)
        tables.emplace_back(data.Table(row.Id).begin(), data.Table(row.Id).end());
    return tables;
}

// The images every page is tried on: factory values, a full image with every module kind, an
// image read from an exchange below 1.70, and one loaded from the oldest file layout.
struct TBatteryImage {
    std::string Name;
    std::unique_ptr<TData> Data;
};

std::vector<TBatteryImage> BatteryImages(test::TTestHost& host) {
    std::vector<TBatteryImage> images;
    auto add = [&](std::string name) -> TData& {
        images.push_back({std::move(name), std::make_unique<TData>(TImageVariant::Full, host)});
        return *images.back().Data;
    };
    add("factory values").SetFactoryValues(false);
    for (const std::uint16_t version : {std::uint16_t{0x0220}, std::uint16_t{0x0165}}) {
        sim::TExchangeModel model({.Version = version,
                                   .InternalLines = 16,
                                   .SystemPhones = 2,
                                   .ExternalLines = 4,
                                   .EmLines = 2,
                                   .GsmLines = 2,
                                   .IsdnChannels = 2});
        test::TModelRunner runner(host, model);
        TData& read = add("read from " + VersionText(version));
        EXPECT_TRUE(ReadConfiguration(read, runner));
    }
    sim::TExchangeModel unused({});
    test::TModelRunner runner(host, unused); // only its password answers are used
    runner.Passwords = {{"1357", true}};
    const test::TOldestFile oldest;
    EXPECT_TRUE(LoadOldestFileBytes(add("the oldest file"), oldest.Bytes, runner).Ok());
    return images;
}

// A page of one block per internal line, as the per-line pages are built: flag boxes (two on
// one bit, alternatives: the first for even records, the second for odd ones), numbers, a
// selector, digits and a name open at every level, optionally paged. No topic shows it; the
// batteries try it beside the catalogue's pages.
class TLineBlocksPage : public TDForm {
public:
    static constexpr std::array<const char*, 9> FlagDesigns = {"Bit 0",     "Bit 1", "Bit 2", "Bit 3", "Bit 4 (a)",
                                                               "Bit 4 (b)", "Bit 5", "Bit 6", "Bit 7"};
    static constexpr std::array<int, 9> FlagBits = {0, 1, 2, 3, 4, 4, 5, 6, 7};
    enum Control : int { FirstFlag = 0, Redirection = 9, Intrusion, Switch, BabyCall, Name, ControlCount };

    TLineBlocksPage(TData& image, TNLS& texts, int perColumn, int perTab) : TDForm(nullptr, image, texts) {
        setWindowTitle("Line blocks");
        std::vector<TFormRow> rows = FlagRows(InternalLine::ServicePermissions8, 3980, FlagDesigns, FlagBits);
        rows.push_back({3902, "Čas přesměrování", TFormKind::Number, InternalLine::RedirectionTime});
        rows.push_back({3908, "Úroveň napojení", TFormKind::Number, InternalLine::IntrusionLevel});
        rows.push_back({4300,
                        "Spínač",
                        TFormKind::Selector,
                        InternalLine::Switch,
                        {{"Spínač 1", 0}, {"Spínač 2", 1}, {"-", 255}}});
        rows.push_back({3805, "Baby Call", TFormKind::Digits, InternalLineService::BabyCall});
        rows.push_back({3003, "Jméno", TFormKind::Name, InternalLine::Name, {}, TInputLevel::EveryLevel});
        Blocks = new TLineBlocks(this, std::move(rows), perColumn);
        Blocks->SetLinesPerTab(perTab);
    }
    TLineBlocks* Blocks;

protected:
    void BuildRows() override {
        Blocks->SetLines(InternalLineBlocks(Image()));
        for (int block = 0; block < Blocks->Count(); ++block) {
            std::vector<TBinding*> bound;
            for (std::size_t c = 0; c < Blocks->Controls().size(); ++c)
                bound.push_back(&BindRowAs(Blocks->Control(block, static_cast<int>(c)), Blocks->Controls()[c],
                                           Blocks->LineRecord(block)));
            const bool even = Blocks->LineRecord(block) % 2 == 0;
            MakeAlternatives(*bound[FirstFlag + 4], *bound[FirstFlag + 5], [even] { return even; });
        }
    }
};

// The pages the batteries try: every page of the catalogue, and the line blocks in both
// shapes, paged and not.
struct TBatteryPage {
    std::string Name;
    std::function<std::unique_ptr<TDForm>(TData&, TNLS&)> Make;
};

std::vector<TBatteryPage> BatteryPages() {
    std::vector<TBatteryPage> pages;
    for (const int topic : TopicsWithPages())
        pages.push_back({"topic " + std::to_string(topic), [topic](TData& data, TNLS& texts) {
                             return CreatePage(topic, {nullptr, &data, &texts, {}, GroupDescriptionBase + 1});
                         }});
    pages.push_back({"line blocks in columns, four lines a tab", [](TData& data, TNLS& texts) {
                         return std::unique_ptr<TDForm>(std::make_unique<TLineBlocksPage>(data, texts, 9, 4));
                     }});
    pages.push_back({"line blocks in rows", [](TData& data, TNLS& texts) {
                         return std::unique_ptr<TDForm>(std::make_unique<TLineBlocksPage>(data, texts, 1, 0));
                     }});
    return pages;
}

// Every battery page on every battery image, at both levels: leaving it without an edit
// changes no byte, and at the user level exactly the inputs whose bindings say so are open.
TEST(PageBattery, EveryPageStoresNothingUneditedAndIsLockedForTheUser) {
    test::TUiTestHost host;
    test::TTestHost engineHost;
    for (TBatteryImage& image : BatteryImages(engineHost)) {
        TData& data = *image.Data;
        const auto before = TablesOf(data);
        for (const TBatteryPage& battery : BatteryPages()) {
            for (std::uint8_t level : {Access::User, Access::Supervisor}) {
                SCOPED_TRACE(image.Name + ", " + battery.Name + ", level " + std::to_string(level));
                data.AccessLevel = level;
                auto page = battery.Make(data, host.Nls);
                page->Open();
                if (level == Access::User && page->SupervisorOnly) {
                    std::set<const QWidget*> open;
                    for (const TBinding* binding : page->AllBindings())
                        if (binding->OpenTo(false))
                            open.insert(binding->Control());
                    for (QWidget* input : page->findChildren<QWidget*>()) {
                        if (qobject_cast<QLineEdit*>(input) && qobject_cast<QAbstractSpinBox*>(input->parentWidget()))
                            continue; // the edit inside a spin box follows its box
                        if (qobject_cast<QLineEdit*>(input) || qobject_cast<QAbstractSpinBox*>(input) ||
                            qobject_cast<QComboBox*>(input) || qobject_cast<QCheckBox*>(input)) {
                            EXPECT_EQ(input->isEnabled(), open.contains(input)) << input->metaObject()->className();
                        }
                    }
                    // A matrix is one control with columns of their own levels.
                    for (const TBinding* binding : page->AllBindings()) {
                        if (const auto* column = dynamic_cast<const TMatrixColumnBinding*>(binding)) {
                            EXPECT_EQ(column->Owner().ColumnEditable(column->ColumnIndex()), binding->OpenTo(false))
                                << "matrix column " << column->ColumnIndex();
                        }
                    }
                }
                page->Leave();
                EXPECT_TRUE(TablesOf(data) == before);
            }
        }
    }
}

// Gives an input another value it offers; what it then shows, or nothing when it has none.
std::optional<QString> ChangeInput(QWidget* input) {
    if (auto* edit = qobject_cast<QLineEdit*>(input)) {
        const QString other = edit->text() == "7" ? "8" : "7";
        edit->setText(other);
        return edit->text() == other ? std::optional(other) : std::nullopt;
    }
    if (auto* box = qobject_cast<QCheckBox*>(input)) {
        box->setChecked(!box->isChecked());
        return box->isChecked() ? "on" : "off";
    }
    if (auto* spin = qobject_cast<QSpinBox*>(input)) {
        spin->setValue(spin->value() < spin->maximum() ? spin->value() + spin->singleStep() : spin->minimum());
        return QString::number(spin->value());
    }
    if (auto* combo = qobject_cast<QComboBox*>(input); combo && combo->count() > 1) {
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        return combo->currentText();
    }
    return std::nullopt;
}

// A matrix column is changed in its first row, a credit between an amount and no limit (what
// it shows once the edit is left is what it stores), any other binding through its control.
std::optional<QString> ChangeBinding(const TBinding& binding) {
    if (dynamic_cast<const TCreditBinding*>(&binding)) {
        auto* edit = qobject_cast<QLineEdit*>(binding.Control());
        if (edit->isReadOnly())
            return std::nullopt; // no unit price: nothing to change
        const bool amount = ParseCreditAmount(edit->text().toStdString()).has_value();
        edit->setText(amount ? QString() : QStringLiteral("65535"));
        emit edit->editingFinished();
        return edit->text();
    }
    if (const auto* column = dynamic_cast<const TMatrixColumnBinding*>(&binding)) {
        TCheckMatrix& matrix = column->Owner();
        if (matrix.View()->rowCount() == 0)
            return std::nullopt;
        matrix.SetChecked(0, column->ColumnIndex(), !matrix.Checked(0, column->ColumnIndex()));
        return matrix.Checked(0, column->ColumnIndex()) ? "on" : "off";
    }
    return ChangeInput(binding.Control());
}

QString Shown(const QWidget* input);

QString ShownBy(const TBinding& binding) {
    if (const auto* column = dynamic_cast<const TMatrixColumnBinding*>(&binding))
        return column->Owner().Checked(0, column->ColumnIndex()) ? "on" : "off";
    return Shown(binding.Control());
}

QString Shown(const QWidget* input) {
    if (auto* edit = qobject_cast<const QLineEdit*>(input))
        return edit->text();
    if (auto* box = qobject_cast<const QCheckBox*>(input))
        return box->isChecked() ? "on" : "off";
    if (auto* spin = qobject_cast<const QSpinBox*>(input))
        return QString::number(spin->value());
    if (auto* combo = qobject_cast<const QComboBox*>(input))
        return combo->currentText();
    return {};
}

// Every binding of every battery page, one at a time at supervisor level: a changed control stores
// only bits of the fields its binding declares, and the page shows the new value again.
TEST(PageBattery, EachBindingWritesOnlyItsOwnFieldsAndShowsWhatItStored) {
    test::TUiTestHost host;
    sim::TExchangeModel model({.InternalLines = 6, .ExternalLines = 2});
    test::TTestHost engineHost;
    TData data(TImageVariant::Full, engineHost);
    test::TModelRunner runner(engineHost, model);
    ASSERT_TRUE(ReadConfiguration(data, runner));
    data.AccessLevel = Access::Supervisor;
    int checked = 0;
    for (const TBatteryPage& battery : BatteryPages()) {
        auto page = battery.Make(data, host.Nls);
        page->Open();
        for (std::size_t i = 0; i < page->AllBindings().size(); ++i) {
            const TBinding* binding = page->AllBindings()[i];
            SCOPED_TRACE(battery.Name + " binding " + std::to_string(i));
            if (!binding->OpenTo(true))
                continue; // shut by its condition: no person changes it, and it stores nothing
            const auto before = TablesOf(data);
            const std::optional<QString> shown = ChangeBinding(*binding);
            if (!shown)
                continue;
            page->StoreInput();
            const auto after = TablesOf(data);
            // The bits this binding may write, table by table.
            std::map<std::pair<std::size_t, std::size_t>, std::uint8_t> allowed;
            for (const TFieldRef& ref : binding->Fields())
                for (std::size_t b = 0; b < ref.Field.Width; ++b)
                    allowed[{static_cast<std::size_t>(ref.Field.Table), FieldByteOffset(ref) + b}] |=
                        FieldBits(ref.Field);
            bool wrote = false;
            for (std::size_t t = 0; t < after.size(); ++t)
                for (std::size_t at = 0; at < after[t].size(); ++at) {
                    const std::uint8_t changed = before[t][at] ^ after[t][at];
                    const auto mask = allowed.find({t, at});
                    EXPECT_EQ(changed & ~(mask == allowed.end() ? 0 : mask->second), 0)
                        << TableCatalogue[t].Name << " byte " << at;
                    wrote = wrote || changed != 0;
                }
            if (!binding->Stands()) {
                // A closed alternative: its bits are stored from the other one, which is open.
                EXPECT_FALSE(wrote) << "a closed alternative was stored";
                EXPECT_TRUE(binding->Alternative->Stands() && binding->Alternative->OpenTo(true));
                page->Reload();
                EXPECT_NE(Shown(page->AllBindings()[i]->Control()), *shown);
                continue;
            }
            EXPECT_TRUE(wrote) << "the change was not stored";
            page->Reload();
            EXPECT_EQ(ShownBy(*page->AllBindings()[i]), *shown);
            ++checked;
        }
        page->Leave();
    }
    EXPECT_GT(checked, 0);
}

// An image as read from an exchange with the given internal lines, open to the supervisor.
std::unique_ptr<TData> ReadImage(test::TTestHost& host, int lines) {
    sim::TExchangeModel model({.InternalLines = static_cast<std::uint8_t>(lines)});
    test::TModelRunner runner(host, model);
    auto data = std::make_unique<TData>(TImageVariant::Full, host);
    EXPECT_TRUE(ReadConfiguration(*data, runner));
    data->AccessLevel = Access::Supervisor;
    return data;
}

// Line n numbered 10 + n, and the order rebuilt.
void NumberFromTen(TData& data) {
    for (std::size_t line = 0; line < data.InternalLineCount(); ++line)
        WriteText(data, {InternalLineNumber::Number, line}, std::to_string(10 + line));
    data.SortInternalLines();
}

std::vector<std::size_t> ShownRecords(const TLineBlocks& blocks) {
    std::vector<std::size_t> records;
    for (int k = 0; k < blocks.Count(); ++k)
        records.push_back(blocks.LineRecord(k));
    return records;
}

TEST(LineBlocks, BlocksFollowTheLineOrderHeadedByLabelAndName) {
    test::TUiTestHost host;
    test::TTestHost engineHost;
    auto data = ReadImage(engineHost, 4);
    // Out of port order, and one line without a number.
    const std::array<const char*, 4> numbers = {"30", "12", "", "20"};
    for (std::uint8_t line = 0; line < 4; ++line) {
        WriteText(*data, {InternalLineNumber::Number, line}, numbers[line]);
        WriteText(*data, {InternalLine::Name, line}, "Line " + std::to_string(line));
    }
    data->SortInternalLines();
    TLineBlocksPage page(*data, host.Nls, 9, 0);
    page.Open();
    const TLineBlocks& blocks = *page.Blocks;
    EXPECT_EQ(ShownRecords(blocks), (std::vector<std::size_t>{1, 3, 0, 2}));
    const QStringList labels = {"12", "20", "30", "P3"};
    for (int k = 0; k < blocks.Count(); ++k) {
        EXPECT_EQ(blocks.Header(k)->text(), labels[k]);
        EXPECT_EQ(blocks.Header(k)->toolTip(), QString("Line %1").arg(blocks.LineRecord(k)));
    }
    EXPECT_TRUE(blocks.Tabs()->isHidden()); // not paged
    // Captions in the page's language, the two boxes on one bit each with its own.
    EXPECT_EQ(blocks.Check(0, TLineBlocksPage::FirstFlag + 5)->text(), test::QC(3985));
    // The bindings follow the blocks: the third block is line 0's.
    EXPECT_EQ(blocks.Edit(2, TLineBlocksPage::Name)->text(), "Line 0");
}

TEST(LineBlocks, TabsAreLabelledByTheirFirstAndLastLine) {
    struct TCase {
        int Lines;
        int PerTab;
        QStringList Tabs; // none: the bar is hidden
    };
    const std::vector<TCase> cases = {
        {25, 12, {"10 - 21", "22 - 33", "34"}}, // a run of one line has no " - "
        {12, 12, {}},                           // one run needs no tab
        {3, 1, {"10", "11", "12"}},
    };
    test::TUiTestHost host;
    test::TTestHost engineHost;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Lines) + " lines, " + std::to_string(c.PerTab) + " a tab");
        auto data = ReadImage(engineHost, c.Lines);
        NumberFromTen(*data);
        TLineBlocksPage page(*data, host.Nls, 1, c.PerTab);
        page.Open();
        QTabBar* tabs = page.Blocks->Tabs();
        EXPECT_EQ(tabs->isHidden(), c.Tabs.isEmpty());
        QStringList shown;
        for (int t = 0; !tabs->isHidden() && t < tabs->count(); ++t)
            shown << tabs->tabText(t);
        EXPECT_EQ(shown, c.Tabs);
        EXPECT_EQ(page.Blocks->Count(), std::min(c.Lines, c.PerTab));
    }
}

TEST(LineBlocks, ATabChangeStoresTheShownLinesAndTheTabOutlivesAReload) {
    test::TUiTestHost host;
    test::TTestHost engineHost;
    auto data = ReadImage(engineHost, 6);
    TLineBlocksPage page(*data, host.Nls, 9, 4);
    page.Open();
    TLineBlocks& blocks = *page.Blocks;
    ASSERT_EQ(blocks.TabCount(), 2);
    const std::size_t first = blocks.LineRecord(0);
    blocks.Number(0, TLineBlocksPage::Redirection)->setValue(111);
    blocks.Tabs()->setCurrentIndex(1); // as a click does

    EXPECT_EQ(ReadNumber(*data, {InternalLine::RedirectionTime, first}), 111u);
    EXPECT_EQ(ShownRecords(blocks), (std::vector<std::size_t>{data->InternalLineOrder[4], data->InternalLineOrder[5]}));
    // Only the shown lines are bound.
    EXPECT_EQ(page.AllBindings().size(), 2u * TLineBlocksPage::ControlCount);
    EXPECT_EQ(blocks.Check(1, TLineBlocksPage::FirstFlag)->text(), test::QC(3980)); // new blocks, same language
    const std::size_t fifth = blocks.LineRecord(0);
    page.Reload(); // as after a change of the whole image
    EXPECT_EQ(blocks.CurrentTab(), 1);
    EXPECT_EQ(blocks.Tabs()->currentIndex(), 1);
    EXPECT_EQ(blocks.LineRecord(0), fifth);
    blocks.Edit(0, TLineBlocksPage::BabyCall)->setText("0*1");
    blocks.ShowTab(0);

    EXPECT_EQ(ReadText(*data, {InternalLineService::BabyCall, fifth}), "0*1");
    EXPECT_EQ(ReadNumber(*data, {InternalLine::RedirectionTime, first}), 111u);
    EXPECT_EQ(blocks.Number(0, TLineBlocksPage::Redirection)->value(), 111);
    page.Leave();
    EXPECT_EQ(ReadText(*data, {InternalLineService::BabyCall, fifth}), "0*1");
}

// Whether a widget inside the area's content can be seen whole, or only from top to bottom (a
// row of a block may be wider than the view).
bool InView(const QScrollArea* area, const QWidget* widget) {
    const QRect shown(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    return area->viewport()->rect().contains(shown);
}
bool LinesInView(const QScrollArea* area, const QWidget* widget) {
    const int top = widget->mapTo(area->viewport(), QPoint(0, 0)).y();
    return top >= 0 && top + widget->height() <= area->viewport()->height();
}

TEST(LineBlocks, TabGoesBlockByBlockAndTheFocusedBlockComesIntoView) {
    test::TUiTestHost host;
    test::TTestHost engineHost;
    auto data = ReadImage(engineHost, 16);
    TLineBlocksPage page(*data, host.Nls, 1, 0); // rows
    page.Open();
    page.resize(900, 200);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    TLineBlocks& blocks = *page.Blocks;
    const QScrollArea* area = blocks.View();
    const int last = blocks.Count() - 1;
    ASSERT_FALSE(LinesInView(area, blocks.Block(last))); // sixteen rows need more than 200 pixels

    blocks.Control(last - 1, TLineBlocksPage::Name)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), blocks.Control(last, TLineBlocksPage::FirstFlag));
    EXPECT_TRUE(LinesInView(area, blocks.Block(last)));
    EXPECT_TRUE(InView(area, blocks.Header(last)));
    EXPECT_TRUE(InView(area, blocks.Control(last, TLineBlocksPage::FirstFlag)));

    // Not by Tab (a click, a jump), and far to the right of a row wider than the view.
    QWidget* name = blocks.Control(0, TLineBlocksPage::Name);
    name->setFocus();
    EXPECT_TRUE(LinesInView(area, blocks.Block(0)));
    EXPECT_TRUE(InView(area, name));
    EXPECT_FALSE(LinesInView(area, blocks.Block(last)));
}

TEST(LineBlocks, AFocusedControlOfABlockTallerThanTheViewIsInView) {
    test::TUiTestHost host;
    test::TTestHost engineHost;
    auto data = ReadImage(engineHost, 3);
    TLineBlocksPage page(*data, host.Nls, TLineBlocksPage::ControlCount, 0); // one tall column
    page.Open();
    page.resize(400, 150);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    TLineBlocks& blocks = *page.Blocks;
    ASSERT_GT(blocks.Block(1)->height(), blocks.View()->viewport()->height());
    QWidget* name = blocks.Control(1, TLineBlocksPage::Name);
    name->setFocus();
    EXPECT_TRUE(InView(blocks.View(), name));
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

namespace zelvo {
namespace {

// A window over the program's own language files; Switch does what the main window does when
// the user picks another language.
struct TLanguageWindow {
    TLanguageWindow() : Texts(std::filesystem::path(ZELVO_SOURCE_DIR) / "lang", "Cz") {
        Texts.LoadTexts();
        Konfigurace = std::make_unique<TKonfigurace>(nullptr, Host, Texts, 140, "Untitled 1");
    }
    void Switch(const char* code) {
        Texts.SelectLanguage(code);
        Texts.LoadTexts();
        Texts.CloseLanguageFile();
        Konfigurace->UpdateTexts();
    }
    // Every entry shows its own text in the current language, and every entry of the table is there once.
    void ExpectCurrentTexts(TKonfigurace::Tab tab, std::span<const TIndexEntry> entries) const {
        QListWidget* list = Konfigurace->List(tab);
        std::multiset<int> shown;
        for (int row = 0; row < list->count(); ++row) {
            const int id = list->item(row)->data(IndexTextRole).toInt();
            shown.insert(id);
            EXPECT_EQ(list->item(row)->text().toStdString(), Texts.GetText(id)) << tab << " row " << row;
        }
        std::multiset<int> expected;
        for (const TIndexEntry& entry : entries)
            expected.insert(entry.TextId);
        EXPECT_EQ(shown, expected) << tab;
    }
    test::TUiTestHost Host;
    TNLS Texts;
    std::unique_ptr<TKonfigurace> Konfigurace;
};

QStringList Entries(QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Where a Czech reader looks for a word: by its first letter in the Czech alphabet, in which
// Č, Ř, Š and Ž are letters of their own and the other accents only mark a vowel or a
// consonant of the plain letter.
int CzechLetterRank(QChar first) {
    static const QStringList alphabet =
        QString::fromUtf8("AÁ B C Č DĎ EÉĚ F G H IÍ J K L M NŇ OÓ P Q R Ř S Š TŤ UÚŮ V W X YÝ Z Ž").split(' ');
    for (int rank = 0; rank < alphabet.size(); ++rank)
        if (alphabet[rank].contains(first.toUpper()))
            return rank;
    return -1;
}

TEST(ConfigurationWindow, TheSortedListsFollowTheLanguageAndItsAlphabet) {
    TLanguageWindow w;
    w.Switch("Eng");
    // English words sort as plain letters, whatever their case.
    for (auto tab : {TKonfigurace::FirstInstallation, TKonfigurace::Alphabetical}) {
        const QStringList english = Entries(w.Konfigurace->List(tab));
        for (int row = 1; row < english.size(); ++row)
            EXPECT_LE(english[row - 1].compare(english[row], Qt::CaseInsensitive), 0) << english[row].toStdString();
    }
    w.Switch("Cz");

    w.ExpectCurrentTexts(TKonfigurace::FirstInstallation, FirstInstallationIndex());
    w.ExpectCurrentTexts(TKonfigurace::Alphabetical, AlphabeticalIndex());
    w.ExpectCurrentTexts(TKonfigurace::ShortDialling, ShortDialIndex());
    for (auto tab : {TKonfigurace::FirstInstallation, TKonfigurace::Alphabetical}) {
        const QStringList czech = Entries(w.Konfigurace->List(tab));
        for (int row = 1; row < czech.size(); ++row)
            EXPECT_LE(CzechLetterRank(czech[row - 1][0]), CzechLetterRank(czech[row][0]))
                << czech[row - 1].toStdString() << " before " << czech[row].toStdString();
    }
    // The alphabetical list has words under Č, Š and Ú, which a sort by character codes would
    // put after Z.
    const QStringList alphabetical = Entries(w.Konfigurace->List(TKonfigurace::Alphabetical));
    for (const char* letter : {"Č", "Š", "Ú"})
        EXPECT_TRUE(std::ranges::any_of(alphabetical, [letter](const QString& text) {
            return text.startsWith(QString::fromUtf8(letter));
        })) << letter;
}

TEST(ConfigurationWindow, ALanguageSwitchKeepsTheChosenEntryAndItsPage) {
    TLanguageWindow w;
    w.Konfigurace->Tabs()->setCurrentIndex(TKonfigurace::Alphabetical);
    QListWidget* list = w.Konfigurace->List(TKonfigurace::Alphabetical);
    list->setCurrentRow(list->count() / 2);
    const int chosen = list->currentItem()->data(IndexTextRole).toInt();
    const TDForm* page = w.Konfigurace->Page();
    w.Switch("De");
    w.Switch("Spa");
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->data(IndexTextRole).toInt(), chosen);
    EXPECT_EQ(list->currentItem()->text().toStdString(), w.Texts.GetText(chosen));
    EXPECT_EQ(w.Konfigurace->Page(), page); // renaming the entries opens no page
}

// The tooltip the view shows for an entry when the mouse rests on it; empty for none.
QString TipOver(QAbstractItemView* view, const QModelIndex& index) {
    const QPoint at = view->visualRect(index).center();
    QHelpEvent event(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(ConfigurationWindow, ACutEntryShowsItsWholeNameAsItsTooltip) {
    const QString longName = QStringLiteral("A name of a topic longer than any narrow index can show");
    test::TUiTestHost host;
    host.Nls.SetText(6002, longName.toStdString());
    host.Nls.SetText(6017, longName.toStdString() + " (2)");
    TKonfigurace window(nullptr, host, host.Nls, 140, "Untitled 1");
    window.resize(800, 500);
    window.show();
    window.Tabs()->setCurrentIndex(TKonfigurace::Alphabetical);
    QApplication::processEvents();

    QListWidget* list = window.List(TKonfigurace::Alphabetical);
    const auto entry = [list](const QString& text) {
        return list->indexFromItem(list->findItems(text, Qt::MatchExactly).at(0));
    };
    EXPECT_EQ(TipOver(list, entry(test::QT(6013))), QString()); // shown whole
    EXPECT_EQ(TipOver(list, entry(longName)), longName);

    window.Tabs()->setCurrentIndex(TKonfigurace::Thematic);
    QApplication::processEvents();
    QTreeWidget* tree = window.Tree();
    QTreeWidgetItem* node = tree->findItems(longName + " (2)", Qt::MatchExactly | Qt::MatchRecursive).at(0);
    tree->scrollToItem(node);
    EXPECT_EQ(TipOver(tree, tree->indexFromItem(node)), longName + " (2)");
    QToolTip::hideText();
}

TEST(ConfigurationWindow, TheSplitterHandleCanBeSeenAndGrabbed) {
    Window w;
    w.Konfigurace.resize(800, 500);
    w.Konfigurace.show();
    QApplication::processEvents();
    QSplitter* splitter = w.Konfigurace.Splitter(TKonfigurace::Thematic);
    QSplitterHandle* handle = splitter->handle(1);
    EXPECT_GE(handle->width(), 5); // room for the mouse
    // A line the whole height of the handle sets it off from the panes beside it.
    const QImage picture = handle->grab().toImage();
    const QColor background = splitter->palette().color(QPalette::Window);
    bool line = false;
    for (int x = 0; x < picture.width() && !line; ++x) {
        line = true;
        for (int y = 0; y < picture.height(); ++y)
            line = line && picture.pixelColor(x, y) != background;
    }
    EXPECT_TRUE(line);
}

TEST(ConfigurationWindow, F1OpensTheHelpTopicOfThePageShown) {
    Window w;
    w.Konfigurace.Image().Table(TTableId::CapacityHeader)[2] = 2;
    w.Konfigurace.resize(800, 500);
    w.Konfigurace.show();
    w.Konfigurace.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.Konfigurace));
    QTreeWidget* tree = w.Konfigurace.Tree();
    tree->setCurrentItem(NodeWithText(tree, 6100)->child(0)); // the internal lines, topic 2
    auto* page = qobject_cast<TFVL*>(w.Konfigurace.Page());
    ASSERT_NE(page, nullptr);

    // From a control of the page and from the index alike.
    page->NameEdit(1)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), page->NameEdit(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    tree->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(w.Host.HelpTopics, (std::vector<int>{2, 2}));

    // A group's description has the help of its description text.
    tree->setCurrentItem(NodeWithText(tree, 6100));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(w.Host.HelpTopics, (std::vector<int>{2, 2, 6071}));
}

} // namespace
} // namespace zelvo
