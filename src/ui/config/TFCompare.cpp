/*
 * Compares two configuration images and shows where they differ. Each combo box lists the open
 * configuration windows plus a file entry, and the second one also lists the exchange. Chosen
 * turns a selection into a TSource, and Obtain turns a source into an image: either a window's own
 * image or one read into TemporaryA or TemporaryB. CompareImages fills Found, which ShowRows
 * groups by topic in the tree and ApplyFilter hides by text. Each tree row keeps its index into
 * Found, so a double-click can open the editing page in a window side, and Print lays out the same
 * rows on sheets.
 */
#include "config/TFCompare.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>

#include "app/TMainForm.h"
#include "compare/CompareImages.h"
#include "config/DosDateTime.h"
#include "config/TData.h"
#include "config/TKonfigurace.h"
#include "config/Version.h"
#include "widgets/ApplicationPrinter.h"
#include "widgets/TModals.h"

namespace zelvo {

namespace {

// Texts of this window.
constexpr int CaptionText = 9300, FileText = 9301, ExchangeText = 9302, CompareText = 9303, PrintText = 9304,
              FilterText = 9305, RecordText = 9306, FieldText = 9307, CountText = 9308, SameText = 9309,
              SourceText = 9310;

// Where a row of the tree points in the list of differences.
constexpr int RowRole = Qt::UserRole + 1;

// The order of the tree's four columns, matching the headers set in UpdateTexts.
enum Column { RecordColumn, FieldColumn, AColumn, BColumn };

} // namespace

// The window is top-level but owned by the main form, and it deletes itself on close. The lists
// are filled before the active window is looked up, because findData needs its entry. When active
// is null or not listed, the first entry stays selected.
TFCompare::TFCompare(TMainForm& main, TKonfigurace* active) : QWidget(&main, Qt::Window), Main(main) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QGridLayout(this);
    ListA = new QComboBox(this);
    ListB = new QComboBox(this);
    CompareButton = new QPushButton(this);
    PrintButton = new QPushButton(this);
    // Printing needs both images, so the button starts disabled, and only ShowRows turns it on.
    PrintButton->setEnabled(false);
    FilterLabel = new QLabel(this);
    FilterEdit = new QLineEdit(this);
    FilterEdit->setClearButtonEnabled(true);
    Tree = new QTreeWidget(this);
    Tree->setColumnCount(4);
    Tree->setUniformRowHeights(true);
    Tree->header()->setSectionResizeMode(QHeaderView::Interactive);
    SummaryLabel = new QLabel(this);
    layout->addWidget(new QLabel(QStringLiteral("A"), this), 0, 0);
    layout->addWidget(ListA, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("B"), this), 0, 2);
    layout->addWidget(ListB, 0, 3);
    layout->addWidget(CompareButton, 0, 4);
    layout->addWidget(PrintButton, 0, 5);
    layout->addWidget(FilterLabel, 1, 0);
    layout->addWidget(FilterEdit, 1, 1, 1, 3);
    layout->addWidget(Tree, 2, 0, 1, 6);
    layout->addWidget(SummaryLabel, 3, 0, 1, 6);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    connect(CompareButton, &QPushButton::clicked, this, [this] { Compare(); });
    connect(PrintButton, &QPushButton::clicked, this, [this] {
        // The dialog edits the application's shared printer, and the list is printed to it only
        // when the dialog is accepted.
        QPrintDialog dialog(&ApplicationPrinter(), this);
        if (TModals::Run(dialog) == QDialog::Accepted)
            Print(ApplicationPrinter());
    });
    connect(FilterEdit, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    // OpenRow gets the clicked item and itself ignores group rows.
    connect(Tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { OpenRow(item); });
    FillLists();
    if (active) {
        const int at = ListA->findData(QVariant::fromValue(static_cast<QObject*>(active)));
        if (at >= 0)
            ListA->setCurrentIndex(at);
    }
    // UpdateTexts refills the lists once more, so the second side is moved off the first again
    // after the active window has been selected.
    UpdateTexts();
    resize(760, 480);
}

TFCompare::~TFCompare() = default;

