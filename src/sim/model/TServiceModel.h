// The exchange's service side in the model: its clock, its software and boot loader, its
// ISDN modules, its ring of accounting and log records, the port and GSM states the panel
// watches, and the site data it was last told. Pure C++, driven by the model's clock so tests
// can move time on.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/Bytes.h"

namespace zelvo::sim {

using TSimClock = std::chrono::system_clock;

struct TServiceSetup {
    // Where the exchange's clock starts; the host's time when not given.
    std::optional<TSimClock::time_point> ClockStart;
    bool ExternalFlash = true; // the boot loader has an external flash memory
    std::chrono::milliseconds ResetSilence{0};
    std::size_t LogCapacity = 65536; // bytes the record ring holds
    std::vector<std::string> LogLines;
    std::string SaveSoftware; // where accepted software is written, when set
};

enum class TSoftwareState : std::uint8_t { Running, BootLoader };

struct TExchangeCounts {
    std::size_t InternalLines, ExternalLines, EmLines, GsmLines, IsdnChannels;
};

class TServiceModel {
public:
    TServiceModel(const TServiceSetup& setup, const TExchangeCounts& counts);

    // The answer to a service command; nothing when the command is not a service command.
    std::optional<std::vector<std::uint8_t>> Answer(ConstBytes request);
    // Whether the exchange is silent now (restarting after a reset).
    bool Silent();
    bool InBootLoader();

    // Port status bytes as block 22 carries them (four per port).
    std::vector<std::uint8_t>& PortStatus() { return Ports; }
    struct TGsmModule {
        std::uint8_t State = 1;
        std::string Operator;
    };
    std::vector<TGsmModule> Gsm;

    // The record ring: appends one record (a diagnostic line or an accounting record).
    void AddLogRecord(std::string_view record);

    std::function<TSimClock::time_point()> Now = [] { return TSimClock::now(); };

    // What happened, for tests and the log.
    TSoftwareState Software = TSoftwareState::Running;
    std::vector<std::uint8_t> LoadedSoftware; // the last software the exchange accepted
    std::string LoadedName;
    bool LoadedToExternalFlash = false;
    std::vector<int> Resets;                // the kinds, in order
    std::vector<std::uint8_t> SiteData;     // the last site-data request after its command
    std::vector<std::uint8_t> IsdnSoftware; // the records the ISDN modules received
    int IsdnUploadsCompleted = 0;

private:
    std::vector<std::uint8_t> ClockAnswer() const;
    std::vector<std::uint8_t> SetClock(ConstBytes request);
    std::vector<std::uint8_t> ResetAnswer(ConstBytes request);
    std::vector<std::uint8_t> MemoryAnswer() const;
    std::vector<std::uint8_t> Prepare(ConstBytes request);
    std::vector<std::uint8_t> Chunk(ConstBytes request);
    std::vector<std::uint8_t> Complete(ConstBytes request);
    std::vector<std::uint8_t> IsdnControl(ConstBytes request);
    std::vector<std::uint8_t> IsdnRecord(ConstBytes request);
    std::vector<std::uint8_t> Trace(ConstBytes request);
    std::vector<std::uint8_t> Records(ConstBytes request);
    std::vector<std::uint8_t> GsmStates() const;
    void SetIsdnState(std::size_t module, std::uint8_t first, std::uint8_t second);
    void Boot(); // starts the software the exchange holds, if it holds any whole
    void ApplyDueReset();

    TServiceSetup Setup;
    TExchangeCounts Counts;
    TSimClock::duration ClockOffset{};
    std::vector<std::uint8_t> Ports;
    // Software upload.
    std::vector<std::uint8_t> Received;
    std::uint32_t ExpectedChunk = 0;
    bool ToExternalFlash = false;
    bool HoldsWholeSoftware = true; // what it runs or last received whole
    std::optional<TSimClock::time_point> SilentUntil;
    std::optional<TSimClock::time_point> TimedBoot;
    // ISDN modules.
    std::uint8_t IsdnMask = 0;
    std::uint32_t ExpectedRecord = 0;
    std::array<int, 6> TracePieces{};
    // Record ring: positions count bytes, the exchange shows their low 16 bits.
    struct TRecord {
        std::uint64_t Position;
        std::string Bytes;
    };
    std::deque<TRecord> Ring;
    std::uint64_t RingEnd = 0;
    std::size_t RingBytes = 0;
};

} // namespace zelvo::sim
