// The fields of the two group records (GroupSwitchTimes, 82 bytes each; group g is record g)
// that more than one page reads.
#pragma once

#include <algorithm>
#include <array>

#include "config/TField.h"

namespace zelvo {

inline constexpr std::size_t GroupCount = 2;

namespace Group {
// The internal line (index) of each door phone of the group, 255 none.
inline constexpr TField DoorPhone1Line = TField::Byte(TTableId::GroupSwitchTimes, 4);
inline constexpr TField DoorPhone2Line = TField::Byte(TTableId::GroupSwitchTimes, 5);
} // namespace Group

inline constexpr std::array GroupFieldList = {Group::DoorPhone1Line, Group::DoorPhone2Line};
static_assert(std::ranges::all_of(GroupFieldList, FitsItsRecord));

} // namespace zelvo
