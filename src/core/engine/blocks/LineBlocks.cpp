// Per-line blocks with a fix-up on storing or a rotated older layout.
#include <algorithm>

#include "config/TData.h"
#include "config/Version.h"
#include "engine/TTableBlock.h"
#include "engine/blocks/Blocks.h"

namespace zelvo::blocks {

namespace {

// Block 16: byte 39 of the services record only means something from 2.12 on (and on
// 2.12 only from hardware revision 6); before that it is kept unused.
class TServicesBlock : public TTableBlock {
public:
    TServicesBlock() : TTableBlock(16, TTableId::InternalLineServices, TPartRule::PerRecord) {}
    void StorePart(TBlockCall& call, std::size_t part, ConstBytes data) const override {
        TTableBlock::StorePart(call, part, data);
        const std::uint16_t effective = call.EffectiveLayoutVersion();
        const std::uint8_t revision = call.Data.Table(TTableId::ExchangeInfo)[178];
        if (effective < LineServiceByte39FromEffective ||
            (effective == LineServiceByte39FromEffective && revision < LineServiceByte39FromRevision))
            call.Data.Record(TableId, part)[39] = 0xFF;
    }
};

// Block 20: exchanges below 1.70 send the record rotated by one, its last byte first.
class TExternalAccessBlock : public TTableBlock {
public:
    TExternalAccessBlock() : TTableBlock(20, TTableId::ExternalLineAccess, TPartRule::PerRecord) {}
    static bool Rotated(const TBlockCall& call) { return call.LayoutVersion() < OlderLayoutsBelow; }

    void WritePart(TBlockCall& call, std::size_t part, Bytes out) const override {
        const auto record = call.Data.Record(TableId, part);
        if (!Rotated(call)) {
            std::ranges::copy(record, out.begin());
            return;
        }
        const std::size_t last = record.size() - 1;
        std::copy(record.begin() + 1, record.end(), out.begin());
        out[last] = record[0];
    }
    void StorePart(TBlockCall& call, std::size_t part, ConstBytes data) const override {
        auto record = call.Data.Record(TableId, part);
        if (!Rotated(call)) {
            std::ranges::copy(data, record.begin());
            return;
        }
        const std::size_t last = record.size() - 1;
        for (std::size_t i = 0; i < data.size(); ++i)
            record[i == last ? 0 : i + 1] = data[i];
    }
};

// Block 27: an E&M line whose bytes 30 and 31 are both unset gets the default 5 in byte 31.
class TEmLinesBlock : public TTableBlock {
public:
    TEmLinesBlock() : TTableBlock(27, TTableId::EmLines, TPartRule::PerRecord) {}
    void StorePart(TBlockCall& call, std::size_t part, ConstBytes data) const override {
        TTableBlock::StorePart(call, part, data);
        auto record = call.Data.Record(TableId, part);
        if (record[30] == 0xFF && record[31] == 0xFF)
            record[31] = 5;
    }
};

} // namespace

const TBlock& InternalLineServices() {
    static const TServicesBlock block;
    return block;
}

const TBlock& ExternalLineAccess() {
    static const TExternalAccessBlock block;
    return block;
}

const TBlock& EmLines() {
    static const TEmLinesBlock block;
    return block;
}

} // namespace zelvo::blocks
