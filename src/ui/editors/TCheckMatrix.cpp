/*
 * A grid of check boxes with one column per TMatrixColumn (a bit of the image) and one row per
 * record from a list of TBlockLine. Optional group headings sit in a strip above it and span
 * ranges of columns, and a context menu sets or clears all boxes, a row or a column. Columns can
 * be locked, and a column may need another: Follow, driven by itemChanged, ticks the needed box
 * and unticks the boxes that need a cleared one. TMatrixColumnBinding ties one column to the
 * image. SetRows must come before Load, because Load walks the rows' records. Store writes only
 * the rows whose box differs from what Load showed.
 */
#include "editors/TCheckMatrix.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "editors/TLineBlocks.h"
#include "text/TNLS.h"
#include "widgets/MenuCommands.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// The rows must stay in the order of TMatrixCommand: the context menu casts each row index to a
// command, and Command() indexes the actions by command value.
constexpr std::array<TMenuCommandRow<TMatrixCommand>, 6> CommandRows = {{
    {TMatrixCommand::SetAll, 3300, "Nastavit vše"},
    {TMatrixCommand::ClearAll, 3301, "Vynulovat vše"},
    {TMatrixCommand::SetRow, 3302, "Nastavit řádek"},
    {TMatrixCommand::ClearRow, 3303, "Vynulovat řádek"},
    {TMatrixCommand::SetColumn, 3304, "Nastavit sloupec"},
    {TMatrixCommand::ClearColumn, 3305, "Vynulovat sloupec"},
}};

// FitWidth adds this to both the indicator width and the heading text width.
constexpr int CellPadding = 12; // pixels beside a heading or a box, so that neighbours do not touch

// Row commands act on the row under the cursor, and column commands on its column; Run and the
// menu both test these.
bool NeedsRow(TMatrixCommand command) {
    return command == TMatrixCommand::SetRow || command == TMatrixCommand::ClearRow;
}
bool NeedsColumn(TMatrixCommand command) {
    return command == TMatrixCommand::SetColumn || command == TMatrixCommand::ClearColumn;
}

// Watches the grid's place and size: the group headings follow its columns.
class TGridWatcher : public QObject {
public:
    TGridWatcher(QObject* parent, std::function<void()> moved) : QObject(parent), Moved(std::move(moved)) {}

protected:
    // The grid and its vertical header, whose width shifts where the first column starts, both
    // report here. The base filter's result is returned, so no event is swallowed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show ||
            event->type() == QEvent::LayoutRequest)
            Moved();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> Moved;
};

} // namespace

// Column i shows the bit numbered first + i of the byte, all at one input level; for first = 2 and
// three headings, the bits are 2, 3 and 4.
std::vector<TMatrixColumn> BitColumns(TField byte, std::span<const char* const> headings, TInputLevel level,
                                      int first) {
    std::vector<TMatrixColumn> columns;
    for (std::size_t i = 0; i < headings.size(); ++i)
        columns.push_back({0, headings[i], BitOfByte(byte, first + static_cast<int>(i)), -1, level});
    return columns;
}

