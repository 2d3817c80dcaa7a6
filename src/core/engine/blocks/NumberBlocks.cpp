// Blocks 14 and 33: four symbols per internal line, all lines in one part. Exchanges below
// 1.74 carry three symbols per line in block 14.
#include <algorithm>

#include "config/TData.h"
#include "config/Version.h"
#include "engine/TEngineHost.h"
#include "engine/TTableBlock.h"
#include "engine/blocks/Blocks.h"

namespace zelvo::blocks {

namespace {

class TNumbersBlock : public TTableBlock {
public:
    TNumbersBlock(int id, TTableId table) : TTableBlock(id, table, TPartRule::Whole) {}

    // Only block 14 on layouts below FourSymbolNumbersFrom carries three symbols per line. The
    // image always keeps four bytes per line.
    std::size_t SymbolsPerLine(const TBlockCall& call) const {
        return (Id == 14 && call.LayoutVersion() < FourSymbolNumbersFrom) ? 3 : 4;
    }
    // All lines travel in a single part, and there is no part at all when there are no internal
    // lines.
    std::size_t PartBound(const TBlockCall& call) const override { return call.Data.InternalLineCount() > 0 ? 1 : 0; }
    std::size_t WirePartSize(const TBlockCall& call, std::size_t) const override {
        return SymbolsPerLine(call) * call.Data.InternalLineCount();
    }
    void WritePart(TBlockCall& call, std::size_t, Bytes out) const override {
        const std::size_t width = SymbolsPerLine(call);
        const auto table = call.Data.Table(TableId);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = table[4 * (i / width) + i % width];
    }
    void StorePart(TBlockCall& call, std::size_t, ConstBytes data) const override {
        const std::size_t width = SymbolsPerLine(call);
        auto table = call.Data.Table(TableId);
        // At width 3 each line's fourth image byte is skipped and keeps its previous value.
        for (std::size_t i = 0; i < data.size(); ++i)
            table[4 * (i / width) + i % width] = data[i];
    }
    // Only block 14 tells the host that the line numbers changed; the result passes through
    // unchanged.
    int AfterAnswer(TBlockCall& call, int result) const override {
        if (Id == 14)
            call.Data.Host().LineNumbersChanged(call.Data.Table(TableId));
        return result;
    }
};

} // namespace

const TBlock& InternalLineNumbers() {
    static const TNumbersBlock block(14, TTableId::InternalLineNumbers);
    return block;
}

const TBlock& InternalLineDdi() {
    static const TNumbersBlock block(33, TTableId::InternalLineDdi);
    return block;
}

} // namespace zelvo::blocks