// Looks a text up in the main form's current language.
QString TFCompare::Text(int id) const {
    return QString::fromStdString(Main.Language().GetText(id));
}

QString TFCompare::Shown(const TCompareText& text) const {
    return QString::fromStdString(CompareTextShown(text, Main.Language()));
}

// Reapplies every text after a language change. The lists are rebuilt because their file and
// exchange entries are texts. The rows are redrawn only while a comparison holds both images.
void TFCompare::UpdateTexts() {
    setWindowTitle(Text(CaptionText));
    CompareButton->setText(Text(CompareText));
    PrintButton->setText(Text(PrintText));
    FilterLabel->setText(Text(FilterText));
    Tree->setHeaderLabels({Text(RecordText), Text(FieldText), QStringLiteral("A"), QStringLiteral("B")});
    FillLists();
    if (ImageA && ImageB)
        ShowRows();
}

// Each list offers the open windows, a file and (second side) the exchange.
void TFCompare::FillLists() {
    for (QComboBox* list : {ListA, ListB}) {
        // The index is kept, not the item. With the same windows in the same order, the same entry
        // comes back; when the list became shorter than the index, the first entry, which a combo
        // box selects on its first insertion, stays.
        const int kept = list->currentIndex();
        list->clear();
        for (TKonfigurace* window : Main.ConfigurationWindows())
            list->addItem(window->windowTitle(), QVariant::fromValue(static_cast<QObject*>(window)));
        // The special entries carry a string as their data, while window entries carry their
        // object; Chosen tells them apart by that string.
        list->addItem(Text(FileText), QStringLiteral("file"));
        if (list == ListB)
            list->addItem(Text(ExchangeText), QStringLiteral("exchange"));
        if (kept >= 0 && kept < list->count())
            list->setCurrentIndex(kept);
    }
    // The second side starts at what the first is not: the next window, else a file.
    if (ListB->currentIndex() == ListA->currentIndex() && ListB->count() > 1)
        ListB->setCurrentIndex(std::min(ListA->currentIndex() + 1, ListB->count() - 1));
}

// A window entry whose window no longer exists yields kind Window with a null Window, and Obtain
// refuses that side.
TFCompare::TSource TFCompare::Chosen(int side) const {
    const QComboBox* list = side == 0 ? ListA : ListB;
    const QVariant chosen = list->currentData();
    TSource source;
    if (chosen.toString() == QStringLiteral("file"))
        source.Kind = TSource::TKind::File;
    else if (chosen.toString() == QStringLiteral("exchange"))
        source.Kind = TSource::TKind::Exchange;
    else
        source.Window = qobject_cast<TKonfigurace*>(chosen.value<QObject*>());
    return source;
}

bool TFCompare::Compare() {
    return Compare(Chosen(0), Chosen(1));
}

// A window side first stores the input of its open page, so its image holds what is on screen.
// File and exchange sides are read into a fresh temporary image. The name is set only when a
// non-null image is returned.
const TData* TFCompare::Obtain(const TSource& source, std::unique_ptr<TData>& temporary, QString& name) {
    switch (source.Kind) {
    case TSource::TKind::Window:
        if (!source.Window)
            return nullptr;
        source.Window->StorePageInput();
        name = source.Window->windowTitle();
        return &source.Window->Image();
    case TSource::TKind::File: {
        // A path given in the source is used as it is. Otherwise the main form asks for one, and
        // an empty answer ends this side with null.
        const QString path = source.Path.isEmpty() ? Main.AskConfigurationFile() : source.Path;
        if (path.isEmpty())
            return nullptr;
        temporary = std::make_unique<TData>(TImageVariant::Full, Main);
        if (!Main.LoadFileInto(*temporary, path))
            return nullptr;
        name = path;
        return temporary.get();
    }
    case TSource::TKind::Exchange:
        temporary = std::make_unique<TData>(TImageVariant::Full, Main);
        if (!Main.ReadExchangeInto(*temporary))
            return nullptr;
        name = Text(ExchangeText);
        return temporary.get();
    }
    // Reached only by a kind outside the three handled ones.
    return nullptr;
}