// Open starts true for every column. Frame stacks the group strip, hidden until a heading is
// added, over the grid.
TCheckMatrix::TCheckMatrix(QWidget* page, std::vector<TMatrixColumn> columns)
    : QObject(page), ColumnList(std::move(columns)), Open(ColumnList.size(), true) {
    Frame = new QWidget(page);
    auto* stack = new QVBoxLayout(Frame);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    GroupStrip = new QWidget(Frame);
    GroupStrip->hide();
    stack->addWidget(GroupStrip);
    // The grid has no rows until SetRows.
    Grid = new QTableWidget(0, static_cast<int>(ColumnList.size()), Frame);
    Grid->setSelectionMode(QAbstractItemView::NoSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The vertical bar is always shown, so FitWidth can reserve its extent without the width
    // changing as rows come and go.
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // As wide as its columns: boxes spread over the page would be hard to follow along a row.
    stack->addWidget(Grid, 1, Qt::AlignLeft);
    QStringList headings;
    for (const TMatrixColumn& column : ColumnList)
        headings << QString::fromUtf8(column.Design);
    Grid->setHorizontalHeaderLabels(headings);

    auto* watcher = new TGridWatcher(this, [this] { PlaceGroupHeadings(); });
    Grid->installEventFilter(watcher);
    Grid->verticalHeader()->installEventFilter(watcher);
    connect(Grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceGroupHeadings(); });
    // itemChanged also fires for check-state changes made in code (Load, Run, Follow), so one
    // change can cascade along chains of needed columns.
    connect(Grid, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { Follow(item->row(), item->column()); });

    Menu = new QMenu(Grid);
    // Commands picked from the menu act on the cell recorded when the menu opened.
    Commands =
        AddMenuCommands(Menu, CommandRows, Grid, [this](TMatrixCommand command) { Run(command, MenuRow, MenuColumn); });
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid, &QWidget::customContextMenuRequested, Grid, [this](const QPoint& at) {
        // Outside any cell, the row and column are -1. Row commands are then disabled, column
        // commands need an open column, and the rest need any open column.
        const QModelIndex under = Grid->indexAt(at);
        MenuRow = under.isValid() ? under.row() : -1;
        MenuColumn = under.isValid() ? under.column() : -1;
        for (std::size_t i = 0; i < Commands.size(); ++i) {
            const auto command = static_cast<TMatrixCommand>(i);
            const bool columnOpen =
                NeedsColumn(command) ? MenuColumn >= 0 && ColumnEditable(MenuColumn) : AnyColumnOpen();
            Commands[i]->setEnabled(columnOpen && (!NeedsRow(command) || MenuRow >= 0));
        }
        Menu->exec(Grid->viewport()->mapToGlobal(at));
    });
    FitWidth();
}

// at() throws for a command beyond the six rows.
QAction* TCheckMatrix::Command(TMatrixCommand command) const {
    return Commands.at(static_cast<std::size_t>(command));
}

// The heading spans columns first to first + count - 1. The strip takes the label's height and is
// shown from the first heading on.
void TCheckMatrix::AddGroupHeading(int first, int count, int tag, const char* design) {
    auto* label = new QLabel(QString::fromUtf8(design), GroupStrip);
    SetTag(label, tag);
    label->setAlignment(Qt::AlignCenter);
    Groups.push_back({first, count, label});
    GroupStrip->setFixedHeight(label->sizeHint().height());
    GroupStrip->show();
    PlaceGroupHeadings();
}

void TCheckMatrix::SetRows(const std::vector<TBlockLine>& lines) {
    RowRecords.clear();
    // Setting the count to zero first discards every old cell and row heading, so each row is
    // rebuilt fresh.
    Grid->setRowCount(0);
    Grid->setRowCount(static_cast<int>(lines.size()));
    for (int r = 0; r < Grid->rowCount(); ++r) {
        const TBlockLine& line = lines[static_cast<std::size_t>(r)];
        // RowRecords runs parallel to the rows: row r stands for record lines[r].Record, which the
        // bindings read and write.
        RowRecords.push_back(line.Record);
        auto* heading = new QTableWidgetItem(line.Label);
        heading->setToolTip(line.Hint);
        Grid->setVerticalHeaderItem(r, heading);
        for (int c = 0; c < Grid->columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(CellFlags(c));
            // Every box starts unticked; a binding's Load gives it its state.
            item->setCheckState(Qt::Unchecked);
            Grid->setItem(r, c, item);
        }
    }
    FitWidth();
}

// Each column keeps its bit mask but moves to another byte's table and offset. The boxes are not
// reloaded here.
void TCheckMatrix::ShowByte(TField byte) {
    for (TMatrixColumn& column : ColumnList)
        column.Bit = TField::Bit(byte.Table, byte.Offset, column.Bit.Mask);
}

