/*
 * Runs a configuration window in the MDI area. It owns a full TData image and shows it through
 * four tabs, each a splitter with an index on the left and a slot on the right. One shared panel,
 * the title with a scrolling page area, moves into the slot of the tab being shown, and at most
 * one page object exists at a time; selecting an index entry destroys that page and creates the
 * one for the entry's topic. The splitter position is kept the same on every tab and reported
 * outward. The status line shows origin, link, access level and incomplete state, and the caption
 * joins the site name, the document name and the incomplete note.
 */
#include "config/TKonfigurace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "config/TData.h"
#include "config/TDialogHost.h"
#include "editors/IndexLists.h"
#include "editors/PageCatalogue.h"
#include "editors/TCutTextTip.h"
#include "editors/TDForm.h"
#include "editors/TGripSplitter.h"
#include "editors/TopicIndex.h"
#include "text/TNLS.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {
// A tree entry's position in ThematicTree, used to look its node up again when it is selected.
constexpr int TreePositionRole = Qt::UserRole + 2;
constexpr int PageMargin = 4;
// The tab captions use four consecutive text ids starting at this base; an empty text keeps the
// built-in caption.
constexpr int TabCaptionTexts = 6150;
const char* const DesignTabCaptions[4] = {"První instalace", "Tématický rejstřík", "Abecední rejstřík",
                                          "Zkrácené volby"};

// A page with lines of text: the picture of a topic beside the group folders.
QIcon TopicIcon() {
    QPixmap page(16, 16);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(Qt::white);
    painter.drawRect(3, 1, 10, 13);
    for (int y = 4; y <= 11; y += 2)
        painter.drawLine(5, y, 11, y);
    return QIcon(page);
}

// The lists of the index and whether each is sorted by its texts.
struct TIndexList {
    // Sorted is passed on to FillIndexList to decide the order of the entries.
    TKonfigurace::Tab Tab;
    std::span<const TIndexEntry> (*Entries)();
    bool Sorted;
};

// The thematic tab is built as a tree, so it is not among these lists.
constexpr TIndexList IndexLists[] = {
    {TKonfigurace::FirstInstallation, FirstInstallationIndex, true},
    {TKonfigurace::Alphabetical, AlphabeticalIndex, true},
    {TKonfigurace::ShortDialling, ShortDialIndex, false},
};
} // namespace

// The image is made with the host. The splitter width given here is the one every tab starts with.
TKonfigurace::TKonfigurace(QWidget* parent, TDialogHost& host, TNLS& texts, int splitterPosition, const QString& name)
    : QMdiSubWindow(parent), Host(host), Nls(texts), Data(std::make_unique<TData>(TImageVariant::Full, host)),
      SplitterWidth(splitterPosition), DocumentName(name) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetTag(this, 6100);
    resize(517, 333);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    TabWidget = new QTabWidget(content);
    layout->addWidget(TabWidget, 1);
    auto* status = new QStatusBar(content);
    OriginPanel = new QLabel(QStringLiteral("---"), status);
    LinkPanel = new QLabel(status);
    AccessPanel = new QLabel(status);
    StatePanel = new QLabel(status);
    StatePanel->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    status->addWidget(OriginPanel);
    status->addWidget(LinkPanel);
    status->addWidget(AccessPanel);
    status->addWidget(StatePanel, 1);
    layout->addWidget(status);
    setWidget(content);

    // The title bar and the page area are shared: they move to the tab that is shown.
    PagePanel = new QWidget;
    auto* panelLayout = new QVBoxLayout(PagePanel);
    panelLayout->setContentsMargins(PageMargin, 0, 0, 0);
    Title = new QLabel(PagePanel);
    Title->setFrameShape(QFrame::Panel);
    Title->setFrameShadow(QFrame::Raised);
    QFont bold = Title->font();
    bold.setBold(true);
    Title->setFont(bold);
    PageArea = new QScrollArea(PagePanel);
    PageArea->setWidgetResizable(true);
    panelLayout->addWidget(Title);
    panelLayout->addWidget(PageArea, 1);

    BuildIndexes();
    // Connected only after the tabs are added, so adding them runs no handler. OnTabChanged is
    // then called directly, because setCurrentIndex emits only when the index actually changes.
    connect(TabWidget, &QTabWidget::currentChanged, this, &TKonfigurace::OnTabChanged);
    for (int t = 0; t < 4; ++t)
        if (const std::string text = Nls.GetText(TabCaptionTexts + t); !text.empty())
            TabWidget->setTabText(t, QString::fromStdString(text));
    TabWidget->setCurrentIndex(Thematic);
    OnTabChanged(Thematic);
    UpdateCaption();
}

