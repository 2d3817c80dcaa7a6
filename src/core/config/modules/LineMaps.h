// Where each line of a kind went in a module operation: for every old record index below the
// kind's capacity, its new index, or Removed. Records at or above the old count were not lines
// and keep their index, so a stale value is never turned into a line.
#pragma once

#include <array>
#include <vector>

#include "config/modules/LineKinds.h"

namespace zelvo::modules {

inline constexpr int Removed = -1;

struct TLineMaps {
    std::array<std::vector<int>, LineKindCount> NewIndex;
    std::array<bool, LineKindCount> Changed{};
    // Internal-line references are left alone while at most two internal lines exist before
    // and after the operation.
    bool UpdateInternalReferences = true;

    // The new value of a byte naming record index of kind: the new index, or 0xFF when removed.
    std::uint8_t Mapped(TLineKind kind, std::uint8_t index) const;
};

// Rewrites every reference to a line once through the maps: bytes that name an internal line
// by its index (0 to 55; larger values are other targets), and port codes of every kind.
void RewriteReferences(TData& data, const TLineMaps& maps);

// Packs each list of a table of lists (entries 0xFF dropped, the rest moved to the front).
void PackLists(Bytes table, std::size_t listLength);

} // namespace zelvo::modules