bool TFCompare::Compare(const TSource& a, const TSource& b) {
    // The lists show the sides compared.
    for (const auto& [list, source] : {std::pair{ListA, &a}, std::pair{ListB, &b}}) {
        const QVariant wanted = source->Kind == TSource::TKind::File ? QVariant(QStringLiteral("file"))
                                : source->Kind == TSource::TKind::Exchange
                                    ? QVariant(QStringLiteral("exchange"))
                                    : QVariant::fromValue(static_cast<QObject*>(source->Window.data()));
        if (const int at = list->findData(wanted); at >= 0)
            list->setCurrentIndex(at);
    }
    // Images and rows are cleared before anything is obtained. Obtain replaces the temporaries the
    // old images may point into, and a failure must leave no rows that refer to them.
    ImageA = ImageB = nullptr;
    Found.clear();
    // The sides are kept so that OpenRow can find a window to open.
    SideA = a;
    SideB = b;
    ImageA = Obtain(a, TemporaryA, NameA);
    // B is not obtained when A failed, so the user is not asked for a second file for nothing.
    ImageB = ImageA ? Obtain(b, TemporaryB, NameB) : nullptr;
    if (!ImageA || !ImageB) {
        ImageA = ImageB = nullptr;
        // With no images, ShowRows empties the tree and the summary and disables printing.
        ShowRows();
        return false;
    }
    Found = CompareImages(*ImageA, *ImageB);
    ShowRows();
    return true;
}

// Rows come in the order of Found. A new bold, expanded group starts whenever the topic text
// differs from that of the previous row, so rows of one topic fall into several groups unless they
// are adjacent in Found.
void TFCompare::ShowRows() {
    Tree->clear();
    PrintButton->setEnabled(ImageA && ImageB);
    if (!ImageA || !ImageB) {
        SummaryLabel->clear();
        return;
    }
    QTreeWidgetItem* group = nullptr;
    QString groupTopic;
    for (std::size_t i = 0; i < Found.size(); ++i) {
        const TCompareRow& row = Found[i];
        const QString topic = Shown(CompareTopic(row.Table));
        if (!group || topic != groupTopic) {
            group = new QTreeWidgetItem(Tree, {topic});
            group->setFirstColumnSpanned(true);
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            group->setExpanded(true);
            groupTopic = topic;
        }
        auto* item = new QTreeWidgetItem(group, {Shown(row.Record), Shown(row.Field), Shown(row.A), Shown(row.B)});
        // The index into Found lets OpenRow reach the row whatever the filter hides.
        item->setData(0, RowRole, static_cast<int>(i));
    }
    for (int c = 0; c < Tree->columnCount(); ++c)
        Tree->resizeColumnToContents(c);
    // CountText takes the number of differences as its argument: 12 rows put 12 into it.
    SummaryLabel->setText(Found.empty() ? Text(SameText) : Text(CountText).arg(Found.size()));
    // The filter text already typed applies to the new rows as well.
    ApplyFilter();
}

// An empty filter shows everything. A group whose topic contains the text shows all its rows;
// otherwise a row shows when any column contains the text, ignoring case. A group with no row
// shown is hidden. Example: the filter "net" shows every row of a group named "Network".
void TFCompare::ApplyFilter() {
    const QString wanted = FilterEdit->text().trimmed();
    for (int g = 0; g < Tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = Tree->topLevelItem(g);
        const bool groupMatches = group->text(0).contains(wanted, Qt::CaseInsensitive);
        int shown = 0;
        for (int r = 0; r < group->childCount(); ++r) {
            QTreeWidgetItem* item = group->child(r);
            bool matches = wanted.isEmpty() || groupMatches;
            for (int c = 0; c < Tree->columnCount() && !matches; ++c)
                matches = item->text(c).contains(wanted, Qt::CaseInsensitive);
            item->setHidden(!matches);
            shown += matches ? 1 : 0;
        }
        group->setHidden(shown == 0);
    }
}

