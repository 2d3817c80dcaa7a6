/*
 * Reads and writes single configuration fields inside TData tables. A TFieldRef pairs a field
 * description with a record index, and every access goes to that record's start plus the field's
 * offset within its table. Byte, Be16, Bcd and Bit fields go through ReadNumber and WriteNumber,
 * while Symbols and Name fields go through ReadText and WriteText; each pair ignores the other
 * group's kinds. WriteFactoryValue picks the text or number path by whether the field carries
 * factory text.
 */
#include "config/TField.h"

#include <bit>

#include "config/Symbols.h"
#include "config/TData.h"

namespace zelvo {

namespace {

// For record 3 of a 32-byte table and field offset 5, this gives 3 * 32 + 5 = 101.
std::size_t At(const TFieldRef& ref) {
    const std::size_t recordSize = TableRow(ref.Field.Table).RecordSize;
    return ref.Record * recordSize + ref.Field.Offset;
}

// Mask 0x30 gives shift 4; a zero mask gives 0.
int Shift(std::uint8_t mask) {
    return mask ? std::countr_zero(mask) : 0;
}

} // namespace

std::size_t FieldByteOffset(const TFieldRef& ref) {
    return At(ref);
}

std::uint32_t ReadNumber(const TData& data, const TFieldRef& ref) {
    const auto table = data.Table(ref.Field.Table);
    const std::size_t at = At(ref);
    switch (ref.Field.Kind) {
    case TFieldKind::Byte:
        // With mask 0x30, byte 0x25 gives (0x25 & 0x30) >> 4 = 2.
        return (table[at] & ref.Field.Mask) >> Shift(ref.Field.Mask);
    case TFieldKind::Be16:
        return GetBe16(table, at);
    case TFieldKind::Bcd:
        return static_cast<std::uint32_t>(FromBcd(table[at]));
    case TFieldKind::Bit:
        return (table[at] & ref.Field.Mask) ? 1 : 0;
    case TFieldKind::Symbols:
    case TFieldKind::Name:
        break;
    }
    // Text kinds read as 0 here.
    return 0;
}

void WriteNumber(TData& data, const TFieldRef& ref, std::uint32_t value) {
    auto table = data.Table(ref.Field.Table);
    const std::size_t at = At(ref);
    const std::uint8_t mask = ref.Field.Mask;
    switch (ref.Field.Kind) {
    case TFieldKind::Byte:
        // Only bits under the mask change, and value bits that fall outside it are dropped: mask
        // 0x30 with value 3 sets bits 4 and 5.
        table[at] = static_cast<std::uint8_t>((table[at] & ~mask) | ((value << Shift(mask)) & mask));
        return;
    case TFieldKind::Be16:
        // Only the low 16 bits of value are stored.
        SetBe16(table, at, static_cast<std::uint16_t>(value));
        return;
    case TFieldKind::Bcd:
        table[at] = ToBcd(static_cast<int>(value));
        return;
    case TFieldKind::Bit:
        table[at] = static_cast<std::uint8_t>(value ? (table[at] | mask) : (table[at] & ~mask));
        return;
    case TFieldKind::Symbols:
    case TFieldKind::Name:
        return;
    }
}

std::string ReadText(const TData& data, const TFieldRef& ref) {
    const auto field = data.Table(ref.Field.Table).subspan(At(ref), ref.Field.Width);
    // Symbols are decoded through CodesToText; any other kind is read as a name.
    return ref.Field.Kind == TFieldKind::Symbols ? CodesToText(field, ref.Field.Width) : ReadName(field);
}

void WriteText(TData& data, const TFieldRef& ref, const std::string& text) {
    auto field = data.Table(ref.Field.Table).subspan(At(ref), ref.Field.Width);
    if (ref.Field.Kind == TFieldKind::Symbols) {
        const auto codes = TextToCodes(text, ref.Field.Width);
        std::copy(codes.begin(), codes.end(), field.begin());
    } else {
        WriteName(field, text);
    }
}

void WriteFactoryValue(TData& data, const TFieldRef& ref) {
    // A field without a factory value keeps whatever its bytes hold, which after SetFactoryValues
    // is zero.
    if (!ref.Field.HasFactory)
        return;
    if (ref.Field.FactoryText)
        WriteText(data, ref, ref.Field.FactoryText);
    else
        WriteNumber(data, ref, StoredValue(ref.Field, ref.Field.Range.Factory));
}

} // namespace zelvo
