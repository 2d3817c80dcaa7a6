// Runs an operation's transfer dialog without a window: the registered view is the given one
// (a console progress line, a recorder), and an event loop spins, with the link's poll timer
// and answers running, until the view closes. The link serves the operation's image while it
// runs; the previous image and view are restored afterwards.
//
// Where a dialog would wait for a person (the operation stopped with an error, or ended with
// the closing timer armed), the runner answers: the closing timer presses its button after
// ClosingDelay, and a stopped operation gets the button User chooses, by default the first.
// A link that is not open, or closes while the dialog runs, closes it with Cancel.
#pragma once

#include <functional>
#include <memory>

#include "engine/TDialogStyle.h"
#include "engine/TOperationRunner.h"

namespace zelvo {

class TLinkDriver;
class TLinkHost;
class TTransferView;

class TEventLoopRunner : public TOperationRunner {
public:
    using TViewFactory = std::function<std::shared_ptr<TTransferView>()>;

    TEventLoopRunner(TLinkDriver& driver, TLinkHost& host, TViewFactory makeView);

    TModalResult RunTransferDialog(TData& data, const TDialogSetup& setup) override;

    std::function<TButtonRole(TData& data, TTransferView& view)> User;
    int ClosingDelay = 2000; // ms

private:
    TLinkDriver& Driver;
    TLinkHost& Host;
    TViewFactory MakeView;
};

} // namespace zelvo
