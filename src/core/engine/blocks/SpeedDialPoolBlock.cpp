// Block 24: the short-dial pool travels from its start, part by part, and stops at the first
// part that no entry reaches. Software before effective 2.08 gets its entries in the older
// form it reads.
#include <algorithm>
#include <bitset>
#include <optional>
#include <utility>

#include "config/ShortDialConversion.h"
#include "config/TData.h"
#include "engine/TTableBlock.h"
#include "engine/blocks/Blocks.h"

namespace zelvo::blocks {

namespace {

constexpr std::size_t PoolPart = 236;
constexpr std::size_t PoolParts = 66;
// An entry is at most 82 bytes long, so one that starts up to 81 bytes before a part may
// still reach into it.
constexpr long LongestEntryReach = 81;
constexpr std::uint16_t EveryPartUpTo = 0x0147;

// The first and last part an entry at this offset of the pool reaches; nothing for an unused
// index (0xFFFF) or one past the pool.
std::optional<std::pair<std::size_t, std::size_t>> PartsOfEntry(std::uint16_t offset) {
    if (offset == 0xFFFF || offset / PoolPart >= PoolParts)
        return std::nullopt;
    return std::pair(offset / PoolPart, std::min<std::size_t>((offset + LongestEntryReach) / PoolPart, PoolParts - 1));
}

// Hands the offset of every index entry (common and per system telephone) to visit, until it
// returns true; whether it did.
template <class TVisit> bool AnyPoolEntry(const TData& data, TVisit&& visit) {
    const auto common = data.Table(TTableId::CommonSpeedDialIndex);
    for (std::size_t i = 0; i + 1 < common.size(); i += 2)
        if (visit(GetBe16(common, i)))
            return true;
    for (std::size_t p = 0; p < data.SystemPhoneCount(); ++p) {
        const auto phone = data.Record(TTableId::SystemPhones, p);
        for (std::size_t i = 0; i < 64; i += 2)
            if (visit(GetBe16(phone, i)))
                return true;
    }
    return false;
}

// The parts some entry reaches, in one pass over the entries: counting the parts of a block
// asks for every part, and a pass per part made that the dearest step of a whole read.
std::bitset<PoolParts> PartsInUse(const TData& data) {
    std::bitset<PoolParts> used;
    AnyPoolEntry(data, [&used](std::uint16_t offset) {
        if (const auto parts = PartsOfEntry(offset))
            for (std::size_t part = parts->first; part <= parts->second; ++part)
                used.set(part);
        return false;
    });
    return used;
}

// Whether some entry reaches one part: asked for every part a transfer carries, so it stops at
// the first entry that does instead of marking every part.
bool SomeEntryReaches(const TData& data, std::size_t part) {
    return AnyPoolEntry(data, [part](std::uint16_t offset) {
        const auto parts = PartsOfEntry(offset);
        return parts && parts->first <= part && part <= parts->second;
    });
}

class TSpeedDialPoolBlock : public TTableBlock {
public:
    TSpeedDialPoolBlock() : TTableBlock(24, TTableId::SpeedDialPool, TPartRule::Slices, PoolPart) {}
    std::size_t PartBound(const TBlockCall&) const override { return PoolParts; }
    bool HasPart(const TBlockCall& call, std::size_t part) const override {
        if (part >= PoolParts)
            return false;
        if (call.Mode == 1 && call.LayoutVersion() <= EveryPartUpTo)
            return true;
        return SomeEntryReaches(call.Data, part);
    }
    TPartCount PartsToCarry(const TBlockCall& call) const override {
        const std::bitset<PoolParts> used = PartsInUse(call.Data);
        const bool everyPart = call.Mode == 1 && call.LayoutVersion() <= EveryPartUpTo;
        return CountParts(call, [&](std::size_t part) { return everyPart || used.test(part); });
    }
    void WritePart(TBlockCall& call, std::size_t part, Bytes out) const override {
        if (call.EffectiveLayoutVersion() >= OlderShortDialBelow)
            return TTableBlock::WritePart(call, part, out);
        const std::vector<std::uint8_t> pool = OlderShortDialPool(call.Data);
        std::copy_n(pool.begin() + static_cast<std::ptrdiff_t>(ImagePartOffset(part)), out.size(), out.begin());
    }
};

} // namespace

const TBlock& SpeedDialPool() {
    static const TSpeedDialPoolBlock block;
    return block;
}

} // namespace zelvo::blocks
