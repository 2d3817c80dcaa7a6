/*
 * Plans module insertions, removals and run swaps on a private copy of the slot table and on one
 * arrangement per line kind, where each position holds the old index of the line now standing
 * there, or NewLine. Insert and Remove add or cut a run at the place Position computes from the
 * modules in earlier slots. The clipboard carries a removed run into a later Insert, and TakeSlots
 * replaces the slot table and re-matches internal lines. Apply writes everything to the image in
 * one pass, then resets the plan to the applied state so the same plan can take further
 * operations.
 */
#include "config/modules/TModulePlan.h"

#include <algorithm>
#include <numeric>

#include "config/modules/LineMaps.h"
#include "config/modules/RecordMoves.h"

namespace zelvo::modules {

namespace {

// Bit 7 of a slot's first byte; when set, the slot counts as holding no module, whatever its type
// byte still says.
constexpr std::uint8_t EmptySlotBit = 0x80;

// The arrangement in which every position holds its own old line; a kind whose arrangement still
// equals it has not changed.
std::vector<int> Identity(std::size_t count) {
    std::vector<int> lines(count);
    std::iota(lines.begin(), lines.end(), 0);
    return lines;
}

// Whether a module of this type counts before a line of kind when placing it.
bool CountsFor(std::uint8_t type, TLineKind kind) {
    // Only the high nibble selects the module family; the low nibble plays no part in counting.
    const std::uint8_t module = type & 0xF0;
    switch (kind) {
    case TLineKind::Internal:
        return module == ModuleKind::InternalLines || module == ModuleKind::SystemPhones;
    case TLineKind::Phone:
        return module == ModuleKind::SystemPhones;
    case TLineKind::External:
        return module == ModuleKind::ExternalLines;
    case TLineKind::Em:
        return module == ModuleKind::EmLines;
    case TLineKind::Gsm:
        return module == ModuleKind::GsmLines;
    case TLineKind::Isdn:
        return module == ModuleKind::Isdn;
    }
    return false;
}

} // namespace

// Starts from the image as it stands: the slot table is copied and every kind's arrangement is the
// identity over its current record count.
TModulePlan::TModulePlan(TData& data) : Data(data) {
    std::ranges::copy(data.Table(TTableId::HardwareSlots), Slots.begin());
    for (std::size_t k = 0; k < LineKindCount; ++k) {
        OldCounts[k] = RecordCount(data, static_cast<TLineKind>(k));
        Lines[k] = Identity(OldCounts[k]);
    }
}

// Slots are four bytes each. A slot at or past SlotCount counts as empty, so Insert and Remove
// refuse it.
bool TModulePlan::Occupied(std::size_t slot) const {
    return slot < SlotCount && (Slots[4 * slot] & EmptySlotBit) == 0;
}

std::size_t TModulePlan::Position(std::size_t slot, TLineKind kind) const {
    std::size_t modules = 0;
    for (std::size_t s = 0; s < std::min(slot, SlotCount); ++s)
        if (Occupied(s) && CountsFor(Type(s), kind))
            ++modules;
    // Counts the occupied modules of a fitting family in earlier slots and multiplies by the
    // records per module. For example, with internal-line modules in slots 0 and 2 and a
    // system-telephone module in slot 1, Position(3, Internal) is three modules' worth. The cap
    // keeps the index inside the arrangement when the image holds fewer lines than its modules
    // would.
    return std::min(modules * ModuleRecords(kind), Lines[Index(kind)].size());
}

bool TModulePlan::Insert(std::size_t slot, std::uint8_t type, TClipard* source) {
    const TModuleKinds kinds = KindsOfModule(type);
    // Every check runs before anything changes, including each kind's capacity in the loop below,
    // so a refused insert leaves the plan as it was.
    if (slot >= SlotCount || Occupied(slot) || kinds.Count == 0)
        return false;
    for (std::size_t i = 0; i < kinds.Count; ++i) {
        const TLineKind kind = kinds.Kinds[i];
        if (Lines[Index(kind)].size() + ModuleRecords(kind) > KindInfo(kind).Capacity)
            return false;
    }
    for (std::size_t i = 0; i < kinds.Count; ++i) {
        const TLineKind kind = kinds.Kinds[i];
        std::vector<int> added(ModuleRecords(kind), NewLine);
        // A clipboard run is used only when it holds exactly one module's worth of lines for this
        // kind; otherwise the module gets new lines.
        if (source && source->Lines[Index(kind)].size() == added.size())
            added = source->Lines[Index(kind)];
        std::vector<int>& lines = Lines[Index(kind)];
        // Position looks only at earlier slots, so computing it before this slot is marked
        // occupied gives the same index.
        const std::size_t at = Position(slot, kind);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    }
    // The clipboard is emptied so that the same old lines cannot go in twice.
    if (source)
        *source = {};
    Slots[4 * slot] = 0; // occupied; its port and line numbers come from the renumbering
    Slots[4 * slot + 1] = type;
    Slots[4 * slot + 2] = 0;
    SlotsChanged = true;
    return true;
}

bool TModulePlan::Remove(std::size_t slot, TClipard* target) {
    if (!Occupied(slot))
        return false;
    const std::uint8_t type = Type(slot);
    const TModuleKinds kinds = KindsOfModule(type);
    // The clipboard keeps the removed module's type, so it is no longer Empty even when the module
    // held no lines.
    if (target)
        *target = {.ModuleType = type, .Lines = {}};
    // Every position is taken before any line leaves, so a system-telephone module's internal
    // lines and telephones are found by the slots as they stand.
    std::array<std::size_t, 2> at{};
    for (std::size_t i = 0; i < kinds.Count; ++i)
        at[i] = Position(slot, kinds.Kinds[i]);
    for (std::size_t i = 0; i < kinds.Count; ++i) {
        const TLineKind kind = kinds.Kinds[i];
        std::vector<int>& lines = Lines[Index(kind)];
        const auto first = lines.begin() + static_cast<std::ptrdiff_t>(at[i]);
        // The end is clamped to the arrangement, so an image holding fewer lines than its modules
        // loses only the lines it has.
        const auto last =
            lines.begin() + static_cast<std::ptrdiff_t>(std::min(at[i] + ModuleRecords(kind), lines.size()));
        if (target)
            target->Lines[Index(kind)].assign(first, last);
        lines.erase(first, last);
    }
    // Only the empty bit is set; bytes 1 to 3 stay as they were.
    Slots[4 * slot] |= EmptySlotBit;
    SlotsChanged = true;
    return true;
}

bool TModulePlan::SwapRuns(TLineKind kind, std::size_t a, std::size_t b, std::size_t count) {
    std::vector<int>& lines = Lines[Index(kind)];
    // Refuses zero-length, out-of-range and overlapping runs. With a=0, b=2 and count=3, both 0<5
    // and 2<3 hold, so nothing moves. The swap touches only the arrangement; Apply finds the
    // change by comparing it with the identity.
    if (count == 0 || a + count > lines.size() || b + count > lines.size() || (a < b + count && b < a + count))
        return false;
    std::swap_ranges(lines.begin() + static_cast<std::ptrdiff_t>(a),
                     lines.begin() + static_cast<std::ptrdiff_t>(a + count),
                     lines.begin() + static_cast<std::ptrdiff_t>(b));
    return true;
}

void TModulePlan::TakeSlots(ConstBytes slots, ConstBytes header) {
    // The image's internal lines by the module that holds them, in slot order; lines that no
    // module holds (an image whose slots do not tell) follow the internal-line modules'.
    std::vector<int> plain;
    std::vector<int> phones;
    std::size_t next = 0;
    const std::vector<int>& internal = Lines[Index(TLineKind::Internal)];
    // This pass reads the old slots. Each module that counts for internal lines takes the next two
    // positions of the current arrangement, into phones or plain by its family.
    for (std::size_t s = 0; s < SlotCount; ++s) {
        if (!Occupied(s) || !CountsFor(Type(s), TLineKind::Internal))
            continue;
        std::vector<int>& to = (Type(s) & 0xF0) == ModuleKind::SystemPhones ? phones : plain;
        for (std::size_t k = 0; k < 2 && next < internal.size(); ++k)
            to.push_back(internal[next++]);
    }
    plain.insert(plain.end(), internal.begin() + static_cast<std::ptrdiff_t>(next), internal.end());

    // The old slots must be read before this copy; from here on, Occupied and Type answer for the
    // new table.
    std::ranges::copy(slots, Slots.begin());
    SlotsChanged = true;
    std::vector<int> arranged;
    std::size_t nextPlain = 0;
    std::size_t nextPhone = 0;
    // Example: old slots hold a system-telephone module in slot 0 and an internal-line module in
    // slot 1 over lines [0,1,2,3], so phones get [0,1] and plain gets [2,3]. If the new slots hold
    // the families the other way round, the arrangement becomes [2,3,0,1].
    for (std::size_t s = 0; s < SlotCount; ++s) {
        if (!Occupied(s) || !CountsFor(Type(s), TLineKind::Internal))
            continue;
        const bool phone = (Type(s) & 0xF0) == ModuleKind::SystemPhones;
        for (std::size_t k = 0; k < 2; ++k) {
            // A module of the image's own kind first; when the image has no more of those (its
            // slots do not tell its lines apart), its lines in order rather than new ones.
            if (phone && nextPhone < phones.size())
                arranged.push_back(phones[nextPhone++]);
            else if (nextPlain < plain.size())
                arranged.push_back(plain[nextPlain++]);
            else if (nextPhone < phones.size())
                arranged.push_back(phones[nextPhone++]);
            else
                arranged.push_back(NewLine);
        }
    }
    // Lines that no new module claims stay, plain ones first and then telephones', until the
    // header's count below trims them.
    for (; nextPlain < plain.size(); ++nextPlain)
        arranged.push_back(plain[nextPlain]);
    for (; nextPhone < phones.size(); ++nextPhone)
        arranged.push_back(phones[nextPhone]);
    Lines[Index(TLineKind::Internal)] = std::move(arranged);

    // Every kind takes the header's count: lines beyond it go, new ones get default records.
    const auto nibble = [&](std::size_t shift) { return static_cast<std::size_t>((header[5] >> shift) & 0x0F); };
    // The counts follow the kind index order: three whole bytes, the low and high nibbles of byte
    // 5, and half of byte 6.
    const std::array<std::size_t, LineKindCount> counts = {header[2], header[3], header[4],
                                                           nibble(0), nibble(4), header[6] / 2u};
    for (std::size_t k = 0; k < LineKindCount; ++k)
        Lines[k].resize(std::min(counts[k], KindInfo(static_cast<TLineKind>(k)).Capacity), NewLine);
}

void TModulePlan::Apply() {
    // A kind counts as changed only when its arrangement differs from the identity over its old
    // count, so operations that cancel out leave its records alone.
    std::array<bool, LineKindCount> changed{};
    for (std::size_t k = 0; k < LineKindCount; ++k)
        changed[k] = Lines[k] != Identity(OldCounts[k]);

    // The slot table is written and renumbered only after a slot operation.
    if (SlotsChanged) {
        std::ranges::copy(Slots, Data.Table(TTableId::HardwareSlots).begin());
        Data.RenumberSlots();
    }
    for (std::size_t k = 0; k < LineKindCount; ++k)
        if (changed[k])
            SetRecordCount(Data, static_cast<TLineKind>(k), Lines[k].size());
    Data.UpdateVersion();
    // New records take their port kinds from the derived ports, so these come first.
    Data.DerivePorts();

    TLineMaps maps;
    maps.Changed = changed;
    // References to internal lines are rewritten only when the image held, or will hold, more than
    // two internal lines.
    maps.UpdateInternalReferences =
        OldCounts[Index(TLineKind::Internal)] > 2 || Lines[Index(TLineKind::Internal)].size() > 2;
    for (std::size_t k = 0; k < LineKindCount; ++k) {
        if (!changed[k])
            continue;
        std::vector<int>& map = maps.NewIndex[k];
        // Each changed kind gets an old-to-new map over its full capacity. Old positions start as
        // Removed, positions past the old count map to themselves, and every kept old line maps to
        // where it now stands. For example, the arrangement [2, NewLine, 0] over three old lines
        // maps 0 to 2, 1 to Removed and 2 to 0.
        map = Identity(KindInfo(static_cast<TLineKind>(k)).Capacity);
        std::fill_n(map.begin(), OldCounts[k], Removed);
        for (std::size_t j = 0; j < Lines[k].size(); ++j)
            if (Lines[k][j] != NewLine)
                map[static_cast<std::size_t>(Lines[k][j])] = static_cast<int>(j);
    }

    std::array<std::vector<std::size_t>, LineKindCount> fresh;
    for (std::size_t k = 0; k < LineKindCount; ++k)
        if (changed[k])
            fresh[k] = MoveRecords(Data, static_cast<TLineKind>(k), Lines[k], OldCounts[k]);
    RewriteReferences(Data, maps);
    // Default records last: a new system telephone's keys name the lines as they now stand.
    for (std::size_t k = 0; k < LineKindCount; ++k)
        if (changed[k])
            InitRecords(Data, static_cast<TLineKind>(k), fresh[k],
                        k == Index(TLineKind::Internal) && OldCounts[k] == 0);

    if (changed[Index(TLineKind::Internal)] || changed[Index(TLineKind::Phone)]) {
        // Department lists are packed and the number order is rebuilt when internal lines or
        // telephones changed. Bundle lists are packed in groups of 24 when any trunk-type kind
        // changed.
        PackLists(Data.Table(TTableId::Departments), MaxInternalLines);
        Data.SortInternalLines();
    }
    if (std::ranges::any_of(std::array{TLineKind::External, TLineKind::Em, TLineKind::Gsm, TLineKind::Isdn},
                            [&](TLineKind kind) { return changed[Index(kind)]; }))
        PackLists(Data.Table(TTableId::Bundles), 24);
    for (std::size_t k = 0; k < LineKindCount; ++k) {
        // The applied state becomes the new baseline, so a later Apply changes nothing unless new
        // operations have run since.
        OldCounts[k] = Lines[k].size();
        Lines[k] = Identity(OldCounts[k]);
    }
    SlotsChanged = false;
}

} // namespace zelvo::modules