TKonfigurace::~TKonfigurace() {
    // Closing is set before the page goes, so a ReloadPage during teardown does not reload the
    // page.
    Closing = true;
    DestroyPage();
}

void TKonfigurace::BuildIndexes() {
    FirstList = new QListWidget;
    AlphabeticalList = new QListWidget;
    ShortDialList = new QListWidget;
    for (const TIndexList& index : IndexLists)
        FillIndexList(List(index.Tab), Nls, index.Entries(), index.Sorted);

    TreeIndex = new QTreeWidget;
    TreeIndex->setHeaderHidden(true);
    const auto tree = ThematicTree();
    // lastAtLevel holds the latest item at each level, so a node of level n hangs under the last
    // node of level n-1. The tree must list parents before their children, with levels 0 to 2.
    // Example: levels 0, 1, 2, 1 give A, A>B, A>B>C and A>D.
    std::vector<QTreeWidgetItem*> lastAtLevel(3, nullptr);
    const QIcon topicIcon = TopicIcon();
    const QIcon groupIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const TTreeNode& node = tree[i];
        QTreeWidgetItem* item =
            node.Level == 0 ? new QTreeWidgetItem(TreeIndex) : new QTreeWidgetItem(lastAtLevel[node.Level - 1]);
        item->setData(0, TreePositionRole, static_cast<int>(i));
        item->setData(0, IndexTextRole, node.TextId);
        item->setText(0, QString::fromStdString(Nls.GetText(node.TextId)));
        // Every item starts with the topic picture and becomes a folder once a child is attached
        // under it.
        item->setIcon(0, topicIcon);
        if (node.Level > 0)
            lastAtLevel[node.Level - 1]->setIcon(0, groupIcon);
        lastAtLevel[node.Level] = item;
    }
    TreeIndex->installEventFilter(this);
    // Expanding everything reports leaves too: only groups change their picture.
    connect(TreeIndex, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (item->childCount() > 0)
            item->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
    });
    connect(TreeIndex, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (item->childCount() > 0)
            item->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
    });

    // The array order is the tab order: tab t shows indexes[t] and uses PageSlots[t].
    QAbstractItemView* indexes[4] = {FirstList, TreeIndex, AlphabeticalList, ShortDialList};
    for (int t = 0; t < 4; ++t) {
        // A narrow index cuts long names; the whole name shows as the entry's tooltip.
        indexes[t]->setItemDelegate(new TCutTextTip(indexes[t]));
        Splitters[t] = new TGripSplitter(Qt::Horizontal);
        Splitters[t]->addWidget(indexes[t]);
        PageSlots[t] = new QWidget;
        auto* slotLayout = new QVBoxLayout(PageSlots[t]);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        Splitters[t]->addWidget(PageSlots[t]);
        Splitters[t]->setStretchFactor(1, 1);
        // The page side gets the rest of the window width, and at least 1 pixel.
        Splitters[t]->setSizes({SplitterWidth, std::max(1, width() - SplitterWidth)});
        // Moving any splitter moves every other splitter to the same position and emits the new
        // position.
        connect(Splitters[t], &QSplitter::splitterMoved, this, [this, t](int position) {
            SetSplitterPosition(position);
            emit SplitterMoved(position);
        });
        TabWidget->addTab(Splitters[t], QString::fromUtf8(DesignTabCaptions[t]));
    }
    // Each list starts on its first row, and its signal is connected only afterwards, so setting
    // the row shows no page.
    for (Tab tab : {FirstInstallation, Alphabetical, ShortDialling}) {
        QListWidget* list = List(tab);
        list->setCurrentRow(0);
        connect(list, &QListWidget::currentRowChanged, this, [this, tab](int row) { OnListSelection(tab, row); });
    }
    // The tree is connected after its first item is made current, for the same reason.
    TreeIndex->setCurrentItem(TreeIndex->topLevelItem(0));
    connect(TreeIndex, &QTreeWidget::currentItemChanged, this, &TKonfigurace::OnTreeSelection);
}

