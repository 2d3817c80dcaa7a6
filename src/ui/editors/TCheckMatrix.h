// A matrix of check boxes: one row per line, one column per flag, each column one bit of a
// per-line byte (TMatrixColumn). The popup commands set or clear every box, or the row or the
// column of the box under the mouse. Cells are check items of one grid, not widgets,
// so 56 lines by 56 flags stay quick.
//
// Each column is one binding (the grid is its control): it loads and stores its bit of every
// line and writes only the bits that changed. Columns are opened and locked one by one, so
// one matrix can hold columns of both levels; the commands touch only the open columns.
//
// A column may need another: ticking it ticks the one it needs, and clearing that one clears
// it, whether a person or a command does it. A matrix may write its rows' byte whole: a row
// with a changed box then writes the byte from its boxes, every bit without a column as 0.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "config/TField.h"
#include "editors/TBinding.h"

class QAction;
class QLabel;
class QMenu;
class QTableWidget;
class QWidget;

namespace zelvo {

class TNLS;
struct TBlockLine;

struct TMatrixColumn {
    int HeadingTag;                              // common text of the heading; 0 keeps the design-time heading
    const char* Design;                          // design-time heading
    TField Bit;                                  // a Bit field of the per-line record
    int Needs = -1;                              // the column whose box this column's box needs ticked, or -1
    TInputLevel Level = TInputLevel::Supervisor; // who may change the column
};

// Columns on bits first, first + 1, ... of one byte, one per heading (design-time headings
// such as "A" or "1", which no language changes).
std::vector<TMatrixColumn> BitColumns(TField byte, std::span<const char* const> headings, TInputLevel level,
                                      int first = 0);

enum class TMatrixCommand { SetAll, ClearAll, SetRow, ClearRow, SetColumn, ClearColumn };

class TCheckMatrix : public QObject {
    Q_OBJECT
public:
    TCheckMatrix(QWidget* page, std::vector<TMatrixColumn> columns);

    // What a page puts into its layout: the group headings above the grid.
    QWidget* Widget() const { return Frame; }
    QTableWidget* View() const { return Grid; }
    QMenu* Popup() const { return Menu; }
    QAction* Command(TMatrixCommand command) const;

    // A heading over the columns first .. first + count - 1 (its tag a common text).
    void AddGroupHeading(int first, int count, int tag, const char* design);
    // The lines the rows show, in row order: each row headed by the line's label, the line's
    // name as the heading's hint.
    void SetRows(const std::vector<TBlockLine>& lines);
    // Every column on its bit of another byte of the record (a page whose tabs show different
    // bytes).
    void ShowByte(TField byte);
    // A row with a changed box writes this byte whole (see above).
    void WriteRowsWhole(TField byte) { WholeByte = byte; }

    bool Checked(int row, int column) const;
    void SetChecked(int row, int column, bool checked);
    // A command for the box at (row, column); it changes only open columns.
    void Run(TMatrixCommand command, int row, int column);
    void SetColumnEditable(int column, bool editable);
    bool ColumnEditable(int column) const { return Open.at(static_cast<std::size_t>(column)); }
    // Headings, group headings and the popup in the language of the open file.
    void ApplyTexts(TNLS& texts);

    const std::vector<TMatrixColumn>& Columns() const { return ColumnList; }
    const std::vector<std::size_t>& Records() const { return RowRecords; }
    const std::optional<TField>& WholeRowByte() const { return WholeByte; }

private:
    struct TGroupHeading {
        int First;
        int Count;
        QLabel* Label;
    };

    Qt::ItemFlags CellFlags(int column) const;
    bool AnyColumnOpen() const;
    void Follow(int row, int column); // the columns that need, or are needed by, a changed box
    void FitWidth();
    void PlaceGroupHeadings();

    std::vector<TMatrixColumn> ColumnList;
    std::vector<std::size_t> RowRecords;
    std::optional<TField> WholeByte;
    std::vector<bool> Open;
    std::vector<TGroupHeading> Groups;
    QWidget* Frame;
    QWidget* GroupStrip;
    QTableWidget* Grid;
    QMenu* Menu;
    std::array<QAction*, 6> Commands{}; // per TMatrixCommand
    int MenuRow = -1;
    int MenuColumn = -1;
};

// One column of a check matrix as a binding.
class TMatrixColumnBinding : public TBinding {
public:
    TMatrixColumnBinding(TCheckMatrix& matrix, int column) : Matrix(matrix), Column(column) {}
    void Load(const TData& data) override;
    void Store(TData& data) override;
    QWidget* Control() const override;
    void SetEditable(bool editable) override { Matrix.SetColumnEditable(Column, editable); }
    // Its bit of every row, the bits of the columns coupled to it, or the rows' whole byte.
    std::vector<TFieldRef> Fields() const override;

    TCheckMatrix& Owner() const { return Matrix; }
    int ColumnIndex() const { return Column; }

private:
    TCheckMatrix& Matrix;
    int Column;
    std::vector<bool> Shown;
};

} // namespace zelvo
