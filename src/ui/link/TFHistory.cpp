#include "link/TFHistory.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <system_error>

#include "config/Version.h"
#include "file/ConfigFile.h"
#include "file/FileCounts.h"
#include "text/TNLS.h"
#include "widgets/CenterOver.h"
#include "widgets/TQuestions.h"

namespace zelvo {

namespace {

// Texts of this window.
constexpr int CaptionText = 9420, WhenText = 9421, KindText = 9422, SoftwareText = 9423, ReadText = 9424,
              WriteText = 9425, OpenText = 9426, DeleteText = 9427, DeleteQuestionText = 9428, NotDeletedText = 9429;
constexpr int CompareText = 9303, LevelText = 2006, UserText = 9706, SupervisorText = 9707;
constexpr int CloseCaption = 113; // common

// The line counts, headed by the short names the exchange's documents use, each explained by
// the information page's caption as its tool tip.
struct TCountColumn {
    const char* Heading;
    int Caption; // common
    unsigned TFileCounts::*Count;
};
constexpr TCountColumn CountColumns[] = {
    {"VL", 1701, &TFileCounts::InternalLines},  {"SYS", 1702, &TFileCounts::SystemPhones},
    {"CO", 1703, &TFileCounts::ExternalLines},  {"E&M", 1704, &TFileCounts::EmLines},
    {"ISDN", 1705, &TFileCounts::IsdnChannels}, {"GSM", 1706, &TFileCounts::GsmLines},
};
constexpr int ColumnCount = TFHistory::FirstCountColumn + static_cast<int>(std::size(CountColumns));

// Where a row points in the list of entries, and the entry's file, which outlives a new listing.
constexpr int EntryRole = Qt::UserRole + 1, FileRole = Qt::UserRole + 2;

// Configuration files are tens of kilobytes; a larger file is no entry of ours and shows "?".
constexpr qint64 LargestFile = 16 << 20;

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The header facts of an entry's file, read without loading it; nothing when it has none.
std::optional<TFileCounts> CountsOfFile(const std::filesystem::path& path) {
    QFile file(PathText(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestFile)
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return FileCountsOf(InspectFileBytes(
        ConstBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()))));
}

// The moment in the order of the entry's name, so the list reads like the folder; a second
// entry within one second shows its number after the time.
QString WhenShown(const THistoryEntry& entry) {
    const TLocalTime& t = entry.When;
    QString shown =
        QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
    if (entry.Serial > 1)
        shown += QStringLiteral(" (%1)").arg(entry.Serial);
    return shown;
}

} // namespace

TFHistory::TFHistory(QWidget* owner, const TNLS& texts, const QString& siteName, const QString& siteFile)
    : QDialog(owner), Texts(texts), SiteName(siteName),
      HistoryPath(HistoryFolder(std::filesystem::path(siteFile.toStdString()))) {
    Tree = new QTreeWidget(this);
    Tree->setColumnCount(ColumnCount);
    Tree->setRootIsDecorated(false);
    Tree->setUniformRowHeights(true);
    Tree->setAllColumnsShowFocus(true);
    Tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Tree->header()->setStretchLastSection(false);
    Tree->header()->setSectionsMovable(false);
    ComparePush = new QPushButton(this);
    OpenPush = new QPushButton(this);
    DeletePush = new QPushButton(this);
    ClosePush = new QPushButton(this);
    // Enter on the list opens the entry, as a double click does.
    OpenPush->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ComparePush);
    buttons->addWidget(OpenPush);
    buttons->addWidget(DeletePush);
    buttons->addStretch();
    buttons->addWidget(ClosePush);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tree);
    layout->addLayout(buttons);

    connect(ComparePush, &QPushButton::clicked, this, &TFHistory::CompareSelected);
    connect(OpenPush, &QPushButton::clicked, this, &TFHistory::OpenSelected);
    connect(DeletePush, &QPushButton::clicked, this, &TFHistory::DeleteSelected);
    connect(ClosePush, &QPushButton::clicked, this, &QDialog::reject);
    connect(Tree, &QTreeWidget::itemSelectionChanged, this, &TFHistory::EnableButtons);
    connect(Tree, &QTreeWidget::itemDoubleClicked, this, &TFHistory::OpenSelected);
    auto* deleteKey = new QShortcut(QKeySequence::Delete, Tree, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &TFHistory::DeleteSelected);

    Listed = ListHistory(HistoryPath);
    UpdateTexts();
    if (Tree->topLevelItemCount() > 0)
        Tree->setCurrentItem(Tree->topLevelItem(0));
    EnableButtons();
    Tree->setFocus();
    resize(sizeHint().width(), 420);
    CenterOver(owner, this);
}

QString TFHistory::Text(int id) const {
    return QString::fromStdString(Texts.GetText(id));
}

QString TFHistory::Folder() const {
    return PathText(HistoryPath);
}

void TFHistory::UpdateTexts() {
    setWindowTitle(SiteName.isEmpty() ? Text(CaptionText) : Text(CaptionText) + QStringLiteral(" - ") + SiteName);
    QStringList headings = {Text(WhenText), Text(KindText), Text(LevelText), Text(SoftwareText)};
    for (const TCountColumn& column : CountColumns)
        headings << QString::fromUtf8(column.Heading);
    Tree->setHeaderLabels(headings);
    for (int c = 0; c < static_cast<int>(std::size(CountColumns)); ++c) {
        Tree->headerItem()->setToolTip(FirstCountColumn + c,
                                       QString::fromStdString(Texts.CommonText(CountColumns[c].Caption)));
        Tree->headerItem()->setTextAlignment(FirstCountColumn + c, Qt::AlignRight | Qt::AlignVCenter);
    }
    ComparePush->setText(Text(CompareText));
    OpenPush->setText(Text(OpenText));
    DeletePush->setText(Text(DeleteText));
    ClosePush->setText(QString::fromStdString(Texts.CommonText(CloseCaption)));
    FillRows();
}

