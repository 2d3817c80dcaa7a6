// How every page names an internal line: by its number, or "P" and its port when it has none;
// "---" for the code 255 (no line). The line's name, shown as the label's hint.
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

} // namespace zelvo
