// The differences between two configurations, as rows a window groups by topic and the
// command line prints: first the header and the modules, then each internal line under its
// number (so lines that moved with their module still meet), the other line kinds by
// position, the virtual lines by number, and every other table byte by byte. A byte that
// names an internal line is compared by the line it names. What an exchange does not keep
// (its own reports, live states, the software version, the change dates it stamps) is left
// out, so a configuration compared with the exchange it was written to gives no rows.
// Passwords show only that they changed.
#pragma once

#include "compare/TCompareRow.h"

namespace zelvo {

class TData;

// Both images must be full.
TCompareRows CompareImages(const TData& a, const TData& b);

} // namespace zelvo
