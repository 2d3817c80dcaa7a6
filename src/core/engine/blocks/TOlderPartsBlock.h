// A table that exchanges up to effective 2.10 carry in eight parts of 128 bytes in an older
// layout, while newer exchanges carry the image's own layout. The subclass converts one part
// of the older layout each way; everything else is the plain table block.
#pragma once

#include <algorithm>

#include "engine/TTableBlock.h"
#include "engine/blocks/OlderLayouts.h"

namespace zelvo::blocks {

class TOlderPartsBlock : public TTableBlock {
public:
    using TTableBlock::TTableBlock;

    static bool Older(const TBlockCall& call) { return UsesOlderDialLayouts(call.EffectiveLayoutVersion()); }

    std::size_t PartBound(const TBlockCall& call) const override {
        return Older(call) ? OlderLayout::Parts : TTableBlock::PartBound(call);
    }
    bool PartFits(const TBlockCall& call, std::size_t part) const override {
        return Older(call) ? part < OlderLayout::Parts : TTableBlock::PartFits(call, part);
    }
    std::size_t WirePartSize(const TBlockCall& call, std::size_t part) const override {
        return Older(call) ? OlderLayout::PartSize : TTableBlock::WirePartSize(call, part);
    }
    void WritePart(TBlockCall& call, std::size_t part, Bytes out) const final {
        if (!Older(call))
            return TTableBlock::WritePart(call, part, out);
        std::ranges::fill(out, 0);
        WriteOlderPart(call, part, out);
    }
    void StorePart(TBlockCall& call, std::size_t part, ConstBytes data) const final {
        if (!Older(call))
            return TTableBlock::StorePart(call, part, data);
        StoreOlderPart(call, part, data);
    }

protected:
    // Writes part p in the older layout into out, which comes zeroed.
    virtual void WriteOlderPart(TBlockCall& call, std::size_t part, Bytes out) const = 0;
    // Stores the bytes of part p of an older answer (at most PartSize).
    virtual void StoreOlderPart(TBlockCall& call, std::size_t part, ConstBytes data) const = 0;
};

} // namespace zelvo::blocks
