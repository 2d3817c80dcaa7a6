// Block 43: the dial analysis. Up to effective 2.10 the exchange holds 64 fixed entries of
// 16 bytes (masks, a prefix of up to 14 symbols, route) in eight parts; the image holds
// length-prefixed records (length, masks, route, prefix).
#include <algorithm>

#include "config/TData.h"
#include "engine/blocks/Blocks.h"
#include "engine/blocks/TOlderPartsBlock.h"

namespace zelvo::blocks {

namespace {

using namespace OlderLayout;

constexpr std::size_t EntriesPerPart = PartSize / DialEntrySize;

class TDialAnalysisBlock : public TOlderPartsBlock {
public:
    TDialAnalysisBlock() : TOlderPartsBlock(43, TTableId::DialAnalysis, TPartRule::Slices, 250) {}

protected:
    void WriteOlderPart(TBlockCall& call, std::size_t part, Bytes out) const override {
        const auto table = call.Data.Table(TableId);
        // Walk to the first record of this part, then write its entries.
        std::size_t at = 0;
        std::size_t record = 0;
        const std::size_t first = part * EntriesPerPart;
        while (at < table.size() && table[at] >= 3 && record < first + EntriesPerPart) {
            const std::size_t length = table[at];
            if (record >= first && at + length <= table.size()) {
                auto entry = out.subspan((record - first) * DialEntrySize, DialEntrySize);
                const std::size_t symbols = std::min(length - 3, DialPrefix);
                entry[0] = table[at + 1];
                std::copy_n(table.begin() + static_cast<std::ptrdiff_t>(at + 3), symbols, entry.begin() + 1);
                entry[DialEntrySize - 1] = table[at + 2];
            }
            at += length;
            ++record;
        }
    }

    void StoreOlderPart(TBlockCall& call, std::size_t part, ConstBytes data) const override {
        auto table = call.Data.Table(TableId);
        if (part == 0)
            std::ranges::fill(table, 0);
        for (std::size_t e = 0; e < EntriesPerPart && (e + 1) * DialEntrySize <= data.size(); ++e) {
            const auto entry = data.subspan(e * DialEntrySize, DialEntrySize);
            const auto prefix = entry.subspan(1, DialPrefix);
            const std::size_t symbols =
                static_cast<std::size_t>(std::find(prefix.begin(), prefix.end(), 0) - prefix.begin());
            const std::size_t length = symbols + 3;
            std::size_t at = 0;
            while (at < table.size() && table[at] != 0)
                at += table[at];
            // The record and the zero length that ends the table must both fit.
            if (at + length >= table.size())
                return;
            table[at] = static_cast<std::uint8_t>(length);
            table[at + 1] = entry[0];
            table[at + 2] = entry[DialEntrySize - 1];
            std::copy_n(prefix.begin(), symbols, table.begin() + static_cast<std::ptrdiff_t>(at + 3));
        }
    }
};

} // namespace

const TBlock& DialAnalysis() {
    static const TDialAnalysisBlock block;
    return block;
}

} // namespace zelvo::blocks
