// Blocks that software below 1.70 sends in older layouts: global settings (0), group
// records (11), internal lines (15), external lines (19), the key lists (25) and the
// short-dial references (18) of the system telephones. They are converted through the
// staging area, which a finished read or load turns into the current tables.
//
// Writing these layouts is not offered: the conversion gathers per-line bits into shared
// tables and cannot be reversed faithfully, so a write to such an exchange is refused before
// anything is sent (see the identification block).
#include <algorithm>

#include "config/TData.h"
#include "config/older/TStagingArea.h"
#include "engine/TTableBlock.h"
#include "engine/blocks/Blocks.h"

namespace zelvo::blocks {

namespace {

bool Older(const TBlockCall& call) {
    return call.LayoutVersion() < OlderLayoutsBelow;
}

class TStagedBlock : public TTableBlock {
public:
    TStagedBlock(int id, TTableId table, TPartRule rule, std::size_t partSize, std::size_t olderSize)
        : TTableBlock(id, table, rule, partSize), OlderPartSize(olderSize) {}

    std::size_t WirePartSize(const TBlockCall& call, std::size_t part) const override {
        return Older(call) ? OlderPartSize : TTableBlock::WirePartSize(call, part);
    }
    void StorePart(TBlockCall& call, std::size_t part, ConstBytes data) const override {
        if (!Older(call))
            return TTableBlock::StorePart(call, part, data);
        TStagingArea& staging = call.Data.Staging();
        switch (Id) {
        case 0:
            staging.StoreGlobalSettings(call.Data, data);
            break;
        case 11:
            TStagingArea::StoreGroupRecord(call.Data, part, data);
            break;
        case 15:
            staging.StoreInternalLine(call.Data, part, data);
            break;
        case 19:
            staging.StoreExternalLine(call.Data, part, data);
            break;
        default:
            break;
        }
    }

private:
    std::size_t OlderPartSize;
};

// Blocks 18 and 25 exist only below 1.70 and are only read.
class TOlderPhoneBlock : public TTableBlock {
public:
    TOlderPhoneBlock(int id, std::size_t size)
        : TTableBlock(id, TTableId::SystemPhones, TPartRule::PerRecord), Size(size) {}

    bool Moves(const TBlockCall& call) const override {
        return call.Mode == 0 && call.Variant == TBuildVariant::Wire && Older(call) && call.Data.Has(TableId);
    }
    std::size_t WirePartSize(const TBlockCall&, std::size_t) const override { return Size; }
    std::size_t ExpectedAnswerLength(TBlockCall& call) const override {
        return Id == 18 ? 0 : TTableBlock::ExpectedAnswerLength(call); // block 18's length is the exchange's affair
    }
    void StorePart(TBlockCall& call, std::size_t part, ConstBytes data) const override {
        if (Id == 25)
            TStagingArea::StorePhoneKeys(call.Data, part, data);
        // Block 18's short-dial references are not kept: the older exchange's pool offsets do
        // not survive the conversion of the pool.
    }

private:
    std::size_t Size;
};

} // namespace

const TBlock& StagedGlobalSettings() {
    static const TStagedBlock block(0, TTableId::GlobalSettings, TPartRule::Whole, 0, OlderSize::GlobalSettings);
    return block;
}
const TBlock& StagedGroupSwitchTimes() {
    static const TStagedBlock block(11, TTableId::GroupSwitchTimes, TPartRule::Slices, 82, OlderSize::GroupRecord);
    return block;
}
const TBlock& StagedInternalLines() {
    static const TStagedBlock block(15, TTableId::InternalLines, TPartRule::PerRecord, 0, OlderSize::InternalLine);
    return block;
}
const TBlock& StagedExternalLines() {
    static const TStagedBlock block(19, TTableId::ExternalLines, TPartRule::PerRecord, 0, OlderSize::ExternalLine);
    return block;
}
const TBlock& OlderPhoneReferences() {
    static const TOlderPhoneBlock block(18, OlderSize::PhoneReferences);
    return block;
}
const TBlock& OlderPhoneKeys() {
    static const TOlderPhoneBlock block(25, OlderSize::PhoneKeys);
    return block;
}

} // namespace zelvo::blocks
