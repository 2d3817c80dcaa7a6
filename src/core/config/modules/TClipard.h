// The record clipboard of a module move or swap: the lines a removal took out, by the positions
// they held before the operation, per kind (a system-telephone module holds two internal lines
// and two system telephones). It lives only inside one move or swap, so it never holds bytes
// or leaves marks in the image: the records and every reference to them move once, when the
// operation is applied (see TModulePlan).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "config/modules/LineKinds.h"

namespace zelvo::modules {

// A line's place in an arrangement: the position it held before the operation, or a new one.
inline constexpr int NewLine = -1;

struct TClipard {
    std::uint8_t ModuleType = 0xFF;
    std::array<std::vector<int>, LineKindCount> Lines;

    bool Empty() const { return ModuleType == 0xFF; }
};

} // namespace zelvo::modules
