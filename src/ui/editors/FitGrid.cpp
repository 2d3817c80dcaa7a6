/*
 * Sizes a table to its space. ComputeGridFit adds column widths across and row pitches down within
 * the space available and decides which scroll bars are needed. FitGrid measures a QTableWidget's
 * columns, rows and headers, fits the cells into what the headers leave, then resizes the grid and
 * switches each bar fully on or off.
 */
#include "editors/FitGrid.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace zelvo {

namespace {
constexpr int ScrollBar = 21;
constexpr int Frame = 3;
} // namespace

TGridFit ComputeGridFit(int rowPitch, int lineWidth, std::span<const int> columnWidths, int rows, int availableWidth,
                        int availableHeight) {
    TGridFit fit;
    // A pitch of zero or less returns an empty fit with no bars, which also avoids dividing by
    // zero.
    if (rowPitch <= 0)
        return fit;
    int rowsThatFit = availableHeight / rowPitch;
    fit.VerticalBar = rowsThatFit < rows;
    fit.Width = fit.VerticalBar ? ScrollBar : Frame;
    for (int width : columnWidths) {
        if (fit.Width + width + lineWidth > availableWidth) {
            fit.HorizontalBar = true;
            rowsThatFit = std::max(0, (availableHeight - ScrollBar) / rowPitch);
            fit.VerticalBar = rowsThatFit < rows;
            fit.Height = ScrollBar + std::min(rowsThatFit, rows) * rowPitch;
            return fit;
        }
        fit.Width += width + lineWidth;
    }
    // When every column fits, the height is the frame plus the rows shown.
    fit.Height = Frame + std::min(rowsThatFit, rows) * rowPitch;
    return fit;
}

void FitGrid(QTableWidget* grid, int availableWidth, int availableHeight) {
    // A Qt section holds its grid line, which the fit counts apart.
    const int lineWidth = grid->showGrid() ? 1 : 0;
    // Column widths have the grid line taken out, because the fit adds lineWidth back once per
    // column.
    std::vector<int> widths;
    for (int c = 0; c < grid->columnCount(); ++c)
        widths.push_back(grid->columnWidth(c) - lineWidth);
    // Every row is taken to be the default section height.
    const int pitch = grid->verticalHeader()->defaultSectionSize();
    // The headers take the place of a grid's fixed row and column: the cells get what is left.
    const int headerHeight = grid->horizontalHeader()->isHidden() ? 0 : grid->horizontalHeader()->sizeHint().height();
    const int headerWidth = grid->verticalHeader()->isHidden() ? 0 : grid->verticalHeader()->sizeHint().width();
    const TGridFit fit = ComputeGridFit(pitch, lineWidth, widths, grid->rowCount(), availableWidth - headerWidth,
                                        availableHeight - headerHeight);
    // The header sizes taken off before the fit are added back.
    grid->resize(fit.Width + headerWidth, fit.Height + headerHeight);
    // Each bar is forced on or off, so Qt does not add a bar the computed size did not count.
    grid->setVerticalScrollBarPolicy(fit.VerticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(fit.HorizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace zelvo
