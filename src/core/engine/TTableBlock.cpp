/*
 * Carries one table of the image as numbered parts, one request and one answer per part, for the
 * TBlockCall the engine passes in with its current Part and Mode. Mode 1 sends the part's bytes
 * taken from the table; any other mode asks for them, and mode 0 stores the answer's bytes back
 * into the table. The part rule turns the table into a part count and a byte range for each part,
 * and the virtual hooks let derived blocks change which parts travel and how they look on the
 * wire.
 */
#include "engine/TTableBlock.h"

#include <algorithm>

#include "config/TData.h"
#include "config/Version.h"

namespace zelvo {

std::size_t TTableBlock::CarriedSize() const {
    // Ringing tables carry only RingingTablesCarried bytes, not the catalogue's size; every other
    // table carries its whole catalogue size.
    return TableId == TTableId::RingingTables ? RingingTablesCarried : TableRow(TableId).Size;
}

bool TTableBlock::Moves(const TBlockCall& call) const {
    // A block moves only when the image has the table and the catalogue's Moved limit allows this
    // call's layout version.
    return call.Data.Has(TableId) && VersionAllows(TableRow(TableId).Moved, call.LayoutVersion());
}

std::size_t TTableBlock::PartCount(const TBlockCall& call) const {
    switch (Rule) {
    case TPartRule::Whole:
        return 1;
    case TPartRule::Slices:
        // Rounds up: 1000 carried bytes in slices of 256 make (1000 + 255) / 256 = 4 parts.
        return (CarriedSize() + SliceSize - 1) / SliceSize;
    case TPartRule::PerRecord:
        // One part per record in use, as the image counts them from the table's count source.
        return call.Data.RecordsInUse(TableRow(TableId).Count);
    }
    return 0;
}

TPartCount TTableBlock::PartsToCarry(const TBlockCall& call) const {
    return CountParts(call, [&](std::size_t part) { return HasPart(call, part); });
}

TPartCount TTableBlock::CountParts(const TBlockCall& call, const std::function<bool(std::size_t)>& hasPart) const {
    TPartCount parts;
    if (!Moves(call))
        return parts;
    // A block may leave parts out below its bound.
    const std::size_t bound = PartBound(call);
    // Position ends as the 1-based rank of the last existing part at or below call.Part: with
    // parts 0, 2 and 5 present and call.Part 3, Count is 3 and Position 2.
    for (std::size_t part = 0; part < bound; ++part)
        if (hasPart(part)) {
            ++parts.Count;
            if (part <= call.Part)
                parts.Position = parts.Count;
        }
    // Only per-record tables with a count source report their parts as lines; the engine picks its
    // second-line text from this.
    parts.Lines = Rule == TPartRule::PerRecord && TableRow(TableId).Count != TCountSource::None;
    return parts;
}

std::size_t TTableBlock::PartBound(const TBlockCall& call) const {
    // Part numbers travel in one byte, so at most 256 parts (0 to 255) are addressed, whatever the
    // rule yields.
    return std::min<std::size_t>(PartCount(call), 256);
}

bool TTableBlock::HasPart(const TBlockCall& call, std::size_t part) const {
    return part < PartBound(call);
}

std::size_t TTableBlock::ImagePartOffset(std::size_t part) const {
    switch (Rule) {
    case TPartRule::Whole:
        return 0;
    case TPartRule::Slices:
        return part * SliceSize;
    case TPartRule::PerRecord:
        return part * TableRow(TableId).RecordSize;
    }
    return 0;
}

std::size_t TTableBlock::ImagePartSize(const TBlockCall&, std::size_t part) const {
    switch (Rule) {
    case TPartRule::Whole:
        return CarriedSize();
    case TPartRule::Slices:
        // The last slice holds what remains: with 1000 bytes in 256-byte slices, part 3 starts at
        // 768 and holds 232 bytes.
        return std::min(SliceSize, CarriedSize() - ImagePartOffset(part));
    case TPartRule::PerRecord:
        return TableRow(TableId).RecordSize;
    }
    return 0;
}

std::size_t TTableBlock::WirePartSize(const TBlockCall& call, std::size_t part) const {
    return ImagePartSize(call, part);
}

void TTableBlock::WritePart(TBlockCall& call, std::size_t part, Bytes out) const {
    const auto table = call.Data.Table(TableId);
    const std::size_t offset = ImagePartOffset(part);
    // A wire part of another layout than the table's must have its own conversion; copied from
    // the table it would take bytes from beyond it.
    if (offset > table.size() || out.size() > table.size() - offset) {
        // Build then returns 0, and the engine reports the block instead of sending it.
        call.Unbuildable = true;
        return;
    }
    std::copy_n(table.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
}

void TTableBlock::StorePart(TBlockCall& call, std::size_t part, ConstBytes data) const {
    auto table = call.Data.Table(TableId);
    std::ranges::copy(data, table.begin() + static_cast<std::ptrdiff_t>(ImagePartOffset(part)));
}

bool TTableBlock::PartFits(const TBlockCall&, std::size_t part) const {
    switch (Rule) {
    case TPartRule::Whole:
        return part == 0;
    case TPartRule::Slices:
        return part < (CarriedSize() + SliceSize - 1) / SliceSize;
    case TPartRule::PerRecord:
        // Any record slot of the table fits, not only those in use: a 160-byte table of 16-byte
        // records fits parts 0 to 9.
        return part < TableRow(TableId).Size / TableRow(TableId).RecordSize;
    }
    return false;
}

int TTableBlock::AfterAnswer(TBlockCall&, int result) const {
    return result;
}

bool TTableBlock::SendsData(const TBlockCall& call) const {
    // Mode 1 writes to the exchange; every other mode reads.
    return call.Mode == 1;
}

std::size_t TTableBlock::Build(TBlockCall& call, Bytes buffer) const {
    if (!Moves(call) || !HasPart(call, call.Part))
        return 0;
    const bool write = SendsData(call);
    const std::size_t size = write ? WirePartSize(call, call.Part) : 0;
    // The request header is three bytes (mode flag, block id, part); a part that does not fit the
    // buffer yields no request at all.
    if (3 + size > buffer.size())
        return 0;
    buffer[0] = write ? 1 : 0;
    buffer[1] = static_cast<std::uint8_t>(Id);
    buffer[2] = call.Part;
    if (write)
        WritePart(call, call.Part, buffer.subspan(3, size));
    // A WritePart that marked the call unbuildable turns the whole request into nothing to send.
    return call.Unbuildable ? 0 : 3 + size;
}

std::optional<int> TTableBlock::AnswerHeaderResult(const TBlockCall& call, ConstBytes answer) const {
    if (answer.empty())
        return Result::NotForThisBlock;
    // A nonzero status byte decides the result through StatusResult, whatever bytes follow it.
    if (answer[0] != 0)
        return StatusResult(answer[0]);
    // An answer without its block id and part byte cannot be told apart from a stray one.
    if (answer.size() < 3)
        return Result::NotForThisBlock;
    if (answer[1] != Id)
        return Result::WrongBlock;
    // A late answer to an earlier, repeated request names another part: it is not ours.
    if (answer[2] != call.Part)
        return Result::NotForThisBlock;
    return std::nullopt;
}

int TTableBlock::Answer(TBlockCall& call, ConstBytes answer) const {
    if (const auto refused = AnswerHeaderResult(call, answer))
        return *refused;
    if (call.Mode == 0) {
        // A read stores at most one wire part even if the answer runs longer; the header check has
        // made sure the answer holds at least 3 bytes.
        const std::size_t size = std::min(answer.size() - 3, WirePartSize(call, call.Part));
        StorePart(call, call.Part, answer.subspan(3, size));
    }
    // The block ends as soon as the next part number is missing: with parts 0 to 3, the answer to
    // part 3 gives BlockDone.
    const int result = HasPart(call, call.Part + 1u) ? Result::NextPart : Result::BlockDone;
    return AfterAnswer(call, result);
}

std::size_t TTableBlock::ExpectedAnswerLength(TBlockCall& call) const {
    // A write is answered by the three header bytes alone; a read also carries the part's wire
    // bytes.
    return SendsData(call) ? 3 : 3 + WirePartSize(call, call.Part);
}

} // namespace zelvo
