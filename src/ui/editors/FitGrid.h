// Sizes a grid to the space its page gives it, showing only the scroll bars it needs.
#pragma once

#include <span>

class QTableWidget;

namespace zelvo {

struct TGridFit {
    int Width = 0;
    int Height = 0;
    bool VerticalBar = false;
    bool HorizontalBar = false;
};

// A scroll bar takes 21 pixels, the grid's frame 3.
TGridFit ComputeGridFit(int rowPitch, int lineWidth, std::span<const int> columnWidths, int rows, int availableWidth,
                        int availableHeight);
void FitGrid(QTableWidget* grid, int availableWidth, int availableHeight);

} // namespace zelvo
