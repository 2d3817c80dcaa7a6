#include "engine/TransferOperations.h"

#include "config/DosDateTime.h"
#include "config/TData.h"
#include "engine/TDialogStyle.h"
#include "engine/TEngineHost.h"
#include "engine/TTransferEngine.h"

namespace zelvo {

bool ReadConfiguration(TData& data, TOperationRunner& runner) {
    TTransferEngine& engine = data.Engine();
    engine.AutoClose = true;
    engine.Start(0, Sequence::ReadFirst, Sequence::ReadEnd);
    data.AccessLevel = Access::None;
    data.Host().CloseDifferenceWindow();
    data.SetFactoryValues(false);
    const TModalResult result = runner.RunTransferDialog(data, {engine.Text(2001), "", DialogStyle::CancelMessage, 1, {}});
    engine.AutoClose = false;
    if (!data.FinishOlderLayouts())
        runner.ShowMessage(engine.Text(2011), engine.Text(2053), TMessageIcon::Warning);
    data.SortInternalLines();
    data.SortVirtualPorts();
    data.Normalise();
    return result == TModalResult::OK;
}

bool WriteConfiguration(TData& data, TOperationRunner& runner) {
    TTransferEngine& engine = data.Engine();
    engine.Start(1, Sequence::WriteFirst, Sequence::WriteEnd);
    engine.ImageChanged = false;
    data.Host().CloseDifferenceWindow();
    runner.RunTransferDialog(data, {engine.Text(2000), engine.Text(2002), DialogStyle::CancelMessage, 1, {}});
    // The change date of the level that wrote: supervisor at byte 11, user at byte 7.
    const std::size_t at = data.AccessLevel == Access::Supervisor ? 11 : 7;
    SetLe32(data.Table(TTableId::ModemSettings), at, DosDateTime(data.Host().Now()));
    return engine.ImageChanged;
}

} // namespace zelvo
