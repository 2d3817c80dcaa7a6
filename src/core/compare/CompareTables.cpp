// The header, the modules, the department lists, the ringing tables and every table that no
// line owns.
#include <algorithm>

#include "compare/CompareTexts.h"
#include "compare/TComparison.h"
#include "config/TData.h"
#include "editors/internal/LineLabel.h"

namespace zelvo {

namespace {

constexpr std::size_t DepartmentCount = 8;

std::string Number(std::size_t value) {
    return std::to_string(value);
}

// A slot whose byte 0 has its top bit set holds no module, and then byte 1 is not read as a type.
bool IsEmptySlot(ConstBytes slot) {
    return (slot[0] & 0x80) != 0;
}

// Text id = 5000 + 10 × high nibble + low nibble of the type: type 0x23 gives 5023. The literal is
// the decimal type, 35, kept for a type that has no text.
TCompareText ModuleShown(ConstBytes slot) {
    if (IsEmptySlot(slot))
        return TCompareText::Text(CompareText::EmptySlot);
    const std::uint8_t type = slot[1];
    TCompareText shown = TCompareText::Text(CompareText::ModuleTypeBase + 10 * (type >> 4) + (type & 0x0F));
    shown.Literal = Number(type); // a type without a name shows its number
    return shown;
}

// The tables the other parts of the comparison take care of, and those that are no part of a
// configuration an exchange keeps: what it reports about itself, its live states and the
// port tables derived from the modules.
bool ComparedElsewhere(TTableId table) {
    switch (table) {
    case TTableId::CapacityHeader:
    case TTableId::ExchangeIdentity:
    case TTableId::ExchangeTypeInfo:
    case TTableId::ExchangeInfo:
    case TTableId::PortStatus:
    case TTableId::InternalLineNumbers:
    case TTableId::InternalLineDdi:
    case TTableId::InternalLines:
    case TTableId::InternalLineServices:
    case TTableId::InternalLinePorts:
    case TTableId::HardwareSlots:
    case TTableId::ExchangeHardwareSlots:
    case TTableId::ExternalLines:
    case TTableId::ExternalLineAccess:
    case TTableId::ExternalLinePorts:
    case TTableId::SystemPhones:
    case TTableId::SystemPhonePorts:
    case TTableId::EmLines:
    case TTableId::EmLineExtras:
    case TTableId::GsmLines:
    case TTableId::GsmLineExtras:
    case TTableId::GsmModules:
    case TTableId::IsdnLines:
    case TTableId::IsdnLineAccess:
    case TTableId::VirtualPortNumbers:
    case TTableId::VirtualLines:
    case TTableId::Departments:
    case TTableId::RingingIndex:
    case TTableId::RingingTables:
    case TTableId::GsmModuleStatus:
    case TTableId::Count:
        return true;
    default:
        return false;
    }
}

} // namespace

void TComparison::CompareHeader() {
    // Bytes 0 and 1, the software version, are the program's own in a new configuration and
    // the exchange's once read: they tell nothing of the configuration.
    const ConstBytes a = ImageOf(0).Table(TTableId::CapacityHeader);
    const ConstBytes b = ImageOf(1).Table(TTableId::CapacityHeader);
    struct TCount {
        std::size_t Offset;
        std::uint8_t Mask;
        int TextId;
    };
    // Byte 5 holds two counts, Em lines in its low nibble and GSM lines in its high nibble; for
    // example 0x32 reads as 2 Em lines and 3 GSM lines.
    constexpr TCount counts[] = {
        {2, 0xFF, CompareText::InternalLinesCount}, {3, 0xFF, CompareText::SystemPhonesCount},
        {4, 0xFF, CompareText::ExternalLinesCount}, {5, 0x0F, CompareText::EmLinesCount},
        {5, 0xF0, CompareText::GsmLinesCount},      {6, 0xFF, CompareText::IsdnChannelsCount},
    };
    // The header is a single table without records, so its rows carry an empty label and no
    // indices.
    const TPlace place{TTableId::CapacityHeader, TCompareText::Plain({})};
    for (const TCount& count : counts) {
        // Only the high-nibble count needs shifting down; the other masks already leave the value
        // in the low bits.
        const int shift = count.Mask == 0xF0 ? 4 : 0;
        const unsigned valueA = (a[count.Offset] & count.Mask) >> shift;
        const unsigned valueB = (b[count.Offset] & count.Mask) >> shift;
        if (valueA != valueB)
            Add(place, -1, TCompareText::Text(count.TextId), TCompareText::Plain(Number(valueA)),
                TCompareText::Plain(Number(valueB)));
    }
}

// Whether slots are compared at all is decided by image A alone; each image has SlotCount slot
// records.
void TComparison::CompareSlots() {
    if (!ImageOf(0).Has(TTableId::HardwareSlots))
        return;
    for (std::size_t s = 0; s < SlotCount; ++s) {
        const ConstBytes a = ImageOf(0).Record(TTableId::HardwareSlots, s);
        const ConstBytes b = ImageOf(1).Record(TTableId::HardwareSlots, s);
        const TPlace place{TTableId::HardwareSlots, TCompareText::Text(CompareText::SlotN, Number(s + 1)),
                           static_cast<int>(s), static_cast<int>(s)};
        // Two slots hold the same module when both are empty or both have the same type in byte 1.
        // A changed module gives one row, and the numbers of that slot are then not compared,
        // since they belong to a different module.
        const bool same = IsEmptySlot(a) == IsEmptySlot(b) && (IsEmptySlot(a) || a[1] == b[1]);
        if (!same) {
            Add(place, -1, TCompareText::Text(CompareText::Module), ModuleShown(a), ModuleShown(b));
            continue;
        }
        if (IsEmptySlot(a))
            continue;
        // The numbers the module's ports and lines get from the modules before it.
        constexpr std::pair<std::size_t, int> numbers[] = {{0, CompareText::FirstPort}, {2, CompareText::FirstLine}};
        for (const auto& [offset, textId] : numbers)
            if (a[offset] != b[offset])
                Add(place, -1, TCompareText::Text(textId), TCompareText::Plain(Number(a[offset])),
                    TCompareText::Plain(Number(b[offset])));
        // Byte 3 has no caption of its own and is shown by its offset.
        if (a[3] != b[3])
            Add(place, -1, TCompareText::Text(CompareText::ByteN, "3"), TCompareText::Plain(Number(a[3])),
                TCompareText::Plain(Number(b[3])));
    }
}

void TComparison::CompareDepartmentOrder() {
    // Membership is compared under each line; what is left is the order of the members.
    if (!BothCarry(TTableId::Departments))
        return;
    for (std::size_t d = 0; d < DepartmentCount; ++d) {
        std::vector<TRef> refs[2];
        std::string shown[2];
        for (int side = 0; side < 2; ++side)
            for (const std::uint8_t entry : ImageOf(side).Record(TTableId::Departments, d)) {
                if (entry == NoLine)
                    break;
                // LineRef turns each entry into a reference, so the same line under different
                // numbers in the two images compares as equal.
                const TRef ref = LineRef(side, entry);
                refs[side].push_back(ref);
                const std::string label = RefShown(side, entry, ref).Literal;
                shown[side] += shown[side].empty() ? label : " " + label;
            }
        if (refs[0] == refs[1])
            continue;
        // Sorting shows whether both lists hold the same members. Only then is the difference one
        // of order, and it is reported here with each side's members in its own order, for example
        // "1 2" against "2 1". Lists whose members differ were already reported line by line.
        const auto byKey = [](const TRef& x, const TRef& y) {
            return std::pair(x.Kind, x.Id) < std::pair(y.Kind, y.Id);
        };
        std::vector<TRef> sortedA = refs[0];
        std::vector<TRef> sortedB = refs[1];
        std::sort(sortedA.begin(), sortedA.end(), byKey);
        std::sort(sortedB.begin(), sortedB.end(), byKey);
        if (sortedA == sortedB)
            Add({TTableId::Departments, TCompareText::Plain({})}, -1,
                TCompareText::Text(CompareText::DepartmentOrder, Number(d + 1)), TCompareText::Plain(shown[0]),
                TCompareText::Plain(shown[1]));
    }
}

// RingingIndex holds one 16-bit start per ringing table, so its size divided by 2 is the number of
// tables; a differing start gives one row for that table.
void TComparison::CompareRinging() {
    if (BothCarry(TTableId::RingingIndex))
        for (std::size_t t = 0; t < TableRow(TTableId::RingingIndex).Size / 2; ++t) {
            const std::uint16_t startA = ImageOf(0).RingingStart(t);
            const std::uint16_t startB = ImageOf(1).RingingStart(t);
            if (startA != startB)
                Add({TTableId::RingingIndex, TCompareText::Plain(Number(t + 1)), static_cast<int>(t),
                     static_cast<int>(t)},
                    -1, TCompareText::Plain({}), TCompareText::Plain(Number(startA)),
                    TCompareText::Plain(Number(startB)));
        }
    if (!BothCarry(TTableId::RingingTables))
        return;
    const ConstBytes a = ImageOf(0).Table(TTableId::RingingTables);
    const ConstBytes b = ImageOf(1).Table(TTableId::RingingTables);
    // Only the entries that travel: what lies beyond them no exchange keeps.
    for (std::size_t e = 0; e < RingingTablesCarried / 2; ++e) {
        const std::uint8_t kindA = a[2 * e];
        const std::uint8_t kindB = b[2 * e];
        const TPlace place{TTableId::RingingTables, TCompareText::Plain(Number(e + 1)), static_cast<int>(e),
                           static_cast<int>(e)};
        if (kindA != kindB)
            Add(place, -1, TCompareText::Text(CompareText::ByteN, "0"), TCompareText::Plain(Number(kindA)),
                TCompareText::Plain(Number(kindB)));
        const std::uint8_t valueA = a[2 * e + 1];
        const std::uint8_t valueB = b[2 * e + 1];
        const TRef refA = RingingRef(0, kindA, valueA);
        const TRef refB = RingingRef(1, kindB, valueB);
        if (refA != refB)
            Add(place, -1, TCompareText::Text(CompareText::ByteN, "1"), RefShown(0, valueA, refA),
                RefShown(1, valueB, refB));
    }
}

// Compares every catalogue table that the passes above do not handle and that both images carry.
// Equal tables give nothing. A table without records is compared whole; otherwise only the records
// that differ go to CompareRecord, labelled with their number from 1.
void TComparison::CompareOtherTables() {
    for (const TTableRow& row : TableCatalogue) {
        if (ComparedElsewhere(row.Id) || !BothCarry(row.Id))
            continue;
        const ConstBytes a = ImageOf(0).Table(row.Id);
        const ConstBytes b = ImageOf(1).Table(row.Id);
        if (std::equal(a.begin(), a.end(), b.begin()))
            continue;
        if (row.RecordSize == 0) {
            CompareRecord({row.Id, TCompareText::Plain({})}, a, b);
            continue;
        }
        // The number of records is the table size divided by the record size, so any tail shorter
        // than one record is left out.
        for (std::size_t r = 0; r < row.Size / row.RecordSize; ++r) {
            const ConstBytes recordA = a.subspan(r * row.RecordSize, row.RecordSize);
            const ConstBytes recordB = b.subspan(r * row.RecordSize, row.RecordSize);
            if (!std::equal(recordA.begin(), recordA.end(), recordB.begin()))
                CompareRecord({row.Id, TCompareText::Plain(Number(r + 1)), static_cast<int>(r), static_cast<int>(r)},
                              recordA, recordB);
        }
    }
}

} // namespace zelvo
