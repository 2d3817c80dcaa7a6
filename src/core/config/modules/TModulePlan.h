// Module operations as one step: removals and insertions are first played on a copy of the
// slot table and on each kind's arrangement (which old line stands at each position), and then
// applied to the image at once: records and internal-line columns move by the resulting
// old-to-new line maps, every reference is rewritten once through them, new and vacated
// records get default records, lists are packed and the number order rebuilt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/modules/TClipard.h"

namespace zelvo::modules {

class TModulePlan {
public:
    explicit TModulePlan(TData& data);

    // The first record of the module in slot within its kind, by the slots before it (for a
    // system-telephone module's internal lines, internal-line modules count as well).
    std::size_t Position(std::size_t slot, TLineKind kind) const;

    // A module of type into an empty slot, with new records or the clipboard's. False (and
    // nothing planned) when the slot is taken or a kind would outgrow its capacity.
    bool Insert(std::size_t slot, std::uint8_t type, TClipard* source = nullptr);
    // The module out of an occupied slot (its type byte stays, bit 7 of byte 0 marks it
    // empty); its lines go into target, or are dropped. False when the slot is empty.
    bool Remove(std::size_t slot, TClipard* target = nullptr);
    // Exchanges two runs of count records of a kind in place.
    bool SwapRuns(TLineKind kind, std::size_t a, std::size_t b, std::size_t count);
    // The exchange's slot table and counts (a capacity header): internal lines are matched to
    // the exchange's modules in slot order, internal-line and system-telephone modules each in
    // their own order; every kind takes the header's count, with new records for added lines.
    void TakeSlots(ConstBytes slots, ConstBytes header);

    bool Occupied(std::size_t slot) const;
    std::uint8_t Type(std::size_t slot) const { return Slots[4 * slot + 1]; }

    void Apply();

private:
    TData& Data;
    std::array<std::uint8_t, 4 * SlotCount> Slots{};
    std::array<std::vector<int>, LineKindCount> Lines;
    std::array<std::size_t, LineKindCount> OldCounts{};
    bool SlotsChanged = false;
};

} // namespace zelvo::modules
