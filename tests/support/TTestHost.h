// An engine host for tests: every text reads "T<id>" (common texts "C<id>"), so assertions
// name text ids; a fixed clock; counters for the notifications.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/TEngineHost.h"
#include "text/TNLS.h"

namespace zelvo::test {

class TTestHost : public TEngineHost {
public:
    TTestHost();

    // Gives whatever the runner registered, or null outside a transfer dialog.
    TTransferView* View() override { return RegisteredView; }
    const TNLS& Texts() const override { return Nls; }
    TEngineTimeouts Timeouts() const override { return Ticks; }
    // The clock never moves by itself; a test changes Clock to let time pass.
    std::chrono::system_clock::time_point Now() const override { return Clock; }
    void ResetNoiseCount() override { ++NoiseResets; }
    std::string SpeedHint() const override { return Hint; }
    // The newest numbers replace the older ones, and the counter counts the calls.
    void LineNumbersChanged(std::span<const std::uint8_t> numbers) override {
        LineNumbers.assign(numbers.begin(), numbers.end());
        ++LineNumberRefreshes;
    }
    void CloseDifferenceWindow() override { ++DifferenceWindowCloses; }
    // When KeepRecords is false, the record is refused and nothing is stored; otherwise each
    // record is kept as a string of its bytes.
    bool StoreLogRecord(std::span<const std::uint8_t> record) override {
        if (!KeepRecords)
            return false;
        Stored.emplace_back(record.begin(), record.end());
        return true;
    }
    void PortStatusChanged(std::span<const std::uint8_t> status) override {
        Ports.assign(status.begin(), status.end());
    }
    void GsmModulesChanged(std::span<const std::size_t> modules) override {
        // Each notification is kept as its own list, so repeated calls can be told apart.
        GsmChanges.emplace_back(modules.begin(), modules.end());
    }
    // A pending refresh is reported once: the same call clears the flag, so the next call gives
    // false until a test sets it again.
    bool TakeGsmRefresh() override { return std::exchange(GsmRefresh, false); }

    TTransferView* RegisteredView = nullptr;
    TNLS Nls;
    TEngineTimeouts Ticks;
    std::chrono::system_clock::time_point Clock;
    std::string Hint;
    int NoiseResets = 0;
    int LineNumberRefreshes = 0;
    int DifferenceWindowCloses = 0;
    std::vector<std::uint8_t> LineNumbers;
    bool KeepRecords = true;
    std::vector<std::string> Stored;
    std::vector<std::uint8_t> Ports;
    std::vector<std::vector<std::size_t>> GsmChanges;
    bool GsmRefresh = false;
};

// "T<id>" for a numbered text, "C<id>" for a common text.
std::string T(int id);
std::string C(int id);

} // namespace zelvo::test
