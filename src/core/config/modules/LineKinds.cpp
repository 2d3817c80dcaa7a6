/*
 * Describes each line kind and reads or writes how many records of it the capacity header counts.
 * KindInfo looks up a fixed table indexed by the kind's enum value, and RecordCount asks TData for
 * each count. SetRecordCount writes the matching header byte or nibble. KindsOfModule turns a
 * module type byte into the line kinds that module brings.
 */
#include "config/modules/LineKinds.h"

#include <algorithm>

namespace zelvo::modules {

namespace {

// Marks the end of a kind's Records list; TTableId::Count is not a real table.
constexpr TTableId None = TTableId::Count;

// The entries must stay in the enum's order, since KindInfo indexes this array by Index(kind).
constexpr std::array<TLineKindInfo, LineKindCount> Kinds = {{
    {TLineKind::Internal,
     {TTableId::InternalLineNumbers, TTableId::InternalLineDdi, TTableId::InternalLines,
      TTableId::InternalLineServices},
     MaxInternalLines},
    {TLineKind::Phone, {TTableId::SystemPhones, None, None, None}, MaxSystemPhones},
    {TLineKind::External, {TTableId::ExternalLines, TTableId::ExternalLineAccess, None, None}, MaxExternalLines},
    {TLineKind::Em, {TTableId::EmLines, TTableId::EmLineExtras, None, None}, MaxEmLines},
    {TLineKind::Gsm, {TTableId::GsmLines, TTableId::GsmLineExtras, None, None}, MaxGsmLines},
    {TLineKind::Isdn, {TTableId::IsdnLines, TTableId::IsdnLineAccess, None, None}, MaxIsdnLines},
}};

} // namespace

const TLineKindInfo& KindInfo(TLineKind kind) {
    return Kinds[Index(kind)];
}

std::size_t RecordCount(const TData& data, TLineKind kind) {
    switch (kind) {
    case TLineKind::Internal:
        return data.InternalLineCount();
    case TLineKind::Phone:
        return data.SystemPhoneCount();
    case TLineKind::External:
        return data.ExternalLineCount();
    case TLineKind::Em:
        return data.EmLineCount();
    case TLineKind::Gsm:
        return data.GsmLineCount();
    case TLineKind::Isdn:
        return data.IsdnLineCount();
    }
    // Reached only for a value outside the enum's six kinds.
    return 0;
}

void SetRecordCount(TData& data, TLineKind kind, std::size_t records) {
    auto header = data.Table(TTableId::CapacityHeader);
    // The count is clamped to the kind's capacity before it is narrowed to a byte.
    const auto value = static_cast<std::uint8_t>(std::min<std::size_t>(records, KindInfo(kind).Capacity));
    switch (kind) {
    case TLineKind::Internal:
        header[2] = value;
        break;
    case TLineKind::Phone:
        header[3] = value;
        break;
    case TLineKind::External:
        header[4] = value;
        break;
    case TLineKind::Em:
        // E&M and GSM share byte 5, E&M in the low nibble and GSM in the high one. Each write
        // keeps the other kind's half.
        header[5] = static_cast<std::uint8_t>((header[5] & 0xF0) | value);
        break;
    case TLineKind::Gsm:
        header[5] = static_cast<std::uint8_t>((header[5] & 0x0F) | (value << 4));
        break;
    case TLineKind::Isdn:
        // The header counts ISDN channels, two per record, so 3 records are stored as 6.
        header[6] = static_cast<std::uint8_t>(2 * value);
        break;
    }
}

TModuleKinds KindsOfModule(std::uint8_t moduleType) {
    // Only the high nibble picks the kinds; the low nibble is ignored.
    switch (moduleType & 0xF0) {
    case ModuleKind::InternalLines:
        return {{TLineKind::Internal, TLineKind::Internal}, 1};
    case ModuleKind::SystemPhones:
        return {{TLineKind::Internal, TLineKind::Phone}, 2};
    case ModuleKind::ExternalLines:
        return {{TLineKind::External, TLineKind::External}, 1};
    case ModuleKind::EmLines:
        return {{TLineKind::Em, TLineKind::Em}, 1};
    case ModuleKind::GsmLines:
        return {{TLineKind::Gsm, TLineKind::Gsm}, 1};
    case ModuleKind::Isdn:
        return {{TLineKind::Isdn, TLineKind::Isdn}, 1};
    // An unknown type brings nothing: Count 0, which SwapLines rejects.
    default:
        return {{TLineKind::Internal, TLineKind::Internal}, 0};
    }
}

} // namespace zelvo::modules