bool TCheckMatrix::Checked(int row, int column) const {
    const QTableWidgetItem* item = Grid->item(row, column);
    // A row or column with no item reads as unticked.
    return item && item->checkState() == Qt::Checked;
}

void TCheckMatrix::SetChecked(int row, int column, bool checked) {
    if (QTableWidgetItem* item = Grid->item(row, column))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckMatrix::Run(TMatrixCommand command, int row, int column) {
    const bool on =
        command == TMatrixCommand::SetAll || command == TMatrixCommand::SetRow || command == TMatrixCommand::SetColumn;
    // A row or column command without a cell (-1) does nothing. Locked columns are skipped, so
    // ClearRow on row 3 clears only row 3's open boxes.
    if ((NeedsRow(command) && row < 0) || (NeedsColumn(command) && column < 0))
        return;
    for (int r = 0; r < Grid->rowCount(); ++r)
        for (int c = 0; c < Grid->columnCount(); ++c)
            if ((!NeedsRow(command) || r == row) && (!NeedsColumn(command) || c == column) && ColumnEditable(c))
                SetChecked(r, c, on);
}

void TCheckMatrix::SetColumnEditable(int column, bool editable) {
    // at() throws for a column outside the matrix.
    Open.at(static_cast<std::size_t>(column)) = editable;
    // A box opened or locked is no box ticked: the coupled columns must not follow it.
    const QSignalBlocker quiet(Grid);
    for (int r = 0; r < Grid->rowCount(); ++r)
        if (QTableWidgetItem* item = Grid->item(r, column))
            item->setFlags(CellFlags(column));
}

void TCheckMatrix::ApplyTexts(TNLS& texts) {
    QStringList headings;
    for (const TMatrixColumn& column : ColumnList)
        headings << (column.HeadingTag != 0 ? CommonCaption(texts, column.HeadingTag, column.Design)
                                            : QString::fromUtf8(column.Design));
    Grid->setHorizontalHeaderLabels(headings);
    // The group headings are tagged labels of the page and the popup is the page's too: the
    // translator has given them their texts, and the new widths move the headings.
    FitWidth();
}

Qt::ItemFlags TCheckMatrix::CellFlags(int column) const {
    // A locked box still shows its state; a person cannot tick it.
    return ColumnEditable(column) ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable;
}

bool TCheckMatrix::AnyColumnOpen() const {
    return std::find(Open.begin(), Open.end(), true) != Open.end();
}

// When column 2 needs column 0, ticking row r's column-2 box ticks its column-0 box, and clearing
// that column-0 box clears column 2 and every other column needing 0. Each SetChecked fires
// itemChanged again, so longer chains follow.
void TCheckMatrix::Follow(int row, int column) {
    if (row < 0 || column < 0 || column >= static_cast<int>(ColumnList.size()))
        return;
    if (Checked(row, column)) {
        if (const int needed = ColumnList[static_cast<std::size_t>(column)].Needs; needed >= 0)
            SetChecked(row, needed, true);
        return;
    }
    for (std::size_t k = 0; k < ColumnList.size(); ++k)
        if (ColumnList[k].Needs == column)
            SetChecked(row, static_cast<int>(k), false);
}

// Each column gets the larger of box-plus-padding and heading-text-plus-padding. The grid is fixed
// to the columns' sum plus the row headings, both frame edges and the scroll bar's extent.
void TCheckMatrix::FitWidth() {
    const int box = Grid->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, Grid) + CellPadding;
    const QFontMetrics heading = Grid->horizontalHeader()->fontMetrics();
    int width = 0;
    for (int c = 0; c < Grid->columnCount(); ++c) {
        const QTableWidgetItem* item = Grid->horizontalHeaderItem(c);
        const int column = std::max(box, heading.horizontalAdvance(item ? item->text() : QString()) + CellPadding);
        Grid->setColumnWidth(c, column);
        width += column;
    }
    width += Grid->verticalHeader()->sizeHint().width() + 2 * Grid->frameWidth() +
             Grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Grid);
    Grid->setFixedWidth(width);
    PlaceGroupHeadings();
}

