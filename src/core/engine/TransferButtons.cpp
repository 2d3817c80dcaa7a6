/*
 * Maps each dialog button role to a new dialog style and, for most roles, a new engine state, then
 * returns ResultOfRole(role) as the dialog's closing result.
 */
#include "engine/TransferButtons.h"

#include "config/TData.h"
#include "engine/AdoptExchangeHardware.h"
#include "engine/TTransferEngine.h"
#include "engine/TTransferView.h"

namespace zelvo {

TModalResult PressTransferButton(TData& data, TTransferView& view, TButtonRole role) {
    TTransferEngine& engine = data.Engine();
    switch (role) {
    case TButtonRole::Repeat:
        // Repeat and No both put the engine back to Build, but Repeat keeps only Cancel, while No
        // shows the cancel-message style.
        engine.State = EngineState::Build;
        view.SetStyle(DialogStyle::CancelOnly, 1);
        break;
    case TButtonRole::Yes:
        view.SetStyle(DialogStyle::CancelOnly, 1);
        break;
    case TButtonRole::No:
        view.SetStyle(DialogStyle::CancelMessage, 1);
        engine.State = EngineState::Build;
        break;
    case TButtonRole::Ignore:
        view.SetStyle(DialogStyle::CancelMessage, 1);
        // Ignore moves the engine to Skip instead of rebuilding the block.
        engine.State = EngineState::Skip;
        break;
    case TButtonRole::Synchro:
        // The image takes the exchange's modules, and the block runs again to compare them.
        AdoptExchangeHardware(data);
        view.SetStyle(DialogStyle::CancelMessage, 1);
        engine.State = EngineState::Build;
        break;
    // These roles touch neither the view nor the engine; only their result matters.
    case TButtonRole::Help:
    case TButtonRole::Confirm:
    case TButtonRole::Cancel:
    case TButtonRole::None:
        break;
    }
    return ResultOfRole(role);
}

} // namespace zelvo
