#include "config/modules/LineMaps.h"

#include <algorithm>

namespace zelvo::modules {

namespace {

constexpr std::uint8_t NoLine = 0xFF;

// The kinds of RingingTables entries whose value byte names an internal line.
constexpr std::array<std::uint8_t, 8> LineRingingKinds = {2, 3, 7, 21, 22, 25, 26, 27};

// What each byte value becomes: a table is worked out once per operation, since the tables
// that hold references run to thousands of bytes and a byte has only 256 values.
using TByteMap = std::array<std::uint8_t, 256>;

void Apply(const TByteMap& map, Bytes bytes) {
    for (std::uint8_t& byte : bytes)
        byte = map[byte];
}

// Bytes that name an internal line by its index; larger values are other targets.
TByteMap InternalMap(const TLineMaps& maps) {
    TByteMap map{};
    for (std::size_t value = 0; value < map.size(); ++value)
        map[value] = value < MaxInternalLines ? maps.Mapped(TLineKind::Internal, static_cast<std::uint8_t>(value))
                                              : static_cast<std::uint8_t>(value);
    return map;
}

void MapInternalInRecords(const TByteMap& map, TData& data, TTableId table, std::size_t offset, std::size_t length) {
    const std::size_t records = TableRow(table).Size / TableRow(table).RecordSize;
    for (std::size_t r = 0; r < records; ++r)
        Apply(map, data.Record(table, r).subspan(offset, length));
}

// A port code names a line by ranges: internal lines from 0, external lines from 0x80, GSM
// lines from 0xA0, E&M lines from 0xC0 and ISDN channels from 0xE0. The whole line number
// moves, not only its low nibble.
std::uint8_t MapPortCode(const TLineMaps& maps, std::uint8_t code) {
    auto shifted = [&](TLineKind kind, std::uint8_t base, std::size_t limit) -> std::uint8_t {
        const std::uint8_t line = code - base;
        if (line >= limit)
            return code;
        const std::uint8_t mapped = maps.Mapped(kind, line);
        return mapped == NoLine ? NoLine : static_cast<std::uint8_t>(base + mapped);
    };
    if (code < 0x80)
        return maps.UpdateInternalReferences ? shifted(TLineKind::Internal, 0x00, MaxInternalLines) : code;
    if (code < 0xA0)
        return shifted(TLineKind::External, 0x80, MaxExternalLines);
    if (code < 0xC0)
        return shifted(TLineKind::Gsm, 0xA0, MaxGsmLines);
    if (code < 0xE0)
        return shifted(TLineKind::Em, 0xC0, MaxEmLines);
    if (code == NoLine)
        return code;
    // An ISDN channel moves with its line record, keeping its place within it.
    const std::uint8_t channel = code - 0xE0;
    if (channel >= MaxIsdnChannels)
        return code;
    const std::uint8_t record = maps.Mapped(TLineKind::Isdn, channel / 2);
    return record == NoLine ? NoLine : static_cast<std::uint8_t>(0xE0 + 2 * record + channel % 2);
}

TByteMap PortCodeMap(const TLineMaps& maps) {
    TByteMap map{};
    for (std::size_t value = 0; value < map.size(); ++value)
        map[value] = MapPortCode(maps, static_cast<std::uint8_t>(value));
    return map;
}

} // namespace

std::uint8_t TLineMaps::Mapped(TLineKind kind, std::uint8_t index) const {
    const std::vector<int>& map = NewIndex[Index(kind)];
    if (!Changed[Index(kind)] || index >= map.size())
        return index;
    const int mapped = map[index];
    return mapped == Removed ? NoLine : static_cast<std::uint8_t>(mapped);
}

void RewriteReferences(TData& data, const TLineMaps& maps) {
    if (maps.Changed[Index(TLineKind::Internal)] && maps.UpdateInternalReferences) {
        const TByteMap internal = InternalMap(maps);
        for (std::size_t g = 0; g < 2; ++g)
            Apply(internal, data.Record(TTableId::GroupSwitchTimes, g).first(6));
        Apply(internal, data.Table(TTableId::GlobalSettings).subspan(50, 1));
        Apply(internal, data.Table(TTableId::ModemSettings).subspan(6, 1));
        Apply(internal, data.Table(TTableId::Departments));
        MapInternalInRecords(internal, data, TTableId::InternalLines, 42, 2);
        MapInternalInRecords(internal, data, TTableId::InternalLineServices, 4, 4);
        MapInternalInRecords(internal, data, TTableId::SystemPhones, 120, 1);
        auto ringing = data.Table(TTableId::RingingTables);
        for (std::size_t at = 0; at + 1 < ringing.size(); at += 2)
            if (std::ranges::find(LineRingingKinds, ringing[at]) != LineRingingKinds.end())
                ringing[at + 1] = internal[ringing[at + 1]];
    }
    if (std::ranges::none_of(maps.Changed, [](bool changed) { return changed; }))
        return;
    const TByteMap ports = PortCodeMap(maps);
    Apply(ports, data.Table(TTableId::Bundles));
    for (std::size_t n = 0; n < MaxInternalLines; ++n)
        Apply(ports, data.Record(TTableId::InternalLines, n).subspan(41, 1));
    for (std::size_t p = 0; p < MaxSystemPhones; ++p)
        Apply(ports, data.Record(TTableId::SystemPhones, p).subspan(64, 56));
}

void PackLists(Bytes table, std::size_t listLength) {
    for (std::size_t start = 0; start + listLength <= table.size(); start += listLength) {
        const Bytes list = table.subspan(start, listLength);
        std::fill(std::remove(list.begin(), list.end(), NoLine), list.end(), NoLine);
    }
}

} // namespace zelvo::modules
