// Typed access to one field of one record of a table, in place: a byte or part of one, a
// 16-bit value high byte first, a BCD byte, a bit, a number in symbol codes or a fixed-width
// name. Editor pages bind their controls to fields; they never do byte arithmetic.
#pragma once

#include <cstdint>
#include <string>

#include "config/TableCatalogue.h"

namespace zelvo {

class TData;

enum class TFieldKind : std::uint8_t {
    Byte,    // the bits of Mask, shifted down (Mask 0xFF: the whole byte)
    Be16,    // two bytes, high byte first
    Bcd,     // two decimal digits in one byte
    Bit,     // one bit: Mask selects it
    Symbols, // Width symbol codes (dialled numbers)
    Name,    // Width bytes of Windows-1250 text, zero-padded
};

// What a number field shows and takes: shown values run from Minimum to Maximum in steps of
// Step, and shown = stored * Step + Base (a byte in units of 100 ms shows milliseconds; a
// nibble of (ms - 20) / 10 has Step 10 and Base 20). Factory is a shown value too.
struct TFieldRange {
    int Minimum = 0;
    int Maximum = 255;
    int Step = 1;
    int Factory = 0;
    int Base = 0;
};

struct TField {
    TTableId Table;
    std::size_t Offset;
    TFieldKind Kind = TFieldKind::Byte;
    std::uint8_t Mask = 0xFF;
    std::size_t Width = 1;
    // The range a page offers and the value a new configuration holds; a field without a
    // factory value is left to the record's other defaults.
    TFieldRange Range = {};
    bool HasFactory = false;
    const char* FactoryText = nullptr; // Symbols and Name fields

    constexpr TField InRange(int minimum, int maximum, int step = 1, int base = 0) const {
        TField field = *this;
        field.Range = {minimum, maximum, step, Range.Factory, base};
        return field;
    }
    constexpr TField Factory(int shown) const {
        TField field = *this;
        field.Range.Factory = shown;
        field.HasFactory = true;
        return field;
    }
    constexpr TField Factory(const char* text) const {
        TField field = *this;
        field.FactoryText = text;
        field.HasFactory = true;
        return field;
    }

    static constexpr TField Byte(TTableId table, std::size_t offset, std::uint8_t mask = 0xFF) {
        return {table, offset, TFieldKind::Byte, mask, 1};
    }
    static constexpr TField Be16(TTableId table, std::size_t offset) {
        return {table, offset, TFieldKind::Be16, 0xFF, 2};
    }
    static constexpr TField Bcd(TTableId table, std::size_t offset) {
        return {table, offset, TFieldKind::Bcd, 0xFF, 1};
    }
    static constexpr TField Bit(TTableId table, std::size_t offset, std::uint8_t mask) {
        return {table, offset, TFieldKind::Bit, mask, 1};
    }
    static constexpr TField Symbols(TTableId table, std::size_t offset, std::size_t width) {
        return {table, offset, TFieldKind::Symbols, 0xFF, width};
    }
    static constexpr TField Name(TTableId table, std::size_t offset, std::size_t width) {
        return {table, offset, TFieldKind::Name, 0xFF, width};
    }
};

// Whether a field lies inside one record of its table (inside the table, for tables without
// records): every field declaration is checked with it when it is compiled.
constexpr bool FitsItsRecord(const TField& field) {
    const TTableRow& row = TableRow(field.Table);
    const std::size_t record = row.RecordSize != 0 ? row.RecordSize : row.Size;
    const bool maskUsed =
        field.Kind != TFieldKind::Byte && field.Kind != TFieldKind::Bit ? field.Mask == 0xFF : field.Mask != 0;
    const bool textFits = (field.FactoryText != nullptr) ==
                          (field.HasFactory && (field.Kind == TFieldKind::Symbols || field.Kind == TFieldKind::Name));
    return field.Width >= 1 && field.Offset + field.Width <= record && maskUsed && textFits;
}

// The stored value of a shown one (shown = stored * Step + Base).
constexpr std::uint32_t StoredValue(const TField& field, int shown) {
    return static_cast<std::uint32_t>((shown - field.Range.Base) / field.Range.Step);
}

// Whether a field's factory value is one of the values its range offers.
constexpr bool FactoryInRange(const TField& field) {
    const TFieldRange& r = field.Range;
    return !field.HasFactory || field.FactoryText != nullptr ||
           (r.Step > 0 && r.Minimum <= r.Factory && r.Factory <= r.Maximum && (r.Factory - r.Base) % r.Step == 0);
}

// A field of a particular record (0 for tables without records).
struct TFieldRef {
    TField Field;
    std::size_t Record = 0;
};

// Where a field of a record begins in its table.
std::size_t FieldByteOffset(const TFieldRef& ref);
// The bits of byte i (0 .. Width - 1) of the field that belong to it.
constexpr std::uint8_t FieldBits(const TField& field) {
    return field.Kind == TFieldKind::Byte || field.Kind == TFieldKind::Bit ? field.Mask : 0xFF;
}

// Numbers: Byte, Be16 and Bcd fields; a Bit field reads 0 or 1.
std::uint32_t ReadNumber(const TData& data, const TFieldRef& ref);
void WriteNumber(TData& data, const TFieldRef& ref, std::uint32_t value);
// Symbols and Name fields (names as raw Windows-1250 bytes).
std::string ReadText(const TData& data, const TFieldRef& ref);
void WriteText(TData& data, const TFieldRef& ref, const std::string& text);

// Writes the factory value of a field that has one (else nothing).
void WriteFactoryValue(TData& data, const TFieldRef& ref);

} // namespace zelvo
