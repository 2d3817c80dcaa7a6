// Moving the records of one kind into a new arrangement, where position j takes the record
// that stood at arrangement[j] before (or is new, NewLine).
#pragma once

#include <vector>

#include "config/modules/LineKinds.h"

namespace zelvo::modules {

// Moves the kind's records; for internal lines also their columns in the other kinds' tables
// (the access bits and 16-bit values of external lines, the E&M, GSM and ISDN sets). Returns
// the positions that need default records: the new lines, and those vacated below oldCount.
std::vector<std::size_t> MoveRecords(TData& data, TLineKind kind, const std::vector<int>& arrangement,
                                     std::size_t oldCount);

// Default records at the given positions of a kind. Internal lines get numbers only when
// numbered is set (an image's first internal lines).
void InitRecords(TData& data, TLineKind kind, const std::vector<std::size_t>& positions, bool numbered);

} // namespace zelvo::modules
