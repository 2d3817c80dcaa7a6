// Default contents of new line records.
#include <algorithm>
#include <cstring>

#include "config/Symbols.h"
#include "config/TData.h"
#include "config/fields/InternalLineFields.h"

namespace zelvo {

namespace {

// Filler byte for record positions that hold nothing; InitSystemPhones fills whole records with it
// before writing its keys.
constexpr std::uint8_t Unused = 0xFF;

// Zeroes the span in place; the emptiness check keeps memset from being handed the data pointer of
// an empty span.
void Clear(Bytes bytes) {
    if (!bytes.empty())
        std::memset(bytes.data(), 0, bytes.size());
}

// Records first .. first + count - 1, limited to the table's capacity.
std::size_t LastRecord(std::size_t count, std::size_t first, std::size_t capacity) {
    // Exclusive end index, clamped so a request never runs past the table: count 10, first 50,
    // capacity 56 gives 56, so only six records are set. A first at or beyond capacity gives an
    // end no greater than first, so callers do nothing.
    return std::min(first + count, capacity);
}

// Byte 2 of a port entry is the module's type byte as DerivePorts writes it; the low nibble is the
// module variant, and a cleared entry gives variant 0.
std::uint8_t PortVariant(const TData& data, TTableId ports, std::size_t line) {
    return data.Record(ports, line)[2] & 0x0F;
}

bool IsAudioPort(const TData& data, std::size_t line) {
    // Same test DerivePorts uses when it counts AudioPorts: kind InternalLines with variant 1.
    const std::uint8_t type = data.Record(TTableId::InternalLinePorts, line)[2];
    return type == (ModuleKind::InternalLines | 0x01);
}

} // namespace

// Resets internal lines first to last - 1. It zeroes their four tables and their columns in the
// access tables, writes every factory value into record first only, copies that record to the
// others, and then optionally numbers them.
void TData::InitInternalLines(std::size_t count, std::size_t first, bool assignNumbers) {
    const std::size_t last = LastRecord(count, first, MaxInternalLines);
    // Returns before anything is touched, which matters because the later steps index record first
    // directly.
    if (first >= last)
        return;
    for (const TTableId table : {TTableId::InternalLines, TTableId::InternalLineServices, TTableId::InternalLineNumbers,
                                 TTableId::InternalLineDdi}) {
        // Each table is an array of fixed-size records, so the whole range is one slice starting
        // at first * size.
        const std::size_t size = TableRow(table).RecordSize;
        Clear(Table(table).subspan(first * size, (last - first) * size));
    }
    // The lines' columns (16 bits each) in the other kinds' tables; their bit sets stay as
    // they are.
    for (std::size_t e = 0; e < MaxExternalLines; ++e)
        Clear(Record(TTableId::ExternalLineAccess, e).subspan(10 + 2 * first, 2 * (last - first)));
    // ISDN access records keep the same two bytes per internal line, but the column block starts
    // at byte 59 instead of 10, so line n sits at bytes 59 + 2n and 60 + 2n.
    for (std::size_t i = 0; i < MaxIsdnLines; ++i)
        Clear(Record(TTableId::IsdnLineAccess, i).subspan(59 + 2 * first, 2 * (last - first)));
    // Every new line holds the same factory values: written once, then copied.
    for (const TField& field : InternalLineFieldList)
        WriteFactoryValue(*this, {field, first});
    // Only these two tables are copied; the numbers and DDI of the later lines stay zero unless
    // the numbering loop below writes them.
    for (const TTableId table : {TTableId::InternalLines, TTableId::InternalLineServices}) {
        // A view of record first, which already holds every factory value; copying it to records
        // after first never overlaps the source.
        const auto model = Record(table, first);
        for (std::size_t n = first + 1; n < last; ++n)
            std::ranges::copy(model, Record(table, n).begin());
    }
    // Numbers start at 11 and skip multiples of ten, so twelve numbered lines get 11 to 19 and
    // then 21 to 23.
    int number = 11;
    for (std::size_t n = first; n < last; ++n) {
        // The counter does not advance here, so a skipped audio port leaves no gap in the sequence
        // and its number and DDI stay zero.
        if (!assignNumbers || IsAudioPort(*this, n))
            continue;
        const std::string symbols = std::to_string(number); // two symbols, then zeros
        // The same text goes into both the number and the DDI field of the line.
        WriteText(*this, {InternalLineNumber::Number, n}, symbols);
        WriteText(*this, {InternalLineNumber::Ddi, n}, symbols);
        ++number;
        // Steps over multiples of ten, for example from 20 to 21 after line number 19.
        if (number % 10 == 0)
            ++number;
    }
}

// Rebuilds system telephone records first to last - 1. Each record is filled with Unused, two
// settings bytes are set, and the key list is built from the current line counts. An empty range
// leaves the loop without doing anything.
void TData::InitSystemPhones(std::size_t count, std::size_t first) {
    const std::size_t last = LastRecord(count, first, MaxSystemPhones);
    for (std::size_t p = first; p < last; ++p) {
        auto record = Record(TTableId::SystemPhones, p);
        std::ranges::fill(record, Unused);
        record[121] = 0xF3;
        record[122] = 0;
        // Keys 64 to 119 name lines by port code. The list stops at byte 119 so that a large
        // exchange never spills into bytes 120 and up, which hold other settings.
        constexpr std::size_t firstKey = 64;
        constexpr std::size_t endOfKeys = 120;
        std::size_t key = firstKey;
        auto add = [&](std::size_t code) {
            // After 56 keys, further codes are dropped.
            if (key < endOfKeys)
                record[key++] = static_cast<std::uint8_t>(code);
        };
        const std::size_t internal = InternalLineCount();
        for (std::size_t n = 0; n < std::min<std::size_t>(internal, 16); ++n)
            add(n);
        // One code per pair of ISDN channels, since c steps by two; each code is 0xE0 plus the
        // pair's first channel.
        for (std::size_t c = 0; c < IsdnChannelCount(); c += 2)
            add(0xE0 + c);
        for (std::size_t g = 0; g < GsmLineCount(); ++g)
            add(0xA0 + g);
        for (std::size_t e = 0; e < ExternalLineCount(); ++e)
            add(0x80 + e);
        for (std::size_t m = 0; m < EmLineCount(); ++m)
            add(0xC0 + m);
        for (std::size_t n = 16; n < internal; ++n)
            add(n);
    }
}

// Resets external line records and their access records. Bit 0x08 of byte 0 is set only for port
// variants 3 to 6, the same rule Normalise applies to existing lines.
void TData::InitExternalLines(std::size_t count, std::size_t first) {
    const std::size_t last = LastRecord(count, first, MaxExternalLines);
    for (std::size_t n = first; n < last; ++n) {
        auto record = Record(TTableId::ExternalLines, n);
        Clear(record);
        // Read from ExternalLinePorts, so the variant reflects the installed module only after
        // DerivePorts has run; a cleared entry gives variant 0 and leaves the bit clear.
        const std::uint8_t variant = PortVariant(*this, TTableId::ExternalLinePorts, n);
        record[0] = static_cast<std::uint8_t>(0x22 | ((variant >= 3 && variant <= 6) ? 0x08 : 0));
        WriteName(record.subspan(1, 14), "Vnejsi linka");
        record[16] = record[23] = record[30] = Unused;
        record[18] = 5;
        record[25] = 39;
        record[26] = 3;
        record[27] = record[28] = 7;

        auto access = Record(TTableId::ExternalLineAccess, n);
        Clear(access);
        // Bytes 8 and 9 of the access record get 0xFFFF; bytes 10 and up are the internal-line
        // columns that InitInternalLines clears.
        SetBe16(access, 8, 0xFFFF);
    }
}

void TData::InitEmLines(std::size_t count, std::size_t first) {
    const std::size_t last = LastRecord(count, first, MaxEmLines);
    for (std::size_t n = first; n < last; ++n) {
        auto record = Record(TTableId::EmLines, n);
        Clear(record);
        record[0] = 4;
        WriteName(record.subspan(1, 14), "E&M linka");
        record[15] = record[17] = record[18] = record[20] = Unused;
        record[22] = record[27] = record[28] = 1;
        record[29] = 10;
        record[30] = record[31] = 5;
        // The extras record with the same index is cleared as well, so no setting from an earlier
        // line survives.
        Clear(Record(TTableId::EmLineExtras, n));
    }
}

// Unlike the other kinds, byte 0 stays zero after the clear.
void TData::InitGsmLines(std::size_t count, std::size_t first) {
    const std::size_t last = LastRecord(count, first, MaxGsmLines);
    for (std::size_t n = first; n < last; ++n) {
        auto record = Record(TTableId::GsmLines, n);
        Clear(record);
        WriteName(record.subspan(1, 14), "GSM linka");
        record[15] = record[20] = Unused;
        record[19] = 24;
        record[22] = record[27] = record[28] = 1;
        Clear(Record(TTableId::GsmLineExtras, n));
    }
}

// Count and first are in channels, and one ISDN record holds two channels. With first 3 and count
// 2, lastChannel is 5 and the records are 1 and 2, so record 1 is reset even though it also holds
// channel 2.
void TData::InitIsdnLines(std::size_t count, std::size_t first) {
    const std::size_t lastChannel = LastRecord(count, first, MaxIsdnChannels);
    for (std::size_t n = first / 2; n < (lastChannel + 1) / 2; ++n) {
        auto record = Record(TTableId::IsdnLines, n);
        Clear(record);
        record[168] = 2;
        WriteName(record.subspan(169, 14), "ISDN linka");
        record[185] = Unused;
        record[187] = 1;
        for (std::size_t k = 0; k < 8; ++k) { // the eight MSN sub-records of 21 bytes
            record[21 * k + 18] = Unused;
            record[21 * k + 19] = record[21 * k + 20] = 7;
        }
        auto access = Record(TTableId::IsdnLineAccess, n);
        Clear(access);
        // Bytes 57 and 58 get 0xFFFF; the internal-line columns follow at byte 59.
        SetBe16(access, 57, 0xFFFF);
    }
}

} // namespace zelvo
