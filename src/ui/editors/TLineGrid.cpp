/*
 * Builds and sizes a table of label cells and edit cells on a page. The constructor makes the
 * table with no rows, Rebuild resets the rows and the per-row edit matrix, and SetLabel and Edit
 * fill cells only on first use. ChainTabOrder links the edits row by row. FitColumns measures each
 * column and keeps the stretching column's base width, which FitToPage then widens into the page's
 * spare room. Because FitColumns reads the header items, ApplyHeadings should come before it, and
 * FitToPage should come after it, since StretchWidth starts at 0. An event filter on every edit
 * scrolls the focused cell into view.
 */
#include "editors/TLineGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "editors/FitGrid.h"
#include "text/TNLS.h"
#include "widgets/TTranslator.h"

namespace zelvo {

namespace {
constexpr int GridMargin = 4;
constexpr int Padding = 16; // room around a cell's widest text
} // namespace

TLineGrid::TLineGrid(QWidget* page, std::vector<TLineColumn> columns, int stretch)
    : QObject(page), Page(page), Columns(std::move(columns)), Stretch(stretch) {
    Grid = new QTableWidget(0, static_cast<int>(Columns.size()), page);
    Grid->move(GridMargin, GridMargin);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->horizontalHeader()->setHighlightSections(false);
    Grid->setSelectionMode(QAbstractItemView::NoSelection);
    Grid->setFocusPolicy(Qt::NoFocus);
    // Tab goes from edit to edit; the grid's own cursor would stop on the label cells.
    Grid->setTabKeyNavigation(false);
    Grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height taken from a default line edit's size hint plus 4 pixels, so a
    // frameless edit fits inside its cell.
    Grid->verticalHeader()->setDefaultSectionSize(QLineEdit().sizeHint().height() + 4);
}

int TLineGrid::RowCount() const {
    return static_cast<int>(Edits.size());
}

void TLineGrid::Rebuild(int count) {
    // The edits are deleted here, and the matrix is then refilled with nulls, one entry per column
    // for each row, so Edit makes new ones on first use.
    for (const auto& row : Edits)
        for (QLineEdit* edit : row)
            delete edit;
    Edits.clear();
    Grid->setRowCount(0);
    // Going through zero rows drops every label item as well, so no text from the old rows
    // survives at an index that is kept.
    Grid->setRowCount(count);
    Edits.assign(static_cast<std::size_t>(count), std::vector<QLineEdit*>(Columns.size(), nullptr));
}

void TLineGrid::SetLabel(int row, int column, const QString& text, std::optional<unsigned> rgb) {
    QTableWidgetItem* item = Grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // A label item is only enabled: it cannot be selected or edited.
        item->setFlags(Qt::ItemIsEnabled);
        if (Columns.at(static_cast<std::size_t>(column)).Centred)
            item->setTextAlignment(Qt::AlignCenter);
        Grid->setItem(row, column, item);
    }
    item->setText(text);
    if (rgb)
        item->setForeground(QColor::fromRgb(static_cast<QRgb>(*rgb)));
}

QLineEdit* TLineGrid::Edit(int row, int column) {
    // The reference points into the matrix, so a new edit is stored in place. at() throws for a
    // row or column outside the rebuilt grid.
    QLineEdit*& edit = Edits.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    if (!edit) {
        edit = new QLineEdit;
        edit->setFrame(false);
        // The grid filters the edit's events, so its focus-in scrolls the cell into view.
        edit->installEventFilter(this);
        Grid->setCellWidget(row, column, edit);
    }
    return edit;
}

void TLineGrid::ChainTabOrder() {
    // The walk is row-major and skips null label cells. With edits in columns 2, 3 and 4, the
    // chain runs 2→3→4 and then on to the next row's 2.
    QLineEdit* previous = nullptr;
    for (const auto& row : Edits)
        for (QLineEdit* edit : row) {
            if (!edit)
                continue;
            if (previous)
                QWidget::setTabOrder(previous, edit);
            previous = edit;
        }
}

void TLineGrid::ApplyHeadings(const TNLS& texts) {
    QStringList headings;
    for (const TLineColumn& column : Columns)
        headings << CommonCaption(texts, column.HeadingTag, column.Design);
    Grid->setHorizontalHeaderLabels(headings);
}

void TLineGrid::SetWidest(int column, const QString& widest) {
    Columns.at(static_cast<std::size_t>(column)).Widest = widest;
}

void TLineGrid::FitColumns() {
    const QFontMetrics header = Grid->horizontalHeader()->fontMetrics();
    const QFontMetrics cells = Grid->fontMetrics();
    for (int c = 0; c < static_cast<int>(Columns.size()); ++c) {
        // Before ApplyHeadings there is no header item, and the heading counts as empty text.
        const QString heading = Grid->horizontalHeaderItem(c) ? Grid->horizontalHeaderItem(c)->text() : QString();
        // The width is the larger of the heading and the widest text, plus the padding. A 30 px
        // heading and a 40 px widest text give 56 px.
        Grid->setColumnWidth(c, std::max(header.horizontalAdvance(heading),
                                         cells.horizontalAdvance(Columns[static_cast<std::size_t>(c)].Widest)) +
                                    Padding);
    }
    // This is the stretching column's width before any spare room is added; FitToPage starts from
    // it each time.
    StretchWidth = Grid->columnWidth(Stretch);
}

void TLineGrid::FitToPage() {
    // The fit starts from the stretching column's own width each time, so a page that shrinks
    // gets a grid that shrinks with it.
    Grid->setColumnWidth(Stretch, StretchWidth);
    // The room runs from the grid's top-left corner to one pixel short of the page's right and
    // bottom edges.
    FitGrid(Grid, Page->width() - Grid->x() - 1, Page->height() - Grid->y() - 1);
    const int bar = Grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                        ? Grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Grid)
                        : 0;
    // The spare room is the grid width less both frames, a scroll bar that is always shown, and
    // the total width of the columns. Width 500, frame 1, no bar and columns of 450 leave 48, and
    // the stretching column grows by 48.
    const int spare = Grid->width() - 2 * Grid->frameWidth() - bar - Grid->horizontalHeader()->length();
    if (spare > 0)
        Grid->setColumnWidth(Stretch, StretchWidth + spare);
}

bool TLineGrid::eventFilter(QObject* watched, QEvent* event) {
    // The grid does not follow the focus of the edits it holds; a row reached by the keyboard
    // is scrolled into view here.
    if (event->type() == QEvent::FocusIn)
        for (int row = 0; row < RowCount(); ++row)
            for (int c = 0; c < static_cast<int>(Columns.size()); ++c)
                if (Edits[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] == watched) {
                    Grid->scrollTo(Grid->model()->index(row, c));
                    return false;
                }
    return QObject::eventFilter(watched, event);
}

} // namespace zelvo