void TCheckMatrix::PlaceGroupHeadings() {
    // The first column's x in strip coordinates: the grid's offset from the strip, plus its frame,
    // plus the row headings' width. sectionViewportPosition then follows horizontal scrolling.
    const int left = Grid->x() - GroupStrip->x() + Grid->frameWidth() + Grid->verticalHeader()->width();
    for (const TGroupHeading& group : Groups) {
        const int first = Grid->horizontalHeader()->sectionViewportPosition(group.First);
        const int last = group.First + group.Count - 1;
        const int end = Grid->horizontalHeader()->sectionViewportPosition(last) + Grid->columnWidth(last);
        // A heading wider than its columns runs on to the right rather than being cut.
        const int width = std::max(end - first, group.Label->sizeHint().width());
        group.Label->setGeometry(left + first, 0, width, GroupStrip->height());
    }
}

void TMatrixColumnBinding::Load(const TData& data) {
    const TField& bit = Matrix.Columns().at(static_cast<std::size_t>(Column)).Bit;
    // Shown is rebuilt with one entry per record, holding the state each box was given; Store
    // compares against it.
    Shown.clear();
    for (std::size_t r = 0; r < Matrix.Records().size(); ++r) {
        const bool on = ReadNumber(data, {bit, Matrix.Records()[r]}) != 0;
        Matrix.SetChecked(static_cast<int>(r), Column, on);
        Shown.push_back(on);
    }
}

void TMatrixColumnBinding::Store(TData& data) {
    const TField& bit = Matrix.Columns().at(static_cast<std::size_t>(Column)).Bit;
    // The bound on both sizes keeps the loop in range if the rows changed after Load.
    for (std::size_t r = 0; r < Shown.size() && r < Matrix.Records().size(); ++r) {
        const bool on = Matrix.Checked(static_cast<int>(r), Column);
        if (on == Shown[r])
            continue;
        const std::size_t record = Matrix.Records()[r];
        // With a whole-row byte, the byte is zeroed and every column's bit is rewritten from the
        // current boxes. The byte then holds exactly the row's ticks, and any other bit in it is
        // cleared.
        if (const auto& whole = Matrix.WholeRowByte()) {
            WriteNumber(data, {*whole, record}, 0);
            for (std::size_t c = 0; c < Matrix.Columns().size(); ++c)
                WriteNumber(data, {Matrix.Columns()[c].Bit, record},
                            Matrix.Checked(static_cast<int>(r), static_cast<int>(c)) ? 1 : 0);
        } else {
            WriteNumber(data, {bit, record}, on ? 1 : 0);
        }
        // Updating Shown means a second Store without edits writes nothing.
        Shown[r] = on;
    }
}

QWidget* TMatrixColumnBinding::Control() const {
    return Matrix.View();
}

// Lists what Store may write for every record: the whole-row byte, or else this column's bit
// together with the bits Follow may change alongside it.
std::vector<TFieldRef> TMatrixColumnBinding::Fields() const {
    const auto& columns = Matrix.Columns();
    std::vector<TField> written;
    if (const auto& whole = Matrix.WholeRowByte()) {
        written.push_back(*whole);
    } else {
        written.push_back(columns.at(static_cast<std::size_t>(Column)).Bit);
        // A change of this box may tick the box it needs, or clear those that need it.
        if (const int needed = columns[static_cast<std::size_t>(Column)].Needs; needed >= 0)
            written.push_back(columns.at(static_cast<std::size_t>(needed)).Bit);
        for (const TMatrixColumn& other : columns)
            if (other.Needs == Column)
                written.push_back(other.Bit);
    }
    std::vector<TFieldRef> fields;
    for (const std::size_t record : Matrix.Records())
        for (const TField& field : written)
            fields.push_back({field, record});
    return fields;
}

} // namespace zelvo