QListWidget* TKonfigurace::List(Tab tab) const {
    switch (tab) {
    case FirstInstallation:
        return FirstList;
    case Alphabetical:
        return AlphabeticalList;
    case ShortDialling:
        return ShortDialList;
    case Thematic:
        break;
    }
    // The thematic tab has a tree instead of a list, so no list is returned for it.
    return nullptr;
}

void TKonfigurace::SetSplitterPosition(int width) {
    SplitterWidth = width;
    for (QSplitter* splitter : Splitters) {
        // Signals are blocked so that setting the sizes does not run the splitterMoved handler
        // again.
        const QSignalBlocker quiet(splitter);
        // The total is at least width + 1, so the page keeps a pixel: a splitter 100 wide set to
        // 150 gets the sizes 150 and 1.
        const int total = std::max(splitter->width(), width + 1);
        splitter->setSizes({width, total - width});
    }
}

void TKonfigurace::DestroyPage() {
    if (!CurrentPage)
        return;
    // The page is hidden and allowed to leave, then taken back out of the scroll area, which would
    // otherwise delete it when the next widget is set. After that the unique pointer frees it.
    CurrentPage->hide();
    CurrentPage->Leave();
    PageArea->takeWidget();
    CurrentPage.reset();
}

void TKonfigurace::ShowPage(int topic, int descriptionText) {
    DestroyPage();
    // The page is created with the page area, the image, the texts, any pending jump parameters
    // and the description text. It is opened before it goes into the area and is shown.
    TPageContext context{PageArea, Data.get(), &Nls, Jump, descriptionText};
    CurrentPage = CreatePage(topic, context);
    CurrentPage->Open();
    PageArea->setWidget(CurrentPage.get());
    CurrentPage->show();
    Title->setText(CurrentPage->Caption());
}

void TKonfigurace::ShowTopic(int topic) {
    ShowPage(topic, 0);
}

void TKonfigurace::ShowGroup(int treePosition) {
    const TTreeNode& node = ThematicTree()[static_cast<std::size_t>(treePosition)];
    // A group shows the shared group page, with a description text offset from the group's node
    // value.
    ShowPage(GroupTopic, GroupDescriptionBase + node.Value);
}

void TKonfigurace::OnTreeSelection(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    // No page is shown while Selecting is set or when nothing is current.
    if (!current || Selecting)
        return;
    // The shown page may keep the user on its topic.
    if (previous && CurrentPage && !CurrentPage->AcceptInput()) {
        const QSignalBlocker quiet(TreeIndex);
        TreeIndex->setCurrentItem(previous);
        return;
    }
    const int position = current->data(0, TreePositionRole).toInt();
    if (IsGroup(ThematicTree(), static_cast<std::size_t>(position)))
        ShowGroup(position);
    else
        ShowTopic(ThematicTree()[static_cast<std::size_t>(position)].Value);
}

