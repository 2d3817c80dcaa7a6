// Blocks 39 and 40: the exchange information and the module slots. Writing never sends
// either to the exchange: block 40 is read back instead and compared with the image, and
// the write stops when the modules differ.
#include <algorithm>

#include "config/TData.h"
#include "engine/TDialogStyle.h"
#include "engine/TTableBlock.h"
#include "engine/TTransferEngine.h"
#include "engine/TTransferView.h"
#include "engine/blocks/Blocks.h"

namespace zelvo::blocks {

namespace {

class TExchangeInfoBlock : public TTableBlock {
public:
    TExchangeInfoBlock() : TTableBlock(39, TTableId::ExchangeInfo, TPartRule::Whole) {}
    bool Moves(const TBlockCall& call) const override {
        if (call.Mode == 1 && call.Variant == TBuildVariant::Wire)
            return false;
        return TTableBlock::Moves(call);
    }
};

std::string ModuleName(const TTransferEngine& engine, ConstBytes slot) {
    if (slot[0] & 0x80)
        return "---";
    return engine.Text(5000 + 10 * (slot[1] >> 4) + (slot[1] & 0x0F));
}

// Compares the exchange's slots with the image's; shows a row for every difference.
int CompareHardware(TBlockCall& call) {
    TData& data = call.Data;
    TTransferEngine& engine = call.Engine;
    TGridRows rows;
    rows.push_back({"", engine.Text(2035), engine.Text(2037), engine.Text(2038), engine.Text(2036)});
    bool ignoreForbidden = false;
    for (std::size_t i = 0; i < SlotCount; ++i) {
        const auto mine = data.Record(TTableId::HardwareSlots, i);
        const auto theirs = data.Record(TTableId::ExchangeHardwareSlots, i);
        const bool mineEmpty = mine[0] & 0x80;
        const bool theirsEmpty = theirs[0] & 0x80;
        std::string mark;
        if (mineEmpty != theirsEmpty || (!mineEmpty && (mine[1] & 0xF0) != (theirs[1] & 0xF0))) {
            mark = engine.Text(2031);
            ignoreForbidden = true;
        } else if (!mineEmpty && mine[1] != theirs[1]) {
            mark = "?";
        } else {
            continue;
        }
        const bool baseUnit = i < 4;
        const std::size_t board = baseUnit ? 1 : (i - 4) / 8 + 1;
        const std::size_t position = baseUnit ? i + 1 : (i - 4) % 8 + 1;
        rows.push_back({mark, engine.Text(baseUnit ? 1008 : 1009) + std::to_string(board), std::to_string(position),
                        ModuleName(engine, mine), ModuleName(engine, theirs)});
    }
    if (rows.size() == 1)
        return Result::BlockDone;
    if (TTransferView* view = engine.View()) {
        view->SetCaption(engine.Text(2032));
        view->SetStyle(DialogStyle::Difference, 1);
        view->SetGrid(rows);
        // Taking over the exchange's modules keeps every line's records only when the line
        // counts agree.
        view->EnableButton(TButtonSlot::Second, engine.CapacitiesMatch);
        view->EnableButton(TButtonSlot::Third, !ignoreForbidden);
    }
    return Result::HardwareDiffers;
}

class THardwareSlotsBlock : public TTableBlock {
public:
    THardwareSlotsBlock() : TTableBlock(40, TTableId::HardwareSlots, TPartRule::Whole) {}

    // On the wire the slots are only ever read; only the configuration file writes them.
    bool SendsData(const TBlockCall& call) const override {
        return call.Mode == 1 && call.Variant == TBuildVariant::ForcedWrite;
    }
    void StorePart(TBlockCall& call, std::size_t part, ConstBytes data) const override {
        TTableBlock::StorePart(call, part, data);
        call.Data.DerivePorts();
    }
    int Answer(TBlockCall& call, ConstBytes answer) const override {
        if (call.Mode == 0)
            return TTableBlock::Answer(call, answer);
        if (const auto refused = AnswerHeaderResult(call, answer))
            return *refused;
        auto theirs = call.Data.Table(TTableId::ExchangeHardwareSlots);
        std::ranges::fill(theirs, 0xFF); // slots the answer does not reach count as empty
        const std::size_t size = std::min(answer.size() - 3, theirs.size());
        std::copy_n(answer.begin() + 3, size, theirs.begin());
        return CompareHardware(call);
    }
};

} // namespace

const TBlock& ExchangeInfo() {
    static const TExchangeInfoBlock block;
    return block;
}

const TBlock& HardwareSlots() {
    static const THardwareSlotsBlock block;
    return block;
}

} // namespace zelvo::blocks
