/*
 * Compares two configuration images into rows. The constructor reads, for each side, the line
 * numbers, the virtual port numbers and the system telephone each line's port entry names. It then
 * matches lines and virtual ports by number. CompareRecord walks a record's layout byte by byte,
 * sending each byte to be skipped, to the reference path or to the named-field path. Each
 * difference found becomes a row through Add, appended in call order. References are compared by
 * the pair their line was matched into, not by raw index, so a line that moved to another index
 * still compares equal.
 */
#include "compare/TComparison.h"

#include <algorithm>
#include <bit>

#include "compare/CompareTexts.h"
#include "compare/RecordLayout.h"
#include "config/Symbols.h"
#include "config/TData.h"
#include "config/fields/InternalLineFields.h"
#include "editors/internal/LineLabel.h"
#include "text/Cp1250.h"

namespace zelvo {

namespace {

// Line i's number is the LineNumberWidth bytes starting at i * LineNumberWidth. The count must not
// run past the table's end.
std::vector<std::string> NumbersOf(ConstBytes table, std::size_t count) {
    std::vector<std::string> numbers;
    numbers.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        numbers.push_back(CodesToText(table.subspan(LineNumberWidth * i, LineNumberWidth), LineNumberWidth));
    return numbers;
}

std::string Decimal(unsigned value) {
    return std::to_string(value);
}

// What a field holds, as shown.
std::string FieldValue(const TField& field, ConstBytes bytes) {
    // Symbols, names and 16-bit values are decoded over the field's bytes. Bcd, Byte and Bit
    // fields all fall through to the masked, shifted-down value of the first byte.
    switch (field.Kind) {
    case TFieldKind::Symbols:
        return CodesToText(bytes, field.Width);
    case TFieldKind::Name:
        return Cp1250ToUtf8(ReadName(bytes.first(field.Width)));
    case TFieldKind::Be16:
        return Decimal(GetBe16(bytes, 0));
    case TFieldKind::Bcd:
    case TFieldKind::Byte:
    case TFieldKind::Bit:
        break;
    }
    // The masked bits are shifted down to bit 0. For example, Mask 0x30 on byte 0x25 gives (0x25 &
    // 0x30) >> 4, which is 2.
    return Decimal(static_cast<unsigned>((bytes[0] & field.Mask) >> std::countr_zero(field.Mask)));
}

} // namespace

TCompareText CompareTopic(TTableId table) {
    // The capacity header has its own title. Every other table takes the block title at
    // BlockTitleBase plus the table's BlockId.
    if (table == TTableId::CapacityHeader)
        return TCompareText::Text(CompareText::CapacityHeader);
    return TCompareText::Text(CompareText::BlockTitleBase + TableRow(table).BlockId);
}

TComparison::TComparison(const TData& a, const TData& b) : Sides{{{&a, {}, {}, {}, {}}, {&b, {}, {}, {}, {}}}} {
    for (TSide& side : Sides) {
        const TData& image = *side.Image;
        side.LineNumbers = NumbersOf(image.Table(TTableId::InternalLineNumbers), image.InternalLineCount());
        side.VirtualNumbers = NumbersOf(image.Table(TTableId::VirtualPortNumbers), VirtualPortCount);
        // A system telephone's ports are internal lines; its record goes with the line whose
        // port entry names it.
        side.PhoneOfLine.assign(image.InternalLineCount(), -1);
        for (std::size_t line = 0; line < image.InternalLineCount(); ++line) {
            // The high nibble 1 in byte 2 marks a port that is a system telephone's; byte 3 then
            // holds that telephone's record. Record numbers at or beyond the image's telephone
            // count are ignored.
            const ConstBytes port = image.Record(TTableId::InternalLinePorts, line);
            if ((port[2] & 0xF0) == 0x10 && port[3] < image.SystemPhoneCount())
                side.PhoneOfLine[line] = port[3];
        }
        // Every telephone starts out not yet compared.
        side.PhoneDone.assign(image.SystemPhoneCount(), false);
    }
    // These pairs give LineRef its ids, so both matches must exist before any reference is
    // compared.
    Lines = MatchLines(Sides[0].LineNumbers, Sides[1].LineNumbers);
    VirtualPorts = MatchLines(Sides[0].VirtualNumbers, Sides[1].VirtualNumbers);
}

void TComparison::Add(const TPlace& place, int editorTopic, TCompareText field, TCompareText a, TCompareText b) {
    Rows.push_back({place.Table, editorTopic, place.RecordA, place.RecordB, place.Record, std::move(field),
                    std::move(a), std::move(b)});
}

// The shown value goes in A's column for side 0 and in B's column otherwise; the other column
// stays empty.
void TComparison::AddOnlyIn(const TPlace& place, int side, int editorTopic, std::string shown) {
    Add(place, editorTopic, TCompareText::Text(side == 0 ? CompareText::OnlyInA : CompareText::OnlyInB),
        TCompareText::Plain(side == 0 ? shown : std::string()), TCompareText::Plain(side == 0 ? std::string() : shown));
}

TCompareText TComparison::FieldName(const TPlace& place, std::size_t offset, const TNamedField* named) const {
    // A name from the language file wins. Otherwise the name is built from the field's width and
    // offset.
    if (named && named->Name.Id != 0)
        return {named->Name, {}, {}};
    const std::size_t width = named ? named->Field.Width : 1;
    if (width == 1)
        return TCompareText::Text(CompareText::ByteN, Decimal(static_cast<unsigned>(offset)));
    // A field that is the whole record needs no name beside the record's.
    if (width == RecordLayout(place.Table).Size)
        return TCompareText::Plain({});
    // Names the byte range inclusively. For example, offset 10 and width 4 give bytes 10 to 13.
    return TCompareText::Text(CompareText::BytesNtoM, Decimal(static_cast<unsigned>(offset)),
                              Decimal(static_cast<unsigned>(offset + width - 1)));
}

void TComparison::CompareRecord(const TPlace& place, ConstBytes a, ConstBytes b) {
    const TRecordLayout& layout = RecordLayout(place.Table);
    // Both a and b must hold at least layout.Size bytes.
    for (std::size_t offset = 0; offset < layout.Size; ++offset) {
        const TByteRole role = layout.Roles[offset];
        if (role == TByteRole::Skipped)
            continue;
        if (role != TByteRole::Plain) {
            CompareReference(place, offset, role == TByteRole::PortCode, a, b, layout.EditorTopic);
            continue;
        }
        const auto& fields = layout.FieldsAt[offset];
        // A field wider than one byte covers its own bytes. For example, offset 8 and width 3 set
        // offset to 10, and the loop goes on at 11; roles inside the field are not looked at.
        if (!fields.empty() && fields.front()->Field.Width > 1) {
            const TNamedField& named = *fields.front();
            CompareNamedField(place, named, offset, a, b, layout.EditorTopic);
            offset += named.Field.Width - 1;
            continue;
        }
        // Fields on some bits of the byte; the bits no field names are compared as the byte.
        std::uint8_t named = 0;
        for (const TNamedField* field : fields) {
            named |= FieldBits(field->Field);
            CompareNamedField(place, *field, offset, a, b, layout.EditorTopic);
        }
        // The bits outside every named field are compared together as one value. For example,
        // fields covering 0x01 and 0x06 leave 0xF8. With no fields, named stays 0 and the whole
        // byte is compared.
        const auto rest = static_cast<std::uint8_t>(~named);
        if ((a[offset] & rest) != (b[offset] & rest))
            Add(place, layout.EditorTopic, FieldName(place, offset, nullptr),
                TCompareText::Plain(Decimal(a[offset] & rest)), TCompareText::Plain(Decimal(b[offset] & rest)));
    }
}

// A one-byte field is compared only under its mask; a wider field is compared byte for byte.
void TComparison::CompareNamedField(const TPlace& place, const TNamedField& named, std::size_t offset, ConstBytes a,
                                    ConstBytes b, int layoutTopic) {
    const TField& field = named.Field;
    const ConstBytes fieldA = a.subspan(offset, field.Width);
    const ConstBytes fieldB = b.subspan(offset, field.Width);
    // The field's own page overrides the table's page.
    const int topic = named.EditorTopic >= 0 ? named.EditorTopic : layoutTopic;
    if (field.Width == 1) {
        if ((fieldA[0] & field.Mask) == (fieldB[0] & field.Mask))
            return;
    } else if (std::equal(fieldA.begin(), fieldA.end(), fieldB.begin())) {
        return;
    }
    const TCompareText name = FieldName(place, offset, &named);
    // For a secret field, both cells only say that it changed; neither value is shown.
    if (named.Secret) {
        const TCompareText changed = TCompareText::Text(CompareText::Changed);
        Add(place, topic, name, changed, changed);
        return;
    }
    // A bit field shows Yes or No on each side, according to its masked bit.
    if (field.Kind == TFieldKind::Bit) {
        const auto shown = [&](ConstBytes bytes) {
            return TCompareText::Text((bytes[0] & field.Mask) != 0 ? CompareText::Yes : CompareText::No);
        };
        Add(place, topic, name, shown(fieldA), shown(fieldB));
        return;
    }
    const std::string shownA = FieldValue(field, fieldA);
    const std::string shownB = FieldValue(field, fieldB);
    // Bytes behind the end of a number or a name are not shown; they still differ.
    if (shownA == shownB)
        Add(place, topic, name, TCompareText::Plain(shownA + " (" + Decimal(fieldA.back()) + ")"),
            TCompareText::Plain(shownB + " (" + Decimal(fieldB.back()) + ")"));
    else
        Add(place, topic, name, TCompareText::Plain(shownA), TCompareText::Plain(shownB));
}

void TComparison::CompareReference(const TPlace& place, std::size_t offset, bool portCode, ConstBytes a, ConstBytes b,
                                   int layoutTopic) {
    const TRef refA = portCode ? PortRef(0, a[offset]) : LineRef(0, a[offset]);
    const TRef refB = portCode ? PortRef(1, b[offset]) : LineRef(1, b[offset]);
    if (refA == refB)
        return;
    const auto& fields = RecordLayout(place.Table).FieldsAt[offset];
    const TNamedField* named = fields.empty() ? nullptr : fields.front();
    const int topic = named && named->EditorTopic >= 0 ? named->EditorTopic : layoutTopic;
    Add(place, topic, FieldName(place, offset, named), RefShown(0, a[offset], refA), RefShown(1, b[offset], refB));
}

TComparison::TRef TComparison::LineRef(int side, std::uint8_t value) const {
    // An index within the side's lines becomes that line's pair id. Both sides share one id space,
    // so matched lines compare equal. Any other byte is kept as its raw value.
    const auto& pairs = side == 0 ? Lines.PairOfA : Lines.PairOfB;
    if (value < pairs.size())
        return {TRefKind::Line, pairs[value]};
    return {TRefKind::Value, value};
}

TComparison::TRef TComparison::PortRef(int side, std::uint8_t value) const {
    // Codes from 0x80 name lines of the other kinds, which are matched by position.
    return value < 0x80 ? LineRef(side, value) : TRef{TRefKind::Value, value};
}

// Only the listed kinds carry a line in their value. Kind 7 may instead carry a virtual port
// placed after the internal lines; every other kind is compared by its raw value.
TComparison::TRef TComparison::RingingRef(int side, std::uint8_t kind, std::uint8_t value) const {
    switch (kind) {
    case 2:
    case 3:
    case 21:
    case 22:
    case 25:
    case 26:
    case 27:
        return LineRef(side, value);
    case 7: {
        // Past the internal lines come the virtual ports.
        if (value < MaxInternalLines)
            return LineRef(side, value);
        const std::size_t port = value - MaxInternalLines;
        if (port < VirtualPortCount)
            return {TRefKind::VirtualPort, (side == 0 ? VirtualPorts.PairOfA : VirtualPorts.PairOfB)[port]};
        return {TRefKind::Value, value};
    }
    default:
        return {TRefKind::Value, value};
    }
}

TCompareText TComparison::RefShown(int side, std::uint8_t value, const TRef& ref) const {
    // Line labels read the raw value as an index into that side's lines. For example, with
    // MaxInternalLines at 64, a virtual value of 66 is shown as that side's port 2.
    switch (ref.Kind) {
    case TRefKind::Line:
        return TCompareText::Plain(LineLabelOf(side, value));
    case TRefKind::VirtualPort:
        return TCompareText::Plain(VirtualLabelOf(side, value - static_cast<int>(MaxInternalLines)));
    case TRefKind::Value:
        break;
    }
    return TCompareText::Plain(Decimal(value));
}

std::string TComparison::LineLabelOf(int side, int line) const {
    const auto& numbers = Sides[static_cast<std::size_t>(side)].LineNumbers;
    // The line index must be below the side's line count, because numbers is indexed unchecked.
    return LineLabel(numbers[static_cast<std::size_t>(line)], static_cast<std::size_t>(line));
}

std::string TComparison::VirtualLabelOf(int side, int port) const {
    const auto& numbers = Sides[static_cast<std::size_t>(side)].VirtualNumbers;
    return LineLabel(numbers[static_cast<std::size_t>(port)], static_cast<std::size_t>(port));
}

bool TComparison::BothCarry(TTableId table) const {
    const TTableRow& row = TableRow(table);
    // Returns false when either image lacks the table, or when that image's version word rules out
    // the table's Moved entry.
    for (const TSide& side : Sides)
        if (!side.Image->Has(table) || !VersionAllows(row.Moved, side.Image->VersionWord()))
            return false;
    return true;
}

TCompareText TComparison::PairLabel(const TLineMatch::TPair& pair) const {
    // A's label is preferred; B's label is used only for a line that exists only in B.
    return TCompareText::Plain(pair.A >= 0 ? LineLabelOf(0, pair.A) : LineLabelOf(1, pair.B));
}

} // namespace zelvo
