#include "config/DoorPhones.h"

#include "config/TData.h"
#include "config/fields/GroupFields.h"

namespace zelvo {

// Checks whether any group's door-phone field holds this line index. Images without
// GroupSwitchTimes have no door phones.
bool IsDoorPhoneLine(const TData& data, std::size_t line) {
    if (!data.Has(TTableId::GroupSwitchTimes))
        return false;
    for (std::size_t group = 0; group < GroupCount; ++group)
        for (const TField& field : GroupFieldList)
            if (ReadNumber(data, {field, group}) == line)
                return true;
    return false;
}

} // namespace zelvo
