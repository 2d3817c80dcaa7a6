/*
 * Converts the records of older layouts into the current tables in two stages. Each Store method
 * copies an arrived older part field by field into its current record, moving offsets. It also
 * parks the bytes that the current layout keeps elsewhere (line and trunk order, department and
 * bundle bits, telephone references, ringing lists) in Bytes. A telephone's references must be
 * staged before its tail, which copies them into the record. Finish runs once every part is
 * stored: it builds departments, bundles, default bundles and ringing tables from the staged
 * bytes, and fills the bytes older layouts lacked.
 */
#include "config/older/TStagingArea.h"

#include <algorithm>
#include <vector>

#include "config/TData.h"
#include "config/fields/GlobalSettingsFields.h"

namespace zelvo {

namespace {

// The empty value for list entries, bundle indexes, ringing numbers and references.
constexpr std::uint8_t None = 0xFF;

// Copies older[from .. from + count) to target[to ..], as far as the older bytes arrived (and
// never past the target). One copy rather than a byte loop: an older file takes thousands.
void Take(Bytes target, std::size_t to, ConstBytes older, std::size_t from, std::size_t count) {
    if (from >= older.size() || to >= target.size())
        return;
    // Example: with 10 older bytes, from 8 and count 5 copies only 2 bytes, and from 10 copies
    // nothing.
    const std::size_t n = std::min({count, older.size() - from, target.size() - to});
    std::copy_n(older.begin() + static_cast<std::ptrdiff_t>(from), n, target.begin() + static_cast<std::ptrdiff_t>(to));
}

// Keeps the order of the used entries: [FF, 3, FF, 7] becomes [3, 7, FF, FF].
void Pack(Bytes list) {
    std::vector<std::uint8_t> kept;
    for (std::uint8_t entry : list)
        if (entry != None)
            kept.push_back(entry);
    std::ranges::fill(list, None);
    std::ranges::copy(kept, list.begin());
}

// A set of bits as the index of its only bit; none gives 0xFF, several give 15.
std::uint8_t BitsToIndex(std::uint8_t bits) {
    if (bits == 0)
        return None;
    const std::uint8_t index = SingleBitIndex(bits);
    return index == 255 ? 15 : index;
}

} // namespace

// The filled range is 1920 bytes, room for 30 telephones of 64 bytes each.
TStagingArea::TStagingArea() {
    // References of system telephones that no part delivers stay empty, not offset 0.
    std::fill(Bytes.begin() + PhoneReferenceArea, Bytes.begin() + RingingLists, None);
}

// Older settings are scattered to current offsets; bytes of the current record that no call names
// keep what they held.
void TStagingArea::StoreGlobalSettings(TData& data, ConstBytes older) {
    auto g = data.Table(TTableId::GlobalSettings);
    Take(g, 0, older, 0, 4);
    Take(g, 5, older, 4, 3);
    Take(g, 12, older, 79, 33);
    Take(g, 46, older, 236, 1);
    Take(g, 47, older, 112, 1);
    Take(g, 48, older, 149, 4);
    Take(g, 52, older, 237, 1);
    Take(g, 53, older, 238, 1);
    Take(g, 54, older, 153, 1);
    Take(g, 55, older, 154, 2);
    Take(g, 57, older, 117, 32);
    Take(g, GlobalSetting::SupervisorPassword.Offset, older, 113, PasswordWidth);
    Take(g, 97, older, 10, 66);
    // Older bytes 156 to 235 fill both the internal-line order and the trunk order (56 + 24 = 80
    // bytes), which BuildDepartments and BuildBundles read.
    Take(Bytes, LineOrder, older, 156, 80);
}

void TStagingArea::StoreGroupRecord(TData& data, std::size_t group, ConstBytes older) {
    auto record = data.Record(TTableId::GroupSwitchTimes, group);
    // Older byte 13 has no current place, so the record closes the gap and older 14 lands at 13.
    Take(record, 0, older, 0, 13);
    Take(record, 13, older, 14, 67);
}

void TStagingArea::StoreInternalLine(TData& data, std::size_t line, ConstBytes older) {
    auto a = data.Record(TTableId::InternalLines, line);
    // Current byte 22 is not copied because BuildBundles writes it, the default bundle, from the
    // staged bits; byte 24 is cleared below.
    Take(a, 0, older, 0, 22);
    Take(a, 23, older, 23, 1);
    Take(a, 25, older, 25, 5);
    Take(a, 31, older, 31, 5);
    Take(a, 37, older, 37, 1);
    // These mixed bytes keep their current upper bits and take only the low bits of the older
    // byte. Older byte 35 feeds current 36, and byte 41 always gets bit 7 set.
    if (older.size() > 30)
        a[30] = static_cast<std::uint8_t>((a[30] & 0xC0) | (older[30] & 0x3F));
    if (older.size() > 35)
        a[36] = static_cast<std::uint8_t>((a[36] & 0xFC) | (older[35] & 0x03));
    if (older.size() > 41)
        a[41] = older[41] | 0x80;
    a[24] = 0;
    // Older byte 24 holds the line's department bits and older byte 22 its bundle bits; both wait
    // here for Finish, indexed by line.
    Take(Bytes, DepartmentBits + line, older, 24, 1);
    Take(Bytes, LineBundleBits + line, older, 22, 1);
}

void TStagingArea::StoreInternalServices(TData& data, std::size_t line, ConstBytes older) {
    auto b = data.Record(TTableId::InternalLineServices, line);
    Take(b, 0, older, 0, b.size());
    // Byte 39 is set empty whatever the older byte held.
    b[39] = None;
}

void TStagingArea::StoreExternalLine(TData& data, std::size_t line, ConstBytes older) {
    auto record = data.Record(TTableId::ExternalLines, line);
    // Current bytes 23 to 28 come from older 151 to 156, which lie past the ringing lists at older
    // 23 to 150.
    Take(record, 0, older, 0, 16);
    Take(Bytes, TrunkBundleBits + line, older, 16, 1);
    Take(record, 17, older, 17, 6);
    Take(record, 23, older, 151, 6);
    // Two 64-byte ringing lists per trunk. For 24 trunks this ends exactly at Size (2136 + 3072 =
    // 5208).
    Take(Bytes, RingingLists + 128 * line, older, 23, 128);
}

void TStagingArea::StoreExternalAccess(TData& data, std::size_t line, ConstBytes older) {
    auto record = data.Record(TTableId::ExternalLineAccess, line);
    Take(record, 0, older, 121, 1);
    // Older byte 121 moves to the front, and older bytes 0 to 120 shift one place up.
    Take(record, 1, older, 0, 121);
}

void TStagingArea::StorePhoneReferences(std::size_t phone, ConstBytes older) {
    // These bytes are only staged. If StorePhoneTail runs without them, the record gets the 0xFF
    // bytes set at construction.
    Take(Bytes, PhoneReferenceArea + 64 * phone, older, 0, 64);
}

void TStagingArea::StorePhoneKeys(TData& data, std::size_t phone, ConstBytes older) {
    // Older software numbered the trunks after the internal lines in key codes.
    const std::size_t internal = data.InternalLineCount();
    // The internal line count is read at call time. Example: with 8 internal lines, key code 10
    // becomes 0x82, code 5 stays, and 0xFF stays empty.
    auto convert = [&](std::uint8_t code) {
        return (code != None && code >= internal) ? static_cast<std::uint8_t>(0x80 + (code - internal)) : code;
    };
    auto record = data.Record(TTableId::SystemPhones, phone);
    // Older codes 0 to 19 land at record bytes 64 to 83. The 21st code goes to byte 120, and the
    // 22nd goes to byte 121 unconverted.
    for (std::size_t i = 0; i < 20 && i < older.size(); ++i)
        record[64 + i] = convert(older[i]);
    if (older.size() > 20)
        record[120] = convert(older[20]);
    if (older.size() > 21)
        record[121] = older[21];
}

void TStagingArea::StorePhoneTail(TData& data, std::size_t phone, ConstBytes older) {
    auto record = data.Record(TTableId::SystemPhones, phone);
    Take(record, 122, older, 0, 5);
    // The staged references overwrite record bytes 0 to 63.
    std::copy_n(Bytes.begin() + PhoneReferenceArea + 64 * phone, 64, record.begin());
}

void TStagingArea::BuildDepartments(TData& data) const {
    auto departments = data.Table(TTableId::Departments);
    std::ranges::fill(departments, None);
    // There are eight departments of 56 entries. A line goes into every department whose bit it
    // has, at its position in the line order, so packing keeps that order. Order entries at or
    // past MaxInternalLines, 0xFF included, are skipped.
    for (std::size_t i = 0; i < data.InternalLineCount(); ++i) {
        const std::uint8_t line = Bytes[LineOrder + i];
        if (line >= MaxInternalLines)
            continue;
        for (std::size_t j = 0; j < 8; ++j)
            if (Bytes[DepartmentBits + line] & (1u << j))
                departments[56 * j + i] = line;
    }
    for (std::size_t j = 0; j < 8; ++j)
        Pack(departments.subspan(56 * j, 56));
}

void TStagingArea::BuildBundles(TData& data, bool buildTable) const {
    const std::size_t internal = data.InternalLineCount();
    const std::size_t external = data.ExternalLineCount();
    auto bundles = data.Table(TTableId::Bundles);
    if (buildTable) {
        std::ranges::fill(bundles, None);
        // Built the same way for eight bundles of 24 entries, each entry holding 0x80 plus the
        // trunk number.
        for (std::size_t i = 0; i < external; ++i) {
            const std::uint8_t trunk = Bytes[TrunkOrder + i];
            if (trunk >= MaxExternalLines)
                continue;
            for (std::size_t j = 0; j < 8; ++j)
                if (Bytes[TrunkBundleBits + trunk] & (1u << j))
                    bundles[24 * j + i] = static_cast<std::uint8_t>(0x80 + trunk);
        }
    }
    // The line record's own default bundle is converted whatever the source.
    for (std::size_t n = 0; n < internal; ++n) {
        const std::uint8_t bundle = BitsToIndex(Bytes[LineBundleBits + n]);
        data.Record(TTableId::InternalLines, n)[22] = bundle;
        // Without a built table, the line's default is still converted, but bundle 16 is left as
        // received.
        if (bundle != 15 || !buildTable)
            continue;
        // Several bundles for one line: bundle 16 stands for all trunks.
        for (std::size_t i = 0; i < external; ++i)
            if (Bytes[TrunkOrder + i] < MaxExternalLines)
                bundles[24 * 15 + i] = static_cast<std::uint8_t>(0x80 + Bytes[TrunkOrder + i]);
    }
    // All sixteen lists are packed, though the bits fill only the first eight and the sixteenth.
    if (buildTable)
        for (std::size_t j = 0; j < 16; ++j)
            Pack(bundles.subspan(24 * j, 24));
}

bool TStagingArea::Finish(TData& data) const {
    const std::size_t external = data.ExternalLineCount();
    // A table the source sent itself is the exchange's own word and stands as received; only
    // where it did not travel is it derived from the older line records.
    auto sent = [&](TTableId id) {
        // A table counts as sent only for an exchange source whose version word allows that table
        // to travel.
        return Source == TOlderSource::Exchange && VersionAllows(TableRow(id).Moved, data.VersionWord());
    };

    if (!sent(TTableId::Departments))
        BuildDepartments(data);
    // BuildBundles runs either way, because each line's default-bundle byte always needs
    // converting.
    BuildBundles(data, !sent(TTableId::Bundles));

    // Ringing lists move from the external line records into the shared ringing tables;
    // identical lists are placed once. Only entries that travel may be used.
    bool allPlaced = true;
    auto tables = data.Table(TTableId::RingingTables);
    struct TPlaced {
        std::size_t Number;
        std::vector<std::uint8_t> Bytes;
    };
    std::vector<TPlaced> placed;
    std::size_t nextEntry = 0;
    std::size_t nextNumber = 0;
    constexpr std::size_t entriesCarried = RingingTablesCarried / 2;
    for (std::size_t n = 0; n < external; ++n) {
        auto record = data.Record(TTableId::ExternalLines, n);
        for (std::size_t k = 0; k < 2; ++k) {
            const auto list = std::span(Bytes).subspan(RingingLists + 128 * n + 64 * k, 64);
            std::size_t length = 0;
            // Each list holds up to 32 two-byte entries and ends at the first entry whose first
            // byte is 0.
            while (length < 32 && list[2 * length] != 0)
                ++length;
            if (length == 0) {
                record[31 + k] = None;
                continue;
            }
            const std::vector<std::uint8_t> entries(list.begin(),
                                                    list.begin() + static_cast<std::ptrdiff_t>(2 * length));
            // Identical lists are matched by their bytes before the space check, so a copy of a
            // placed list still gets a number when the tables are full.
            const auto same = std::ranges::find_if(placed, [&](const TPlaced& p) { return p.Bytes == entries; });
            if (same != placed.end()) {
                record[31 + k] = static_cast<std::uint8_t>(same->Number);
                continue;
            }
            // A list needs its entries plus one terminating entry, and there are at most 100
            // numbers. Example: a first list of 3 entries takes entries 0 to 2, with its
            // terminator at 3, start 0 and number 0; the next new list starts at entry 4.
            if (nextEntry + length + 1 > entriesCarried || nextNumber >= 100) {
                record[31 + k] = None;
                allPlaced = false;
                continue;
            }
            if (nextNumber == 0) // the first list replaces the factory tables
                for (std::size_t t = 0; t < 100; ++t)
                    data.SetRingingStart(t, 0xFFFF);
            std::ranges::copy(entries, tables.begin() + static_cast<std::ptrdiff_t>(2 * nextEntry));
            tables[2 * (nextEntry + length)] = 0;
            tables[2 * (nextEntry + length) + 1] = 0;
            data.SetRingingStart(nextNumber, static_cast<std::uint16_t>(nextEntry));
            record[31 + k] = static_cast<std::uint8_t>(nextNumber);
            placed.push_back({nextNumber, entries});
            nextEntry += length + 1;
            ++nextNumber;
        }
    }

    // Where the source did not send these tables, bytes 17 and 18 of every E&M and GSM record are
    // set empty. The same is done for bytes 16 and 17 of each of the eight 21-byte blocks of an
    // ISDN record.
    if (!sent(TTableId::EmLines))
        for (std::size_t m = 0; m < MaxEmLines; ++m) {
            auto record = data.Record(TTableId::EmLines, m);
            record[17] = record[18] = None;
        }
    if (!sent(TTableId::GsmLines))
        for (std::size_t g = 0; g < MaxGsmLines; ++g) {
            auto record = data.Record(TTableId::GsmLines, g);
            record[17] = record[18] = None;
        }
    if (!sent(TTableId::IsdnLines))
        for (std::size_t i = 0; i < MaxIsdnLines; ++i) {
            auto record = data.Record(TTableId::IsdnLines, i);
            for (std::size_t k = 0; k < 8; ++k)
                record[21 * k + 16] = record[21 * k + 17] = None;
        }
    // The oldest file kept a route's bundles as bits; an exchange sends the route as it
    // holds it, and that is stored as received.
    if (Source == TOlderSource::OldestFile)
        for (std::size_t r = 0; r < 76; ++r) {
            auto route = data.Record(TTableId::Routes, r);
            route[3] = BitsToIndex(route[3]);
        }
    // True only when every nonempty list got a number.
    return allPlaced;
}

} // namespace zelvo
