#include "editors/TCheckMatrix.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

#include "widgets/Tags.h"
#include "widgets/TTranslator.h"
#include "text/TNLS.h"

namespace zelvo {

namespace {

struct TCommandRow {
    TMatrixCommand Command;
    int Tag; // section "Menu"
    const char* Design;
};

constexpr TCommandRow CommandRows[] = {
    {TMatrixCommand::SetAll, 3300, "Nastavit vše"},         {TMatrixCommand::ClearAll, 3301, "Vynulovat vše"},
    {TMatrixCommand::SetRow, 3302, "Nastavit řádek"},       {TMatrixCommand::ClearRow, 3303, "Vynulovat řádek"},
    {TMatrixCommand::SetColumn, 3304, "Nastavit sloupec"}, {TMatrixCommand::ClearColumn, 3305, "Vynulovat sloupec"},
};

} // namespace

TCheckMatrix::TCheckMatrix(QWidget* page, std::vector<TMatrixColumn> columns) : ColumnList(std::move(columns)) {
    Grid = new QTableWidget(0, static_cast<int>(ColumnList.size()), page);
    Grid->setSelectionMode(QAbstractItemView::NoSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Menu = new QMenu(Grid);
    for (const TCommandRow& row : CommandRows) {
        QAction* action = Menu->addAction(QString::fromUtf8(row.Design));
        SetTag(action, row.Tag);
        const TMatrixCommand command = row.Command;
        QObject::connect(action, &QAction::triggered, Grid, [this, command] { Run(command, MenuRow, MenuColumn); });
        Commands.push_back(action);
    }
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Grid, &QWidget::customContextMenuRequested, Grid, [this](const QPoint& at) {
        const QModelIndex under = Grid->indexAt(at);
        MenuRow = under.isValid() ? under.row() : -1;
        MenuColumn = under.isValid() ? under.column() : -1;
        for (std::size_t i = 0; i < Commands.size(); ++i) {
            const auto command = static_cast<TMatrixCommand>(i);
            const bool needsRow = command == TMatrixCommand::SetRow || command == TMatrixCommand::ClearRow;
            const bool needsColumn = command == TMatrixCommand::SetColumn || command == TMatrixCommand::ClearColumn;
            Commands[i]->setEnabled(Editable && (!needsRow || MenuRow >= 0) && (!needsColumn || MenuColumn >= 0));
        }
        Menu->exec(Grid->viewport()->mapToGlobal(at));
    });
}

QAction* TCheckMatrix::Command(TMatrixCommand command) const { return Commands.at(static_cast<std::size_t>(command)); }

void TCheckMatrix::SetRows(const std::vector<std::size_t>& records, const QStringList& labels) {
    RowRecords = records;
    Grid->setRowCount(0);
    Grid->setRowCount(static_cast<int>(records.size()));
    Grid->setVerticalHeaderLabels(labels);
    for (int r = 0; r < Grid->rowCount(); ++r)
        for (int c = 0; c < Grid->columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(CellFlags());
            item->setCheckState(Qt::Unchecked);
            Grid->setItem(r, c, item);
        }
}

bool TCheckMatrix::Checked(int row, int column) const {
    const QTableWidgetItem* item = Grid->item(row, column);
    return item && item->checkState() == Qt::Checked;
}

void TCheckMatrix::SetChecked(int row, int column, bool checked) {
    if (QTableWidgetItem* item = Grid->item(row, column))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckMatrix::Run(TMatrixCommand command, int row, int column) {
    if (!Editable)
        return;
    const bool on = command == TMatrixCommand::SetAll || command == TMatrixCommand::SetRow ||
                    command == TMatrixCommand::SetColumn;
    const bool wholeRow = command == TMatrixCommand::SetRow || command == TMatrixCommand::ClearRow;
    const bool wholeColumn = command == TMatrixCommand::SetColumn || command == TMatrixCommand::ClearColumn;
    if ((wholeRow && row < 0) || (wholeColumn && column < 0))
        return;
    for (int r = 0; r < Grid->rowCount(); ++r)
        for (int c = 0; c < Grid->columnCount(); ++c)
            if ((!wholeRow || r == row) && (!wholeColumn || c == column))
                SetChecked(r, c, on);
}

void TCheckMatrix::SetEditable(bool editable) {
    Editable = editable;
    for (int r = 0; r < Grid->rowCount(); ++r)
        for (int c = 0; c < Grid->columnCount(); ++c)
            if (QTableWidgetItem* item = Grid->item(r, c))
                item->setFlags(CellFlags());
}

void TCheckMatrix::ApplyHeadings(const TNLS& texts) {
    QStringList headings;
    for (const TMatrixColumn& column : ColumnList)
        headings << CommonCaption(texts, column.HeadingTag, column.Design);
    Grid->setHorizontalHeaderLabels(headings);
}

void TMatrixColumnBinding::Load(const TData& data) {
    const TField& bit = Matrix.Columns().at(static_cast<std::size_t>(Column)).Bit;
    Shown.clear();
    for (std::size_t r = 0; r < Matrix.Records().size(); ++r) {
        const bool on = ReadNumber(data, {bit, Matrix.Records()[r]}) != 0;
        Matrix.SetChecked(static_cast<int>(r), Column, on);
        Shown.push_back(on);
    }
}

void TMatrixColumnBinding::Store(TData& data) {
    const TField& bit = Matrix.Columns().at(static_cast<std::size_t>(Column)).Bit;
    for (std::size_t r = 0; r < Shown.size() && r < Matrix.Records().size(); ++r) {
        const bool on = Matrix.Checked(static_cast<int>(r), Column);
        if (on == Shown[r])
            continue;
        WriteNumber(data, {bit, Matrix.Records()[r]}, on ? 1 : 0);
        Shown[r] = on;
    }
}

QWidget* TMatrixColumnBinding::Control() const { return Matrix.View(); }

std::vector<TFieldRef> TMatrixColumnBinding::Fields() const {
    std::vector<TFieldRef> fields;
    const TField& bit = Matrix.Columns().at(static_cast<std::size_t>(Column)).Bit;
    for (const std::size_t record : Matrix.Records())
        fields.push_back({bit, record});
    return fields;
}

} // namespace zelvo
