// An engine host for programs without the main window (the command-line client, tools,
// tests): texts from a given store, time-outs, stray-byte count and speed hint from the link
// driver, and one slot for the registered transfer view.
#pragma once

#include "engine/TEngineHost.h"

namespace zelvo {

class TLinkDriver;

class TLinkHost : public TEngineHost {
public:
    TLinkHost(TLinkDriver& driver, const TNLS& texts) : Driver(driver), Nls(texts) {}

    TTransferView* View() override { return RegisteredView; }
    const TNLS& Texts() const override { return Nls; }
    TEngineTimeouts Timeouts() const override;
    void ResetNoiseCount() override;
    std::string SpeedHint() const override;

    void RegisterView(TTransferView* view) { RegisteredView = view; }

private:
    TLinkDriver& Driver;
    const TNLS& Nls;
    TTransferView* RegisteredView = nullptr;
};

} // namespace zelvo
