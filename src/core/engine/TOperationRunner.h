// Operations that "run the transfer dialog modally" take a runner: the user interface shows
// the dialog and keeps the poll timer going while it is open, the command-line client spins
// an event loop with a progress line, and the tests pump ticks against a model exchange.
// The same core code runs in all three.
#pragma once

#include <cstdint>
#include <string>

#include "engine/TModalResult.h"

namespace zelvo {

class TData;

struct TDialogSetup {
    std::string Caption;
    std::string FirstLine;
    std::uint16_t Style = 0;
    int DefaultButton = 1;
};

class TOperationRunner {
public:
    virtual ~TOperationRunner() = default;
    // Shows the transfer dialog for this image's running operation until it closes, with the
    // engine polled all the while; returns how the dialog closed.
    virtual TModalResult RunTransferDialog(TData& data, const TDialogSetup& setup) = 0;
};

} // namespace zelvo
