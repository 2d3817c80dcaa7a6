// Where an ISDN module's trace goes: "Trace.tmp" in the destination folder while it runs, then
// "Trace_i<module>.<serial>", the serial one more than the highest of that module's traces
// there (three digits at least). A trace never replaces another.
#pragma once

#include <filesystem>
#include <string>

namespace zelvo {

std::filesystem::path TraceTemporary(const std::filesystem::path& folder);

// The name the next trace of module (1 to 6) takes in folder.
std::filesystem::path NextTraceFile(const std::filesystem::path& folder, int module);

// Gives the finished temporary its name. False, with the system's reason, when it could not
// be renamed; the temporary is then kept, so the trace is not lost.
bool KeepTrace(const std::filesystem::path& folder, int module, std::filesystem::path& kept, std::string& reason);

} // namespace zelvo
