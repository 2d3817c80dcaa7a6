/*
 * Rearranges the records of one line kind, then fills the positions left over with default
 * records. MoveRecords copies every table of the kind from a snapshot taken before writing. For
 * internal lines it also moves each line's bits and 16-bit values in the external, ISDN, E&M and
 * GSM tables. The positions it returns are passed to InitRecords, which initialises them in runs.
 */
#include "config/modules/RecordMoves.h"

#include <algorithm>

#include "config/modules/TClipard.h"

namespace zelvo::modules {

namespace {

using TSnapshot = std::vector<std::uint8_t>;

// A copy of the table taken before any write, so moves read the old contents. Without it, swapping
// records 0 and 1 in place would copy the already-overwritten record 0 into record 1.
TSnapshot Snapshot(const TData& data, TTableId table) {
    const ConstBytes bytes = data.Table(table);
    return {bytes.begin(), bytes.end()};
}

std::size_t RecordsOf(TTableId table) {
    return TableRow(table).Size / TableRow(table).RecordSize;
}

// One internal line's place in another table: a bit in each of some 56-bit sets of every
// record, and possibly a 16-bit value per record.
struct TColumn {
    TTableId Table;
    std::array<std::size_t, 8> SetOffsets;
    std::size_t Sets;
    std::size_t ValueOffset; // 0: none
};

constexpr std::array<TColumn, 4> InternalColumns = {{
    {TTableId::ExternalLineAccess, {1}, 1, 10},
    {TTableId::IsdnLineAccess, {1, 8, 15, 22, 29, 36, 43, 50}, 8, 59},
    {TTableId::EmLineExtras, {1}, 1, 0},
    {TTableId::GsmLineExtras, {1}, 1, 0},
}};

void MoveInternalColumns(TData& data, const std::vector<int>& arrangement, std::size_t oldCount) {
    // Positions past the new arrangement, up to the old count, are treated as NewLine. This way
    // lines removed from the end lose their bits and values.
    const std::size_t end = std::max(arrangement.size(), oldCount);
    for (const TColumn& column : InternalColumns) {
        const TSnapshot before = Snapshot(data, column.Table);
        const std::size_t size = TableRow(column.Table).RecordSize;
        for (std::size_t r = 0; r < RecordsOf(column.Table); ++r) {
            const ConstBytes old = ConstBytes(before).subspan(r * size, size);
            const Bytes record = data.Record(column.Table, r);
            for (std::size_t j = 0; j < end; ++j) {
                const int from = j < arrangement.size() ? arrangement[j] : NewLine;
                // A line that keeps its place keeps its column as it stands: most module
                // operations move a few lines of many, and this walk runs for every record.
                if (from == static_cast<int>(j))
                    continue;
                for (std::size_t s = 0; s < column.Sets; ++s) {
                    const std::size_t at = column.SetOffsets[s];
                    // Bit j of the 7-byte (56-bit) set takes the old bit of the source line, or is
                    // cleared for a new line.
                    SetBit(record.subspan(at, 7), j, from != NewLine && TestBit(old.subspan(at, 7), from));
                }
                if (column.ValueOffset != 0)
                    SetBe16(record, column.ValueOffset + 2 * j,
                            from == NewLine ? 0
                                            : GetBe16(old, column.ValueOffset + 2 * static_cast<std::size_t>(from)));
            }
        }
    }
}

} // namespace

std::vector<std::size_t> MoveRecords(TData& data, TLineKind kind, const std::vector<int>& arrangement,
                                     std::size_t oldCount) {
    for (const TTableId table : KindInfo(kind).Records) {
        if (table == TTableId::Count)
            break;
        const TSnapshot before = Snapshot(data, table);
        const std::size_t size = TableRow(table).RecordSize;
        for (std::size_t j = 0; j < arrangement.size(); ++j)
            if (const int from = arrangement[j]; from != NewLine && static_cast<std::size_t>(from) != j)
                std::copy_n(before.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(from) * size), size,
                            data.Record(table, j).begin());
    }
    if (kind == TLineKind::Internal)
        MoveInternalColumns(data, arrangement, oldCount);
    std::vector<std::size_t> fresh;
    // Example: with oldCount 4, the arrangement {0, NewLine, 1, 2, 3} gives {1}, and the
    // arrangement {0, 1} gives {2, 3}.
    for (std::size_t j = 0; j < std::max(arrangement.size(), oldCount); ++j)
        if (j >= arrangement.size() || arrangement[j] == NewLine)
            fresh.push_back(j);
    return fresh;
}

void InitRecords(TData& data, TLineKind kind, const std::vector<std::size_t>& positions, bool numbered) {
    // Runs of neighbouring positions at once, so numbers are handed out along the run; a run
    // never spans lines in use and vacated ones.
    const std::size_t inUse = RecordCount(data, kind);
    for (std::size_t i = 0; i < positions.size();) {
        std::size_t run = 1;
        // The header count at the call decides which positions are lines in use. Example:
        // positions {2, 3, 4, 7} with 4 in use give the runs {2, 3}, {4} and {7}.
        while (i + run < positions.size() && positions[i + run] == positions[i] + run &&
               (positions[i + run] < inUse) == (positions[i] < inUse))
            ++run;
        const std::size_t first = positions[i];
        switch (kind) {
        case TLineKind::Internal:
            // Numbers are given only to runs of lines in use, and only when numbered is set.
            data.InitInternalLines(run, first, numbered && first < inUse);
            break;
        case TLineKind::Phone:
            data.InitSystemPhones(run, first);
            break;
        case TLineKind::External:
            data.InitExternalLines(run, first);
            break;
        case TLineKind::Em:
            data.InitEmLines(run, first);
            break;
        case TLineKind::Gsm:
            data.InitGsmLines(run, first);
            break;
        case TLineKind::Isdn:
            // ISDN records hold two channels each, so the initialiser is given channel counts and
            // channel positions.
            data.InitIsdnLines(2 * run, 2 * first);
            break;
        }
        i += run;
    }
}

} // namespace zelvo::modules
