// A matrix of check boxes: one row per line, one column per flag, each column one bit of a
// per-line byte (TMatrixColumn). The popup commands set or clear every box, or the row or the
// column of the box under the mouse. Cells are check items of one grid, not widgets,
// so 56 lines by 56 flags stay quick.
//
// Each column is one binding (the grid is its control): it loads and stores its bit of every
// line and writes only the bits that changed.
#pragma once

#include <QString>
#include <vector>

#include "config/TField.h"
#include "editors/TBinding.h"

class QAction;
class QMenu;
class QTableWidget;
class QWidget;

namespace zelvo {

struct TMatrixColumn {
    int HeadingTag;     // common text of the heading
    const char* Design; // design-time heading
    TField Bit;         // a Bit field of the per-line record
};

enum class TMatrixCommand { SetAll, ClearAll, SetRow, ClearRow, SetColumn, ClearColumn };

class TCheckMatrix {
public:
    TCheckMatrix(QWidget* page, std::vector<TMatrixColumn> columns);

    QTableWidget* View() const { return Grid; }
    QMenu* Popup() const { return Menu; }
    QAction* Command(TMatrixCommand command) const;

    // The line record each row shows, in row order, and the rows' labels.
    void SetRows(const std::vector<std::size_t>& records, const QStringList& labels);
    bool Checked(int row, int column) const;
    void SetChecked(int row, int column, bool checked);
    // A command for the box at (row, column); nothing while the matrix is not editable.
    void Run(TMatrixCommand command, int row, int column);
    void SetEditable(bool editable);
    void ApplyHeadings(const class TNLS& texts);

    const std::vector<TMatrixColumn>& Columns() const { return ColumnList; }
    const std::vector<std::size_t>& Records() const { return RowRecords; }

private:
    // A box a person can tick only while the matrix is editable.
    Qt::ItemFlags CellFlags() const {
        return Editable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable;
    }

    std::vector<TMatrixColumn> ColumnList;
    std::vector<std::size_t> RowRecords;
    QTableWidget* Grid;
    QMenu* Menu;
    std::vector<QAction*> Commands;
    int MenuRow = -1;
    int MenuColumn = -1;
    bool Editable = true;
};

// One column of a check matrix as a binding.
class TMatrixColumnBinding : public TBinding {
public:
    TMatrixColumnBinding(TCheckMatrix& matrix, int column) : Matrix(matrix), Column(column) {}
    void Load(const TData& data) override;
    void Store(TData& data) override;
    QWidget* Control() const override;
    void SetEditable(bool editable) override { Matrix.SetEditable(editable); }
    std::vector<TFieldRef> Fields() const override;

private:
    TCheckMatrix& Matrix;
    int Column;
    std::vector<bool> Shown;
};

} // namespace zelvo
