/*
 * Plays an operation's dialog one tick at a time. Each tick sends the engine's request to the
 * scripted exchange, and a button is pressed once the engine stops. The answers, buttons, password
 * levels and yes/no replies all draw on one shared input.
 */
#include "TScriptedRunner.h"

#include <array>

#include "Require.h"
#include "TQuietView.h"
#include "config/TData.h"
#include "engine/TransferButtons.h"

namespace zelvo::fuzz {

namespace {

// Picks one of the layout's three slots by an input byte modulo 3. An exhausted input takes the
// first Cancel slot, otherwise the first slot.
TButtonRole ChosenButton(const TDialogLayout& layout, TFuzzInput& input) {
    const std::array<TButtonRole, 3> roles = {layout.First, layout.Second, layout.Third};
    if (input.Empty()) {
        for (const TButtonRole role : roles)
            if (role == TButtonRole::Cancel)
                return role;
        return layout.First;
    }
    return roles[input.Byte() % roles.size()];
}

} // namespace

void TScriptedRunner::Tick(TTransferEngine& engine) {
    const std::size_t length = engine.NextRequest(Buffer);
    Require(length <= Buffer.size(), "a request fits the request buffer");
    // A length of 0 means the engine has nothing to send this tick.
    if (length == 0)
        return;
    if (const auto answer = Exchange.Answer(ConstBytes(Buffer).first(length)))
        engine.HandleAnswer(*answer);
}

TModalResult TScriptedRunner::RunTransferDialog(TData& data, const TDialogSetup& setup) {
    TQuietView view;
    ApplyDialogSetup(view, setup);
    // The previous view comes back at the end, so whatever a caller had registered is kept.
    TTransferView* previous = Host.RegisteredView;
    Host.RegisteredView = &view;
    TTransferEngine& engine = data.Engine();
    for (long tick = 0; tick < TickLimit && !view.Closed; ++tick) {
        Tick(engine);
        if (view.Closed)
            break;
        if (view.Armed) { // the closing timer presses the first button
            view.Closed = view.Armed;
            break;
        }
        // Buttons are pressed only once the engine is idle or has failed; while it runs, the loop
        // just ticks on.
        if (engine.State != EngineState::Idle && engine.State != EngineState::Failed)
            continue;
        const TModalResult result = PressTransferButton(data, view, ChosenButton(view.Layout(), Input));
        if (result != TModalResult::None)
            view.Closed = result;
    }
    Host.RegisteredView = previous;
    // A dialog still open at TickLimit counts as cancelled.
    return view.Closed.value_or(TModalResult::Cancel);
}

void TScriptedRunner::AskPassword(TData& data, const TPasswordQuestion&) {
    constexpr std::array<std::uint8_t, 3> levels = {Access::User, Access::Supervisor, Access::None};
    // The fallback of 2 makes an exhausted input grant Access::None.
    data.AccessLevel = levels[Input.Byte(2) % levels.size()];
}

bool TScriptedRunner::AskYesNo(const TDialogSetup&) {
    return Input.Byte() % 2 == 1;
}

} // namespace zelvo::fuzz
