/*
 * Reads and writes a whole configuration through the transfer engine and dialog. A read starts the
 * engine in mode 0 over the read range of the block sequence, then FinishRead puts the image in
 * order and records in IncompleteFrom where an unfinished read stopped. MissingBlocks and
 * IncompleteText turn that position into block ids and a message. A write is refused while
 * IncompleteFrom marks the image incomplete; otherwise it runs mode 1 over the write range and
 * stamps the change date.
 */
#include "engine/TransferOperations.h"

#include <algorithm>

#include "config/DosDateTime.h"
#include "config/ShortDialConversion.h"
#include "config/TData.h"
#include "engine/BlockSequence.h"
#include "engine/TDialogStyle.h"
#include "engine/TEngineHost.h"
#include "engine/TTransferEngine.h"
#include "engine/blocks/OlderLayouts.h"
#include "text/TextArgs.h"

namespace zelvo {

bool ReadConfiguration(TData& data, TOperationRunner& runner) {
    TTransferEngine& engine = data.Engine();
    // AutoClose holds only while the read's dialog runs and is cleared as soon as it returns.
    engine.AutoClose = true;
    engine.Start(0, Sequence::ReadFirst, Sequence::ReadEnd);
    data.AccessLevel = Access::None;
    data.Host().CloseDifferenceWindow();
    // The image starts from factory values, so any table an interrupted read never reaches holds
    // those rather than the previous image.
    data.SetFactoryValues(false);
    const TModalResult result =
        runner.RunTransferDialog(data, {engine.Text(2001), "", DialogStyle::WithProgress, 1, {}});
    engine.AutoClose = false;
    return FinishRead(data, runner, result == TModalResult::OK);
}

bool FinishRead(TData& data, TOperationRunner& runner, bool whole) {
    const TTransferEngine& engine = data.Engine();
    if (!data.FinishOlderLayouts())
        runner.ShowMessage(engine.Text(2011), engine.Text(2053), TMessageIcon::Warning);
    if (const std::size_t lost = LostRouteNames(data); lost > 0)
        runner.ShowMessage(engine.Text(2011), WithArgs(engine.Text(9747), {std::to_string(lost)}),
                           TMessageIcon::Warning);
    // The image always holds the current short-dial form, whatever exchange it came from.
    if (data.EffectiveVersion() < OlderShortDialBelow)
        ConvertOlderShortDial(data);
    data.SortInternalLines();
    data.SortVirtualPorts();
    data.Normalise();
    // The position is clamped into the read range. An index below ReadFirst becomes ReadFirst, so
    // every read block counts as missing. One at or past ReadEnd becomes ReadEnd - 1, so the last
    // block is still named.
    data.IncompleteFrom = whole ? -1 : std::clamp(engine.SequenceIndex, Sequence::ReadFirst, Sequence::ReadEnd - 1);
    return whole;
}

bool ReadReceivedTables(const TData& data) {
    // False only for an incomplete image that stopped at or before the first table's position.
    return !data.Incomplete() || data.IncompleteFrom > Sequence::ReadFirstTable;
}

std::vector<int> MissingBlocks(const TData& data) {
    std::vector<int> blocks;
    // Positions run from IncompleteFrom up to ReadEnd - 1 and are mapped to block ids through
    // FixedSequence.
    if (data.Incomplete())
        for (int position = data.IncompleteFrom; position < Sequence::ReadEnd; ++position)
            blocks.push_back(FixedSequence[static_cast<std::size_t>(position)]);
    return blocks;
}

std::string IncompleteText(const TData& data, int textId) {
    const std::vector<int> missing = MissingBlocks(data);
    // With nothing missing, the text gets an empty title argument.
    const std::string title = missing.empty() ? std::string() : data.Engine().BlockTitle(missing.front());
    return WithArgs(data.Host().Texts().GetText(textId), {title});
}

bool WriteConfiguration(TData& data, TOperationRunner& runner) {
    TTransferEngine& engine = data.Engine();
    if (data.Incomplete()) {
        runner.ShowMessage(engine.Text(2000), IncompleteText(data, 9702), TMessageIcon::Error);
        return false;
    }
    engine.Start(1, Sequence::WriteFirst, Sequence::WriteEnd);
    engine.ImageChanged = false;
    data.Host().CloseDifferenceWindow();
    // The dialog's result is not checked, so the change date is stamped whatever way the write
    // ended.
    runner.RunTransferDialog(data, {engine.Text(2000), engine.Text(2002), DialogStyle::WithProgress, 1, {}});
    // The change date of the level that wrote: supervisor at byte 11, user at byte 7.
    const std::size_t at = data.AccessLevel == Access::Supervisor ? 11 : 7;
    // Writes the host's current time as a 32-bit little-endian DOS date and time.
    SetLe32(data.Table(TTableId::ModemSettings), at, DosDateTime(data.Host().Now()));
    // ImageChanged was cleared before the run, so it reports only what this write did.
    return engine.ImageChanged;
}

} // namespace zelvo
