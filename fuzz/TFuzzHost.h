// The engine host of the exchange fuzzers: the view the runner registers, and time-outs of a
// few ticks, so that a silent exchange costs a run little.
#pragma once

#include "engine/TEngineHost.h"

namespace zelvo::fuzz {

class TFuzzHost : public TEngineHost {
public:
    TTransferView* View() override { return RegisteredView; }
    TEngineTimeouts Timeouts() const override {
        return {.Answer = 3, .RetryLimit = 2, .SaveProgram = 3, .Data = 3, .Isdn = 3};
    }

    TTransferView* RegisteredView = nullptr;
};

} // namespace zelvo::fuzz