void TFHistory::SetActiveWindowExists(bool exists) {
    ActiveWindowExists = exists;
    EnableButtons();
}

void TFHistory::Refresh() {
    Listed = ListHistory(HistoryPath);
    FillRows();
}

// The rows again from Listed; the entries selected before stay selected, and so does the
// current one, by their files.
void TFHistory::FillRows() {
    // By the rows' own files: Listed may be a new listing already.
    QSet<QString> selected;
    for (const QTreeWidgetItem* item : Tree->selectedItems())
        selected.insert(item->data(WhenColumn, FileRole).toString());
    const QTreeWidgetItem* current = Tree->currentItem();
    const QString currentFile = current ? current->data(WhenColumn, FileRole).toString() : QString();

    const QSignalBlocker quiet(Tree);
    Tree->clear();
    QTreeWidgetItem* newCurrent = nullptr;
    for (std::size_t i = 0; i < Listed.size(); ++i) {
        const THistoryEntry& entry = Listed[i];
        QStringList cells = {WhenShown(entry), Text(entry.Kind == THistoryKind::Read ? ReadText : WriteText),
                             Text(entry.Supervisor ? SupervisorText : UserText)};
        if (const std::optional<TFileCounts> counts = CountsOfFile(entry.File)) {
            cells << QString::fromStdString(VersionText(counts->Version));
            for (const TCountColumn& column : CountColumns)
                cells << QString::number((*counts).*column.Count);
        } else {
            for (int c = SoftwareColumn; c < ColumnCount; ++c)
                cells << QStringLiteral("?");
        }
        auto* item = new QTreeWidgetItem(Tree, cells);
        const QString file = PathText(entry.File);
        item->setData(WhenColumn, EntryRole, static_cast<qulonglong>(i));
        item->setData(WhenColumn, FileRole, file);
        item->setToolTip(WhenColumn, QString::fromStdString(entry.File.filename().string()));
        for (int c = FirstCountColumn; c < ColumnCount; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (selected.contains(file))
            item->setSelected(true);
        if (file == currentFile)
            newCurrent = item;
    }
    if (newCurrent)
        Tree->setCurrentItem(newCurrent, 0, QItemSelectionModel::NoUpdate);
    FitColumns();
    EnableButtons();
}

// Every column as wide as its heading and its widest cell, and the list wide enough for all of
// them with room for a scroll bar, so nothing is cut in any language.
void TFHistory::FitColumns() {
    // A little air between the columns, which the contents' width alone leaves out.
    const int gap = Tree->fontMetrics().horizontalAdvance(QStringLiteral("  "));
    int width = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        Tree->resizeColumnToContents(c);
        Tree->setColumnWidth(c, Tree->columnWidth(c) + gap);
        width += Tree->columnWidth(c);
    }
    Tree->setMinimumWidth(width + 2 * Tree->frameWidth() + Tree->verticalScrollBar()->sizeHint().width());
}

std::vector<std::size_t> TFHistory::Selected() const {
    std::vector<std::size_t> indexes;
    for (const QTreeWidgetItem* item : Tree->selectedItems())
        indexes.push_back(item->data(WhenColumn, EntryRole).toULongLong());
    std::ranges::sort(indexes);
    return indexes;
}

void TFHistory::EnableButtons() {
    const std::size_t count = Selected().size();
    ComparePush->setEnabled(count == 2 || (count == 1 && ActiveWindowExists));
    OpenPush->setEnabled(count == 1);
    DeletePush->setEnabled(count >= 1);
}

void TFHistory::CompareSelected() {
    if (!ComparePush->isEnabled() || !CompareFiles)
        return;
    const std::vector<std::size_t> chosen = Selected(); // newest first
    if (chosen.size() == 2)
        CompareFiles(PathText(Listed[chosen[1]].File), PathText(Listed[chosen[0]].File));
    else
        CompareFiles(PathText(Listed[chosen[0]].File), QString());
}

void TFHistory::OpenSelected() {
    if (!OpenPush->isEnabled() || !OpenEntry)
        return;
    OpenEntry(PathText(Listed[Selected().front()].File));
}

void TFHistory::DeleteSelected() {
    const std::vector<std::size_t> chosen = Selected();
    if (chosen.empty())
        return;
    if (TQuestions::Ask(this, Text(CaptionText), Text(DeleteQuestionText).arg(chosen.size()),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) != QMessageBox::Yes)
        return;
    QStringList failed;
    for (const std::size_t index : chosen) {
        const std::filesystem::path& file = Listed[index].File;
        std::error_code error;
        // A file already gone is as good as deleted.
        std::filesystem::remove(file, error);
        if (error)
            failed << QString::fromStdString(file.filename().string()) + QStringLiteral(": ") +
                          QString::fromLocal8Bit(error.message().c_str());
    }
    Refresh();
    // The entry that took the place of the first one deleted is next, for the keyboard.
    if (const int count = Tree->topLevelItemCount(); count > 0 && Tree->selectedItems().isEmpty())
        Tree->setCurrentItem(Tree->topLevelItem(std::min(static_cast<int>(chosen.front()), count - 1)));
    if (!failed.isEmpty())
        TQuestions::Inform(this, Text(CaptionText), Text(NotDeletedText) + QStringLiteral("\n") + failed.join('\n'),
                           QMessageBox::Warning);
}

} // namespace zelvo
