// An engine host for tests: every text reads "T<id>" (common texts "C<id>"), so assertions
// name text ids; a fixed clock; counters for the notifications.
#pragma once

#include <chrono>
#include <vector>

#include "engine/TEngineHost.h"
#include "text/TNLS.h"

namespace zelvo::test {

class TTestHost : public TEngineHost {
public:
    TTestHost();

    TTransferView* View() override { return RegisteredView; }
    const TNLS& Texts() const override { return Nls; }
    TEngineTimeouts Timeouts() const override { return Ticks; }
    std::chrono::system_clock::time_point Now() const override { return Clock; }
    void ResetNoiseCount() override { ++NoiseResets; }
    std::string SpeedHint() const override { return Hint; }
    void LineNumbersChanged(std::span<const std::uint8_t> numbers) override {
        LineNumbers.assign(numbers.begin(), numbers.end());
        ++LineNumberRefreshes;
    }
    void CloseDifferenceWindow() override { ++DifferenceWindowCloses; }

    TTransferView* RegisteredView = nullptr;
    TNLS Nls;
    TEngineTimeouts Ticks;
    std::chrono::system_clock::time_point Clock;
    std::string Hint;
    int NoiseResets = 0;
    int LineNumberRefreshes = 0;
    int DifferenceWindowCloses = 0;
    std::vector<std::uint8_t> LineNumbers;
};

// "T<id>" for a numbered text, "C<id>" for a common text.
std::string T(int id);
std::string C(int id);

} // namespace zelvo::test
