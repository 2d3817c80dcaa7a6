// The grid of hardware differences, as the transfer dialog shows it when a write stops and as
// the difference window keeps it afterwards.
#pragma once

#include "engine/TTransferView.h"

class QTableWidget;
class QWidget;

namespace zelvo {

// A grid of five columns at their design widths, read only, without headers (the first row
// holds the headings).
QTableWidget* MakeDifferenceGrid(QWidget* parent);

// Fills the grid with the rows; columns take their texts' width, never less than the design
// widths. Returns the width the columns need.
int FillDifferenceGrid(QTableWidget* grid, const TGridRows& rows);

} // namespace zelvo
