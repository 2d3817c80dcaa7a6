/*
 * Names a module's trace files: NextTraceFile finds the highest serial among that module's traces
 * in the folder and takes the next one, and KeepTrace renames the temporary trace to it unless
 * that name already exists.
 */
#include "upload/TraceFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace zelvo {

std::filesystem::path TraceTemporary(const std::filesystem::path& folder) {
    return folder / "Trace.tmp";
}

std::filesystem::path NextTraceFile(const std::filesystem::path& folder, int module) {
    const std::string stem = "Trace_i" + std::to_string(module) + ".";
    long highest = -1;
    std::error_code error;
    // A folder that cannot be read yields no entries, so the serial starts at 000.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0)
            continue;
        const std::string serial = name.substr(stem.size());
        // Only all-digit serials of up to nine digits count, so stol cannot overflow: Trace_i2.007
        // and Trace_i2.12 give the next name "Trace_i2.013".
        if (serial.size() > 9 ||
            !std::all_of(serial.begin(), serial.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        highest = std::max(highest, std::stol(serial));
    }
    char serial[16];
    std::snprintf(serial, sizeof serial, "%03ld", highest + 1);
    return folder / (stem + serial);
}

bool KeepTrace(const std::filesystem::path& folder, int module, std::filesystem::path& kept, std::string& reason) {
    kept = NextTraceFile(folder, module);
    std::error_code error;
    // The next serial is free by its making; a name that appeared meanwhile is not replaced.
    if (std::filesystem::exists(kept, error)) {
        reason = kept.string() + " exists";
        return false;
    }
    std::filesystem::rename(TraceTemporary(folder), kept, error);
    if (error) {
        reason = error.message();
        return false;
    }
    return true;
}

} // namespace zelvo
