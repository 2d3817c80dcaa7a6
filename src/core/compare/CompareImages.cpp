/*
 * Runs every pass of the comparison on one TComparison in a fixed order and returns its rows;
 * leftover system phones come after the internal lines, which claim theirs first.
 */
#include "compare/CompareImages.h"

#include "compare/TComparison.h"

namespace zelvo {

TCompareRows CompareImages(const TData& a, const TData& b) {
    TComparison comparison(a, b);
    comparison.CompareHeader();
    comparison.CompareSlots();
    comparison.CompareInternalLines();
    comparison.CompareSystemPhonesLeft();
    comparison.CompareOtherLineKinds();
    comparison.CompareVirtualLines();
    comparison.CompareDepartmentOrder();
    comparison.CompareRinging();
    comparison.CompareOtherTables();
    return std::move(comparison.Rows);
}

} // namespace zelvo
