// Block 36: the start entries of the 100 ringing tables. The image keeps them in its own
// byte order; the wire carries them high byte first.
#include <algorithm>

#include "config/TData.h"
#include "engine/TTableBlock.h"
#include "engine/blocks/Blocks.h"

namespace zelvo::blocks {

namespace {

constexpr std::size_t Tables = 100;

class TRingingIndexBlock : public TTableBlock {
public:
    TRingingIndexBlock() : TTableBlock(36, TTableId::RingingIndex, TPartRule::Whole) {}

    void WritePart(TBlockCall& call, std::size_t, Bytes out) const override {
        for (std::size_t t = 0; t < Tables; ++t)
            SetBe16(out, 2 * t, call.Data.RingingStart(t));
    }
    void StorePart(TBlockCall& call, std::size_t, ConstBytes data) const override {
        const std::size_t values = std::min(data.size() / 2, Tables);
        for (std::size_t t = 0; t < values; ++t)
            call.Data.SetRingingStart(t, GetBe16(data, 2 * t));
        // Tables lie one after the other: from the first start that does not follow the one
        // before it, the rest cannot be trusted and count as absent.
        for (std::size_t t = 1; t < Tables; ++t) {
            if (call.Data.RingingStart(t) > call.Data.RingingStart(t - 1))
                continue;
            for (std::size_t rest = t; rest < Tables; ++rest)
                call.Data.SetRingingStart(rest, 0xFFFF);
            break;
        }
    }
};

} // namespace

const TBlock& RingingIndex() {
    static const TRingingIndexBlock block;
    return block;
}

} // namespace zelvo::blocks