void TKonfigurace::OnListSelection(Tab tab, int row) {
    // Only the list of the tab being shown changes the page; a row change in a hidden list does
    // nothing.
    if (Selecting || row < 0 || TabWidget->currentIndex() != tab)
        return;
    ShowTopic(List(tab)->item(row)->data(IndexTopicRole).toInt());
}

void TKonfigurace::OnTabChanged(int tab) {
    // The old tab's page goes first, then the shared panel moves into the new tab's slot. The
    // splitter position is applied again and the new tab's current entry is shown.
    DestroyPage();
    PageSlots[tab]->layout()->addWidget(PagePanel);
    SetSplitterPosition(SplitterWidth);
    ShowCurrentEntry();
}

void TKonfigurace::ShowCurrentEntry() {
    const int tab = TabWidget->currentIndex();
    if (tab == Thematic) {
        if (QTreeWidgetItem* item = TreeIndex->currentItem())
            OnTreeSelection(item, nullptr);
        return;
    }
    QListWidget* list = List(static_cast<Tab>(tab));
    if (list->currentItem())
        ShowTopic(list->currentItem()->data(IndexTopicRole).toInt());
}

void TKonfigurace::JumpToTopic(int topic, std::array<int, 3> parameters) {
    // The parameters are kept for the page the jump creates. The jump itself runs from the event
    // loop after the current handler returns.
    Jump = parameters;
    QTimer::singleShot(0, this, [this, topic] { HandleJump(topic); });
}

void TKonfigurace::HandleJump(int topic) {
    const int tab = TabWidget->currentIndex();
    // In the tree, the first leaf with this topic is selected. If it is already current, no
    // selection change follows, so the page is shown directly. The short-dialling tab does not
    // search for the topic.
    if (tab == Thematic) {
        for (QTreeWidgetItemIterator it(TreeIndex); *it; ++it) {
            const int position = (*it)->data(0, TreePositionRole).toInt();
            if (!IsGroup(ThematicTree(), static_cast<std::size_t>(position)) &&
                ThematicTree()[static_cast<std::size_t>(position)].Value == topic) {
                if (TreeIndex->currentItem() == *it)
                    ShowTopic(topic);
                else
                    TreeIndex->setCurrentItem(*it); // its selection shows the page
                break;
            }
        }
    } else if (tab == FirstInstallation || tab == Alphabetical) {
        QListWidget* list = List(static_cast<Tab>(tab));
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(IndexTopicRole).toInt() != topic)
                continue;
            {
                // The row is set with signals blocked, so the page is shown once, by ShowTopic.
                const QSignalBlocker quiet(list);
                list->setCurrentRow(row);
            }
            ShowTopic(topic);
            break;
        }
    }
    // Reset after every jump, found or not, so later pages do not receive its parameters.
    Jump = {0, 0, 0};
}

void TKonfigurace::ReloadPage() {
    if (CurrentPage && !Closing)
        CurrentPage->Reload();
    // Every change of access level and every new content ends in a reload.
    ShowState();
}

void TKonfigurace::ShowState() {
    const auto text = [this](int id) { return QString::fromStdString(Nls.GetText(id)); };
    // The access level maps to one of three texts; any level other than User or Supervisor shows
    // the third.
    AccessPanel->setText(text(Data->AccessLevel == Access::User         ? 9706
                              : Data->AccessLevel == Access::Supervisor ? 9707
                                                                        : 9708));
    // The state panel stays empty while the image is complete.
    StatePanel->setText(Data->Incomplete() ? text(9701) : QString());
    // A status line squeezes its panels when one of them stretches: each keeps room for its text.
    for (QLabel* panel : {OriginPanel, LinkPanel, AccessPanel, StatePanel})
        panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(panel->text()) + 2 * panel->margin() + 4);
    UpdateCaption();
}

void TKonfigurace::StorePageInput() {
    if (CurrentPage)
        CurrentPage->StoreInput();
}

bool TKonfigurace::PageAcceptsInput() {
    return !CurrentPage || CurrentPage->AcceptInput();
}

