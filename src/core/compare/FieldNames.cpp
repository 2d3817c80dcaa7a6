/*
 * Names the table fields that the comparison reports on. Each entry pairs a field's place in its
 * table with the caption or text it is shown under and, for most entries, the topic it belongs to;
 * the three password fields carry a final true flag. NamedFields hands out the list as a span, and
 * a compile-time check covers every entry.
 */
#include "compare/FieldNames.h"

#include <algorithm>
#include <array>

#include "compare/CompareTexts.h"
#include "config/fields/GlobalSettingsFields.h"
#include "config/fields/InternalLineFields.h"
#include "editors/PageTopics.h"

namespace zelvo {

namespace {

// Captions are looked up in the Common section of the language files, texts in the Texty section.
constexpr TTextKey Caption(int tag) {
    return {TNlsSection::Common, tag};
}
constexpr TTextKey Text(int id) {
    return {TNlsSection::Texty, id};
}

// A whole record of symbols: the numbers of the prefix and emergency tables.
constexpr TField NumberRecord(TTableId table) {
    return TField::Symbols(table, 0, TableRow(table).RecordSize);
}

constexpr TField LineName(TTableId table, std::size_t offset) {
    return TField::Name(table, offset, LineNameWidth);
}

using namespace CompareText;

// Line names start at byte 1 of their record except on ISDN lines, where they start at byte 169,
// the same offsets ComparePositional reads names from.
constexpr std::array Fields = {
    TNamedField{InternalLineNumber::Number, Caption(NumberCaption), Topic::InternalLines},
    TNamedField{InternalLineNumber::Ddi, Caption(DdiCaption), Topic::InternalLines},
    TNamedField{InternalLine::Name, Caption(NameCaption), Topic::InternalLines},
    TNamedField{InternalLine::DayClass, {}, Topic::InternalLineClasses},
    TNamedField{InternalLine::NightClass, {}, Topic::InternalLineClasses},
    TNamedField{InternalLine::PrivateClass, {}, Topic::InternalLineClasses},
    TNamedField{InternalLine::DialAnalysisMasks, {}, Topic::InternalLineMasks},
    TNamedField{InternalLine::DirectBundles, {}, Topic::InternalLineBundles},
    TNamedField{InternalLineService::Password, Text(LinePassword), Topic::InternalLineServicesAll, true},
    TNamedField{InternalLineService::BabyCall, {}, Topic::InternalLineServicesAll},
    TNamedField{InternalLineService::PublicRedirection, {}, Topic::InternalLineServicesAll},
    TNamedField{TField::Be16(TTableId::InternalLineServices, 45), {}, Topic::InternalLineServicesAll},
    TNamedField{GlobalSetting::SupervisorPassword, Text(SupervisorPassword), Topic::SupervisorPassword, true},
    TNamedField{GlobalSetting::UserPassword, Text(UserPassword), Topic::UserPassword, true},
    TNamedField{GlobalSetting::HoldLimit},
    TNamedField{LineName(TTableId::ExternalLines, 1), Caption(NameCaption)},
    TNamedField{TField::Be16(TTableId::ExternalLineAccess, 8)},
    TNamedField{LineName(TTableId::EmLines, 1), Caption(NameCaption)},
    TNamedField{LineName(TTableId::GsmLines, 1), Caption(NameCaption)},
    TNamedField{LineName(TTableId::IsdnLines, 169), Caption(NameCaption)},
    TNamedField{TField::Be16(TTableId::IsdnLineAccess, 57)},
    TNamedField{NumberRecord(TTableId::VirtualPortNumbers), Caption(NumberCaption)},
    TNamedField{NumberRecord(TTableId::AuthorisationTable1), Caption(NumberCaption)},
    TNamedField{NumberRecord(TTableId::AuthorisationTable2), Caption(NumberCaption)},
    TNamedField{NumberRecord(TTableId::AuthorisationTable3), Caption(NumberCaption)},
    TNamedField{NumberRecord(TTableId::AuthorisationTable4), Caption(NumberCaption)},
    TNamedField{NumberRecord(TTableId::AuthorisationTable5), Caption(NumberCaption)},
    TNamedField{NumberRecord(TTableId::AuthorisationTable6), Caption(NumberCaption)},
    TNamedField{NumberRecord(TTableId::EmergencyNumbers), Caption(NumberCaption)},
    TNamedField{NumberRecord(TTableId::ServiceNumbering), Caption(NumberCaption)},
    TNamedField{TField::Be16(TTableId::CommonSpeedDialIndex, 0)},
};

// Runs FitsItsRecord over every entry at compile time, so any entry that fails it stops the build
// instead of showing up at run time.
static_assert(std::ranges::all_of(Fields, [](const TNamedField& f) { return FitsItsRecord(f.Field); }));

} // namespace

// The view refers to a constexpr array in static storage, so it stays valid for the whole run.
std::span<const TNamedField> NamedFields() {
    return Fields;
}

} // namespace zelvo
