// The kinds of port an internal line sits on, read from the module type of its port entry,
// with the name and colour under which pages show them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zelvo {

class TData;

enum class TPortClass : std::uint8_t { Analog, Audio, SystemPhone };

struct TPortClassRow {
    TPortClass Class;
    int TextId;                          // the class's name in the language file
    std::optional<std::uint32_t> Colour; // 0xRRGGBB; none: the window's text colour
};

inline constexpr std::array<TPortClassRow, 3> PortClasses = {{
    {TPortClass::Analog, 1000, std::nullopt},
    {TPortClass::Audio, 1018, 0x008000},
    {TPortClass::SystemPhone, 1001, 0x0000FF},
}};

// Types from 16 up are system-telephone modules; below, variant 1 carries audio ports.
constexpr TPortClass PortClassOf(std::uint8_t type) {
    if (type >= 16)
        return TPortClass::SystemPhone;
    return (type & 0x0F) == 1 ? TPortClass::Audio : TPortClass::Analog;
}

constexpr const TPortClassRow& PortClassRow(TPortClass portClass) {
    return PortClasses[static_cast<std::size_t>(portClass)];
}

TPortClass PortClassOfLine(const TData& data, std::size_t line);

} // namespace zelvo