void TKonfigurace::PrintPage(QPrinter& printer) {
    if (CurrentPage)
        CurrentPage->Print(printer);
}

void TKonfigurace::UpdateTexts() {
    // ShowState also refreshes the caption for the new language.
    ShowState();
    for (int t = 0; t < 4; ++t)
        if (const std::string text = Nls.GetText(TabCaptionTexts + t); !text.empty())
            TabWidget->setTabText(t, QString::fromStdString(text));
    for (const TIndexList& index : IndexLists) {
        // The lists are refilled with signals blocked so that the rebuild shows no page. Tree
        // items keep their text id and are only relabelled, so the tree selection stays.
        const QSignalBlocker quiet(List(index.Tab));
        FillIndexList(List(index.Tab), Nls, index.Entries(), index.Sorted);
    }
    for (QTreeWidgetItemIterator it(TreeIndex); *it; ++it)
        (*it)->setText(0, QString::fromStdString(Nls.GetText((*it)->data(0, IndexTextRole).toInt())));
    if (CurrentPage) {
        CurrentPage->UpdateTexts();
        Title->setText(CurrentPage->Caption());
    }
}

void TKonfigurace::SetName(const QString& name) {
    DocumentName = name;
    UpdateCaption();
}

void TKonfigurace::SetFile(const QString& path) {
    DocumentName = path;
    FileKnown = true;
    UpdateCaption();
}

void TKonfigurace::SetSiteName(const QString& site) {
    SiteName = site;
    UpdateCaption();
}

void TKonfigurace::UpdateCaption() {
    // A file is shown by its file name alone, any other name as given. Example: site "Main" with
    // file /x/a.cfg gives "Main : a.cfg", followed by the incomplete note when it applies.
    QString shown = FileKnown ? QFileInfo(DocumentName).fileName() : DocumentName;
    if (Data->Incomplete())
        shown += " (" + QString::fromStdString(Nls.GetText(9701)) + ')';
    setWindowTitle(SiteName.isEmpty() ? shown : SiteName + " : " + shown);
}

void TKonfigurace::SetStatus(const QString& origin, const QString& link) {
    OriginPanel->setText(origin);
    LinkPanel->setText(link);
    ShowState();
}

QString TKonfigurace::StatusOrigin() const {
    return OriginPanel->text();
}
QString TKonfigurace::StatusLink() const {
    return LinkPanel->text();
}

void TKonfigurace::closeEvent(QCloseEvent* event) {
    // The close question is asked only while Closing is still unset. When the question refuses,
    // the close is ignored and the window stays.
    if (!Closing && CloseQuestion && !CloseQuestion(*this)) {
        event->ignore();
        return;
    }
    // Once the close is accepted, later closes skip the question and the page goes before the base
    // class closes the window.
    Closing = true;
    DestroyPage();
    QMdiSubWindow::closeEvent(event);
}

int TKonfigurace::HelpContext() const {
    // 0 means the window has no help topic.
    return CurrentPage ? CurrentPage->HelpContext() : 0;
}

void TKonfigurace::keyPressEvent(QKeyEvent* event) {
    // F1 reaches the window from whichever of its controls has the focus, since none of them
    // takes the key for itself.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && HelpContext() != 0) {
        Host.ShowHelpTopic(HelpContext());
        event->accept();
        return;
    }
    QMdiSubWindow::keyPressEvent(event);
}

bool TKonfigurace::eventFilter(QObject* watched, QEvent* event) {
    // Enter opens a closed group of the tree and closes an open one.
    if (watched == TreeIndex && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && TreeIndex->currentItem() &&
            TreeIndex->currentItem()->childCount() > 0) {
            TreeIndex->currentItem()->setExpanded(!TreeIndex->currentItem()->isExpanded());
            // The key is consumed, so the tree does not also handle Enter.
            return true;
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

} // namespace zelvo
