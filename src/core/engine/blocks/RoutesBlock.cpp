// Block 44: the routes. Up to effective 2.10 the exchange holds 32 routes of 32 bytes
// (bundle, digits to remove, the name of the digits to add) in eight parts, without day and
// time windows; the image keeps 76 six-byte routes whose names live in RouteNames.
#include <algorithm>

#include "config/NamePool.h"
#include "config/TData.h"
#include "engine/blocks/Blocks.h"
#include "engine/blocks/TOlderPartsBlock.h"

namespace zelvo::blocks {

namespace {

using namespace OlderLayout;

constexpr std::size_t EntriesPerPart = PartSize / RouteEntrySize;

class TRoutesBlock : public TOlderPartsBlock {
public:
    TRoutesBlock() : TOlderPartsBlock(44, TTableId::Routes, TPartRule::Slices, 228) {}

protected:
    void WriteOlderPart(TBlockCall& call, std::size_t part, Bytes out) const override {
        const auto names = call.Data.Table(TTableId::RouteNames);
        for (std::size_t i = 0; i < EntriesPerPart; ++i) {
            const auto route = call.Data.Record(TableId, part * EntriesPerPart + i);
            auto entry = out.subspan(i * RouteEntrySize, RouteEntrySize);
            entry[0] = route[3];
            entry[1] = route[4];
            // The name ends with a zero inside its 30 bytes; a longer name never gets here.
            const ConstBytes name = NameAt(names, route[5]);
            std::copy_n(name.begin(), std::min(name.size(), RouteNameSymbols), entry.begin() + 2);
        }
    }

    void StoreOlderPart(TBlockCall& call, std::size_t part, ConstBytes data) const override {
        auto names = call.Data.Table(TTableId::RouteNames);
        if (part == 0)
            std::ranges::fill(names, 0);
        for (std::size_t i = 0; i < EntriesPerPart && (i + 1) * RouteEntrySize <= data.size(); ++i) {
            const auto entry = data.subspan(i * RouteEntrySize, RouteEntrySize);
            auto route = call.Data.Record(TableId, part * EntriesPerPart + i);
            route[0] = 0xFF; // every day
            route[1] = 0;    // from 0:00
            route[2] = 0xF0; // to 24:00
            route[3] = entry[0];
            route[4] = entry[1];
            const ConstBytes name = entry.subspan(2, RouteName);
            route[5] = FindOrAddName(names, name);
            if (route[5] == NoRouteName && name[0] != 0)
                route[5] = LostRouteName; // counted at the end of the read, refused by a write
        }
    }
};

} // namespace

const TBlock& Routes() {
    static const TRoutesBlock block;
    return block;
}

} // namespace zelvo::blocks
