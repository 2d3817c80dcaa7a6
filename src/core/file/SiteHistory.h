// The history of a site: every configuration read from its exchange or written to it while it
// was the current site, kept as a file beside the site file, in "<SiteName>.history", named
// "YYYY-MM-DD_HHMMSS_read_super.cfg" (read or write, user or super). Nothing is deleted by
// itself; a configuration the same as the newest entry is not kept again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/LocalTime.h"

namespace zelvo {

enum class THistoryKind : std::uint8_t { Read, Write };

struct THistoryEntry {
    std::filesystem::path File;
    TLocalTime When;
    THistoryKind Kind = THistoryKind::Read;
    bool Supervisor = false;
    int Serial = 1; // 2, 3, ... for further entries within the same second
};

// The folder of a site's history: beside the site file, named after it.
std::filesystem::path HistoryFolder(const std::filesystem::path& siteFile);
std::string HistoryEntryName(const TLocalTime& when, THistoryKind kind, bool supervisor);
// The name's parts; nothing for a file that is not a history entry.
std::optional<THistoryEntry> ParseHistoryEntry(const std::filesystem::path& file);
// The entries of the folder, newest first (a folder that is not there has none).
std::vector<THistoryEntry> ListHistory(const std::filesystem::path& folder);

struct THistorySave {
    bool Saved = false;         // false when it is the same as the newest entry, or failed
    std::filesystem::path File; // the entry written
    std::string Failure;        // why it could not be written
};
// Keeps a configuration file's bytes as a new entry (made through a temporary file), unless
// the newest entry holds the same bytes. Two saves within one second get distinct names.
THistorySave SaveHistoryEntry(const std::filesystem::path& folder, std::span<const std::uint8_t> bytes,
                              const TLocalTime& when, THistoryKind kind, bool supervisor);

} // namespace zelvo
