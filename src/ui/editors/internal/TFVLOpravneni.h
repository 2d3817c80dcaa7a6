// The classes of service of the internal lines: a check matrix of one row per line, its
// columns the bits of one class byte. The tabs choose the byte: day, night or private calls.
// Bits 0..5 open the authorisation tables A..F, to every level; bits 6 and 7 belong to the
// cost-saving unit and to the supervisor, and bit 7 only means something with bit 6, so
// ticking 7 ticks 6 and clearing 6 clears 7.
//
// A change of tab stores the rows of the byte shown, then reloads them from the new one.
#pragma once

#include "editors/internal/TLineMatrixPage.h"

class QTabBar;

namespace zelvo {

class TFVLOpravneni : public TLineMatrixPage {
    Q_OBJECT
public:
    // The matrix's columns: A..F, then the two bits of the cost-saving unit.
    enum Column : int { FirstTable = 0, SavingBit6 = 6, SavingBit7 = 7 };

    TFVLOpravneni(QWidget* owner, TData& image, TNLS& texts);

    QTabBar* Tabs() const { return TabBar; }

protected:
    void BuildRows() override;

private:
    QTabBar* TabBar;
};

} // namespace zelvo
