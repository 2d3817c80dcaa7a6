/*
 * Builds and fills the five-column difference grid. The same pair of functions serves both the
 * transfer dialog and the difference window. MakeDifferenceGrid sets the fixed look, and
 * FillDifferenceGrid loads the rows and reports the width the columns take.
 */
#include "config/DifferenceGrid.h"

#include <algorithm>

#include <QHeaderView>
#include <QTableWidget>

namespace zelvo {

namespace {
// The smallest width of each column, in pixels, in column order.
constexpr int DesignWidths[5] = {46, 45, 31, 156, 158};
}

QTableWidget* MakeDifferenceGrid(QWidget* parent) {
    auto* grid = new QTableWidget(0, 5, parent);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < 5; ++c)
        grid->setColumnWidth(c, DesignWidths[c]);
    return grid;
}

int FillDifferenceGrid(QTableWidget* grid, const TGridRows& rows) {
    // Setting the row count to the rows' size drops rows left from an earlier fill; setItem then
    // puts a new item in every cell.
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 5; ++c)
            grid->setItem(r, c,
                          new QTableWidgetItem(
                              QString::fromStdString(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    // Module names and headings are longer in some languages.
    grid->resizeColumnsToContents();
    int wanted = 0;
    for (int c = 0; c < 5; ++c) {
        // Each column gets 8 pixels of padding but never falls below its design width. A content
        // width of 30 in column 0 gives 38, which is raised to 46; a content width of 60 gives 68.
        grid->setColumnWidth(c, std::max(grid->columnWidth(c) + 8, DesignWidths[c]));
        wanted += grid->columnWidth(c);
    }
    // The returned width is the sum of the final column widths and includes no frame or scroll
    // bar.
    grid->resizeRowsToContents();
    return wanted;
}

} // namespace zelvo
