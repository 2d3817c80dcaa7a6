/*
 * Chooses the settings file and the file that reads come from. The ".INI" beside the program is
 * used when it is writable. Otherwise the file goes under $XDG_CONFIG_HOME or $HOME/.config, in a
 * folder named after the program's stem, and it is copied once from the file beside the program.
 * ReadPath falls back to that seed until the per-user file exists. The overload that reads the
 * environment feeds the one that takes paths and a writability test, which can be driven directly.
 */
#include "app/SettingsLocation.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <system_error>

#include "text/TProfileFile.h"

namespace zelvo {

namespace fs = std::filesystem;

fs::path TSettingsLocation::ReadPath() const {
    std::error_code error;
    // When the per-user copy could not be made (SeedFailed), reads keep coming from the file
    // beside the program.
    if (!SeedPath.empty() && !fs::exists(Path, error))
        return SeedPath;
    return Path;
}

bool IsWritableFile(const fs::path& path) {
    std::error_code error;
    if (fs::exists(path, error)) {
        if (!fs::is_regular_file(path, error))
            return false;
        // "r+b" opens for update without truncating, so the test leaves the existing contents as
        // they are.
        std::FILE* file = std::fopen(path.string().c_str(), "r+b");
        if (!file)
            return false;
        std::fclose(file);
        // The file is replaced through a new file in its folder, which must be writable too.
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // A random name keeps probes from meeting each other. With "x", fopen fails on an existing
    // file instead of overwriting it, and the folder is then reported as not writable.
    static std::mt19937_64 generator{std::random_device{}()};
    const fs::path probe = folder / (".zelvo-probe-" + std::to_string(generator()));
    std::FILE* file = std::fopen(probe.string().c_str(), "wbx");
    if (!file)
        return false;
    std::fclose(file);
    fs::remove(probe, error);
    return true;
}

TSettingsLocation LocateSettings(const fs::path& programPath, const std::optional<fs::path>& configHome,
                                 const std::optional<fs::path>& home,
                                 const std::function<bool(const fs::path&)>& isWritable) {
    TSettingsLocation location;
    fs::path besideProgram = programPath;
    besideProgram.replace_extension(".INI");
    besideProgram = TProfileFile::Locate(besideProgram);
    location.Path = besideProgram;
    if (isWritable(besideProgram))
        return location;

    fs::path base;
    // A relative $XDG_CONFIG_HOME is ignored and $HOME is tried instead.
    if (configHome && configHome->is_absolute())
        base = *configHome;
    else if (home && !home->empty())
        base = *home / ".config";
    else
        return location;

    location.PerUser = true;
    location.SeedPath = besideProgram;
    location.Path = base / programPath.stem() / besideProgram.filename();
    std::error_code error;
    // Seeding happens only when there is no per-user file yet and the file beside the program
    // exists, so an existing per-user file is never overwritten. A failure in creating the folder
    // skips the copy, and either error sets SeedFailed.
    if (!fs::exists(location.Path, error) && fs::exists(besideProgram, error)) {
        fs::create_directories(location.Path.parent_path(), error);
        if (!error)
            fs::copy_file(besideProgram, location.Path, error);
        location.SeedFailed = static_cast<bool>(error);
    }
    return location;
}

TSettingsLocation LocateSettings(const fs::path& programPath) {
    std::optional<fs::path> configHome;
    std::optional<fs::path> home;
    // An empty variable counts as unset.
    if (const char* value = std::getenv("XDG_CONFIG_HOME"); value && *value)
        configHome = fs::path(value);
    if (const char* value = std::getenv("HOME"); value && *value)
        home = fs::path(value);
    return LocateSettings(programPath, configHome, home, IsWritableFile);
}

} // namespace zelvo
