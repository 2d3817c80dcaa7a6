// Where the settings file lives: next to the program, named as the program with ".INI",
// when that folder can be written; otherwise a file of the same name in a folder of the
// program under the user's XDG configuration folder, seeded from the file next to the
// program (an administrator's defaults) the first time.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zelvo {

struct TSettingsLocation {
    // Reads come from here while it exists, otherwise from SeedPath.
    std::filesystem::path Path;
    // The file next to the program when Path is a per-user file; empty otherwise.
    std::filesystem::path SeedPath;
    bool PerUser = false;
    // The per-user copy could not be made; reads fall back to the seed and the first
    // successful write creates the per-user file.
    bool SeedFailed = false;

    // The file a read batch reads.
    std::filesystem::path ReadPath() const;
};

// Whether a file can be written at this path: an existing file is opened for update, a new
// one is tried in its folder (and removed again).
bool IsWritableFile(const std::filesystem::path& path);

// programPath: the program file. configHome: $XDG_CONFIG_HOME when set and absolute;
// home: $HOME. Without either, the file next to the program is used even when read-only
// (and writes to it are reported as failed).
// isWritable decides whether the file next to the program can be written (IsWritableFile).
TSettingsLocation LocateSettings(const std::filesystem::path& programPath,
                                 const std::optional<std::filesystem::path>& configHome,
                                 const std::optional<std::filesystem::path>& home,
                                 const std::function<bool(const std::filesystem::path&)>& isWritable = IsWritableFile);
// The same, with configHome and home taken from the environment and the file tried.
TSettingsLocation LocateSettings(const std::filesystem::path& programPath);

} // namespace zelvo
