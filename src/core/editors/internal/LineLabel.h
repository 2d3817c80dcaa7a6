// How every page names an internal line: by its number, or "P" and its port when it has none;
// "---" for the code 255 (no line). The line's name, shown as the label's hint. Virtual lines
// are named the same way with "V".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvo {

class TData;

inline constexpr std::uint8_t NoLine = 255;

std::string LineLabel(const TData& data, std::uint8_t line);
// The label of the line at a port (0-based) that has the given number text, which may be one
// the user is still editing.
std::string LineLabel(std::string_view number, std::size_t port);
// The name as UTF-8; empty for a code that names no line.
std::string LineName(const TData& data, std::uint8_t line);

// Virtual ports are numbered 1..199. Ringing tables and transit identities name port p by the
// code 56 + (p - 1), right after the internal lines, so that port 199 is 254 and 255 stays
// "none".
inline constexpr std::uint8_t FirstVirtualPortCode = 56;
constexpr std::uint8_t VirtualPortCode(std::size_t port) {
    return static_cast<std::uint8_t>(FirstVirtualPortCode + (port - 1));
}
// A virtual port by its number, or "V" and the port when it has none.
std::string VirtualLineLabel(const TData& data, std::size_t port);
std::string VirtualLineLabel(std::string_view number, std::size_t port);

} // namespace zelvo
