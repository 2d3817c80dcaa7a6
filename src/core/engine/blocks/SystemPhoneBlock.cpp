// Block 26: system telephone records. From 1.70 up to below effective 2.10 the exchange uses
// an older 83-byte record: 40 bytes as they stand, twenty key codes interleaved with bytes
// the current record has no place for, and three single bytes. Those interleaved bytes are
// kept with the image, so a write back to such an exchange returns them unchanged.
#include <algorithm>

#include "config/TData.h"
#include "config/Version.h"
#include "config/older/TStagingArea.h"
#include "engine/TTableBlock.h"
#include "engine/blocks/Blocks.h"

namespace zelvo::blocks {

namespace {

constexpr std::size_t OlderRecord = 83;
constexpr std::size_t OlderKeys = 20;

class TSystemPhonesBlock : public TTableBlock {
public:
    TSystemPhonesBlock() : TTableBlock(26, TTableId::SystemPhones, TPartRule::PerRecord) {}

    // Below 1.70 the record's tail arrives alone and its references come from the staging area.
    static bool Oldest(const TBlockCall& call) { return call.LayoutVersion() < OlderLayoutsBelow; }
    static bool Older(const TBlockCall& call) {
        return call.LayoutVersion() >= OlderLayoutsBelow && call.EffectiveLayoutVersion() < CurrentPhonesFromEffective;
    }
    std::size_t WirePartSize(const TBlockCall& call, std::size_t part) const override {
        if (Oldest(call))
            return OlderSize::PhoneTail;
        return Older(call) ? OlderRecord : TTableBlock::WirePartSize(call, part);
    }
    void WritePart(TBlockCall& call, std::size_t part, Bytes out) const override {
        if (!Older(call))
            return TTableBlock::WritePart(call, part, out);
        // Such an exchange reads 83 bytes per telephone in its own layout: a 127-byte record
        // would be misread, so the record goes back as the inverse of what the read stored.
        const auto record = call.Data.Record(TableId, part);
        const auto kept = std::span(call.Data.OlderPhoneExtras)
                              .subspan(part * TData::OlderPhoneExtraBytes, TData::OlderPhoneExtraBytes);
        std::copy_n(record.begin(), 40, out.begin());
        for (std::size_t i = 0; i < OlderKeys; ++i) {
            out[40 + 2 * i] = record[64 + i];
            out[41 + 2 * i] = kept[i];
        }
        out[80] = record[120];
        out[81] = kept[OlderKeys];
        out[82] = record[122];
    }
    void StorePart(TBlockCall& call, std::size_t part, ConstBytes data) const override {
        if (Oldest(call))
            return call.Data.Staging().StorePhoneTail(call.Data, part, data);
        if (!Older(call))
            return TTableBlock::StorePart(call, part, data);
        auto record = call.Data.Record(TableId, part);
        auto kept = std::span(call.Data.OlderPhoneExtras)
                        .subspan(part * TData::OlderPhoneExtraBytes, TData::OlderPhoneExtraBytes);
        std::ranges::fill(record, 0);
        std::fill_n(record.begin(), 64, 0xFF);
        std::fill(record.begin() + 64, record.begin() + 120, 0xFF);
        record[121] = 3;
        // Only bytes that arrived are taken.
        auto at = [&](std::size_t i, std::uint8_t& target) {
            if (i < data.size())
                target = data[i];
        };
        for (std::size_t i = 0; i < 40; ++i)
            at(i, record[i]);
        for (std::size_t i = 0; i < OlderKeys; ++i) {
            at(40 + 2 * i, record[64 + i]);
            at(41 + 2 * i, kept[i]);
        }
        at(80, record[120]);
        at(81, kept[OlderKeys]);
        at(82, record[122]);
    }
};

} // namespace

const TBlock& SystemPhones() {
    static const TSystemPhonesBlock block;
    return block;
}

} // namespace zelvo::blocks
