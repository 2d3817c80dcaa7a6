// The exchange's service commands as operations of an image: each runs the transfer dialog
// through a runner, as the configuration read and write do, and leaves the engine parked
// (resting, or back at the main window's monitoring when that runs).
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "config/TSiteData.h"
#include "engine/TOperationRunner.h"

namespace zelvo {

class TData;

// Which software the exchange runs and its line counts, then the global settings (so the
// passwords are known); an exchange that gives no access to its configuration still says who
// it is (LongIdentity). True when the dialog closed with OK.
bool Identify(TData& data, TOperationRunner& runner, const std::string& caption);

// Reads the exchange's clock into the image's service state. The access level is kept.
bool ReadClock(TData& data, TOperationRunner& runner);
// Sets the exchange's clock to the computer's current time. The access level is kept.
bool SetClock(TData& data, TOperationRunner& runner);

namespace ResetKind {
inline constexpr std::uint8_t Plain = 0;
inline constexpr std::uint8_t BootLoader = 1;
inline constexpr std::uint8_t Timed = 2; // boot at a set date and time
inline constexpr std::uint8_t FromFlash = 3;
} // namespace ResetKind

// Resets the exchange; true when it accepted the reset.
bool Reset(TData& data, TOperationRunner& runner, std::uint8_t kind, std::chrono::system_clock::time_point when = {});

// How a software upload ended; the numbers are those of the dialog results it stands beside.
enum class TUploadResult : int {
    Loaded = 1,          // the exchange took the software
    Cancelled = 2,       // stopped before the exchange took any of it
    NeedsBootLoader = 3, // the running software cannot take it, or it stopped half way
    NothingSent = 4,     // the file could not be read, or the user did not want it sent
    LoadedToFlash = 6,   // the software is in the external flash; boot from it
};

// Loads a software file into the exchange (or its external flash, by the image's
// ExternalFlash): a file that does not start with "BIX", or whose CRC is wrong, is sent only
// when the user agrees. Repeated while the dialog closes with Retry.
TUploadResult UploadPacked(TData& data, TOperationRunner& runner, const std::filesystem::path& file);

// Loads a software file into the ISDN modules of the image's IsdnModuleMask, in 128-byte
// records (the last filled with zeros), once they are ready for it. Repeated while the dialog
// closes with Retry. NothingSent for an unreadable or empty file.
TUploadResult UploadIsdn(TData& data, TOperationRunner& runner, const std::filesystem::path& file);

struct TTraceOutcome {
    bool Ran = false;           // the configuration has ISDN modules and a module was chosen
    std::filesystem::path Kept; // the finished trace file
    std::string Failure;        // why the trace could not be kept under its name (it stays as Trace.tmp)
};

// Collects an ISDN module's trace into "Trace.tmp" in the folder, then names it
// "Trace_i<module>.<serial>" there. The user picks the module in the dialog.
TTraceOutcome TraceIsdn(TData& data, TOperationRunner& runner, const std::filesystem::path& folder);

// Tells the exchange the site it serves. True when it accepted.
bool SendSiteData(TData& data, TOperationRunner& runner, const TSiteData& site);

// Downloads the accounting and log records from the position the host keeps, handing each
// to the host's StoreLogRecord. True when the dialog closed with OK.
bool DownloadLog(TData& data, TOperationRunner& runner);

} // namespace zelvo
