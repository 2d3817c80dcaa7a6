// Everything the engine needs from the program around it: the registered transfer view, the
// language texts, the time-outs in poll ticks, the clock and a few notifications to the main
// window. The main window implements it; tests and the command-line client have their own.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "text/TNLS.h"

namespace zelvo {

class TTransferView;

// Where the last download of accounting and log records stopped in the exchange's ring of
// records: a 16-bit position, or none yet.
struct TLogPosition {
    bool Known = false;
    std::uint16_t Value = 0;
    // As the settings and site files keep it: -1 for none; anything else out of range is none.
    static TLogPosition FromStored(int stored) {
        return stored >= 0 && stored <= 0xFFFF ? TLogPosition{true, static_cast<std::uint16_t>(stored)}
                                               : TLogPosition{};
    }
    int Stored() const { return Known ? Value : -1; }
};

// Time-outs counted in poll ticks (the settings' milliseconds divided by the poll interval).
struct TEngineTimeouts {
    std::uint16_t Answer = 200;       // TimeOut
    std::uint16_t RetryLimit = 3;     // MaxError
    std::uint16_t SaveProgram = 1500; // TimeOutSAVEPROG: from the end-of-write command on
    std::uint16_t Data = 400;         // TimeOutDATA: packed software upload
    std::uint16_t Isdn = 400;         // TimeOutISDN: ISDN module trace
};

class TEngineHost {
public:
    virtual ~TEngineHost() = default;

    // The one transfer dialog that exists, if any.
    virtual TTransferView* View() { return nullptr; }
    virtual const TNLS& Texts() const;
    virtual TEngineTimeouts Timeouts() const { return {}; }
    virtual bool DeveloperMode() const { return false; }
    virtual std::chrono::system_clock::time_point Now() const { return std::chrono::system_clock::now(); }

    // The link's count of stray bytes starts again with every operation.
    virtual void ResetNoiseCount() {}
    // Text appended to the end of an operation when the serial line looked noisy.
    virtual std::string SpeedHint() const { return {}; }
    // Every answer to the internal line numbers block refreshes the main window's copy.
    virtual void LineNumbersChanged(std::span<const std::uint8_t> /*numbers*/) {}
    // Reads, writes, loads and saves close the configuration difference window.
    virtual void CloseDifferenceWindow() {}
    // The time stamp the service codes are derived with; kept by the main window and saved
    // with its settings, so a code stays valid across a restart within half an hour.
    virtual std::chrono::system_clock::time_point& UpdateStamp() { return Stamp; }

    // The position the next download of records starts from; every answer moves it.
    virtual TLogPosition& LogPosition() { return Position; }
    // Keeps one downloaded record (or a line about records the exchange lost). False when it
    // could not be kept, so the download stops where it is instead of losing records.
    virtual bool StoreLogRecord(std::span<const std::uint8_t> /*record*/) { return false; }
    // The monitoring blocks hand the main window's panel what they received: the port status
    // bytes, and which GSM modules changed (all of them when the panel asked for a refresh).
    virtual void PortStatusChanged(std::span<const std::uint8_t> /*status*/) {}
    virtual void GsmModulesChanged(std::span<const std::size_t> /*modules*/) {}
    // Whether the panel wants every GSM module drawn again with the next answer; asking clears it.
    virtual bool TakeGsmRefresh() { return false; }

    // A host that has no view, no texts and default time-outs.
    static TEngineHost& Null();

private:
    std::chrono::system_clock::time_point Stamp{};
    TLogPosition Position;
};

} // namespace zelvo
