// A configuration block: one table of the image carried in parts. The request of part p is
// (mode, block id, p) and, when writing, the part's bytes; the answer is (status, block id,
// part) and, when reading, the part's bytes. Blocks whose wire layout differs from the
// image's override the hooks.
#pragma once

#include <functional>
#include <optional>

#include "config/TableCatalogue.h"
#include "engine/TBlock.h"

namespace zelvo {

enum class TPartRule : std::uint8_t {
    Whole,     // one part: the whole table
    Slices,    // parts of PartSize bytes from the start; the last may be shorter
    PerRecord, // one record per part, for the records in use
};

class TTableBlock : public TBlock {
public:
    TTableBlock(int blockId, TTableId table, TPartRule rule, std::size_t partSize = 0)
        : Id(blockId), TableId(table), Rule(rule), SliceSize(partSize) {}
    // The block that carries a table under the id the catalogue gives it.
    explicit TTableBlock(TTableId table, TPartRule rule, std::size_t partSize = 0)
        : TTableBlock(TableRow(table).BlockId, table, rule, partSize) {}

    int BlockId() const { return Id; }
    TTableId Table() const { return TableId; }

    std::size_t Build(TBlockCall& call, Bytes buffer) const override;
    int Answer(TBlockCall& call, ConstBytes answer) const override;
    std::size_t ExpectedAnswerLength(TBlockCall& call) const override;
    TPartCount PartsToCarry(const TBlockCall& call) const override;

    // Whether the block travels at all for this call (version limits, modes).
    virtual bool Moves(const TBlockCall& call) const;
    // Every part this call may carry lies below this number (part numbers are one byte on the
    // wire); by default the parts the table's rule makes.
    virtual std::size_t PartBound(const TBlockCall& call) const;
    // Whether part p exists for this call: below the bound, unless an override leaves it out.
    // An override only ever leaves parts out, so counting parts never looks past the bound.
    virtual bool HasPart(const TBlockCall& call, std::size_t part) const;
    // Bytes of part p on the wire.
    virtual std::size_t WirePartSize(const TBlockCall& call, std::size_t part) const;
    // Writes part p in its wire layout into out (WirePartSize bytes).
    virtual void WritePart(TBlockCall& call, std::size_t part, Bytes out) const;
    // Stores the bytes of a read answer that arrived (at most WirePartSize).
    virtual void StorePart(TBlockCall& call, std::size_t part, ConstBytes data) const;
    // Runs after an accepted answer in either mode; may replace the result.
    virtual int AfterAnswer(TBlockCall& call, int result) const;
    // Whether part p lies inside the table at all (a record of a file may name any part).
    virtual bool PartFits(const TBlockCall& call, std::size_t part) const;
    // Whether the request in this call is a write request carrying data.
    virtual bool SendsData(const TBlockCall& call) const;

protected:
    // The result for an answer whose status, block id or part says it is not a good answer to
    // this request; empty when its payload is ours to take.
    std::optional<int> AnswerHeaderResult(const TBlockCall& call, ConstBytes answer) const;
    std::size_t PartCount(const TBlockCall& call) const;
    // The parts to carry, with hasPart(p) standing for HasPart(call, p): for blocks that can
    // answer for all parts at once more cheaply than part by part.
    TPartCount CountParts(const TBlockCall& call, const std::function<bool(std::size_t)>& hasPart) const;
    std::size_t ImagePartOffset(std::size_t part) const;
    std::size_t ImagePartSize(const TBlockCall& call, std::size_t part) const;
    std::size_t CarriedSize() const;

    int Id;
    TTableId TableId;
    TPartRule Rule;
    std::size_t SliceSize;
};

} // namespace zelvo