void TFCompare::OpenRow(QTreeWidgetItem* item) {
    // Group rows have no parent and carry no index, so they are skipped.
    if (!item || !item->parent())
        return;
    const TCompareRow& row = Found[static_cast<std::size_t>(item->data(0, RowRole).toInt())];
    // A negative EditorTopic means that no page edits this row.
    if (row.EditorTopic < 0)
        return;
    // The window side of the comparison: the first side's window, else the second's.
    TKonfigurace* window = SideA.Kind == TSource::TKind::Window ? SideA.Window.data() : nullptr;
    if (!window && SideB.Kind == TSource::TKind::Window)
        window = SideB.Window.data();
    if (!window)
        return;
    // The window is activated in the main form's area before its page changes.
    Main.Area()->setActiveSubWindow(window);
    window->ShowTopic(row.EditorTopic);
}

QString TFCompare::Heading(const TData& image, const QString& name) const {
    const ConstBytes settings = image.Table(TTableId::ModemSettings);
    const std::uint32_t stamp = std::max(GetLe32(settings, 7), GetLe32(settings, 11));
    QString changed = QStringLiteral("-");
    if (const auto parts = DecodeDosDateTime(stamp))
        changed = QStringLiteral("%1.%2.%3 %4:%5")
                      .arg(parts->Day)
                      .arg(parts->Month)
                      .arg(parts->Year)
                      .arg(parts->Hour)
                      .arg(parts->Minute, 2, 10, QLatin1Char('0'));
    // SourceText takes the name, the version and the change time as its three arguments, in that
    // order.
    return Text(SourceText).arg(name, QString::fromStdString(VersionText(image.VersionWord())), changed);
}

// A list on as many sheets as it needs: the two sources, then each topic in bold and its rows
// in four columns, drawn as text.
void TFCompare::Print(QPrinter& printer) {
    // Nothing is printed without both images, or when the painter cannot start on the printer.
    if (!ImageA || !ImageB)
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // Half an inch is kept on every side: at 600 dpi the text starts at x 300, and the width is
    // the page width minus 600.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int inch = printer.resolution();
    const int left = inch / 2;
    const int width = page.width() - inch;
    QFont font(QStringLiteral("Arial"), 9);
    painter.setFont(font);
    // The line pitch is 1.2 times the font height: a 50-pixel font gives 60.
    const int line = painter.fontMetrics().height() * 6 / 5;
    int y = inch / 2;
    // Starts a new sheet when the next line would cross the bottom half-inch margin, then
    // continues at the top margin.
    auto newLineRoom = [&] {
        if (y + line > page.height() - inch / 2) {
            printer.newPage();
            y = inch / 2;
        }
    };
    auto drawLine = [&](const QStringList& cells, bool bold) {
        newLineRoom();
        QFont shown = font;
        shown.setBold(bold);
        painter.setFont(shown);
        const int columns = static_cast<int>(cells.size());
        // The cells share the width evenly, so a single cell takes all of it. Each cell is elided
        // 8 pixels short of its column, leaving a gap between columns.
        const int columnWidth = width / std::max(1, columns);
        for (int c = 0; c < columns; ++c)
            painter.drawText(QRect(left + c * columnWidth, y, columnWidth - 8, line), Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(cells[c], Qt::ElideRight, columnWidth - 8));
        y += line;
    };
    drawLine({Text(CaptionText)}, true);
    drawLine({QStringLiteral("A: ") + Heading(*ImageA, NameA)}, false);
    drawLine({QStringLiteral("B: ") + Heading(*ImageB, NameB)}, false);
    // Half a line of space separates the heading from the rows.
    y += line / 2;
    // With no differences, the single same-configuration line stands in for the rows.
    if (Found.empty())
        drawLine({Text(SameText)}, false);
    QString topic;
    for (const TCompareRow& row : Found) {
        // Topics are grouped as in ShowRows: each new topic text gets a third of a line of space
        // and a bold line.
        if (const QString shown = Shown(CompareTopic(row.Table)); shown != topic) {
            y += line / 3;
            drawLine({shown}, true);
            topic = shown;
        }
        drawLine({Shown(row.Record), Shown(row.Field), Shown(row.A), Shown(row.B)}, false);
    }
    painter.end();
}

} // namespace zelvo
