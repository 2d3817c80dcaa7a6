/*
 * Forwards time-outs, the stray-byte reset and the speed hint straight to the link driver.
 */
#include "link/TLinkHost.h"

#include "link/TLinkDriver.h"

namespace zelvo {

TEngineTimeouts TLinkHost::Timeouts() const {
    return Driver.Timeouts();
}

void TLinkHost::ResetNoiseCount() {
    Driver.ResetNoiseCount();
}

std::string TLinkHost::SpeedHint() const {
    return Driver.SpeedHint();
}

} // namespace zelvo
