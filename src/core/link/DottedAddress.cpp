#include "link/DottedAddress.h"

#include <algorithm>
#include <cctype>

namespace zelvo {

std::optional<std::string> CompactDottedAddress(std::string_view masked) {
    std::string text;
    for (const char c : masked)
        if (!std::isspace(static_cast<unsigned char>(c)))
            text += c;
    if (std::ranges::all_of(text, [](char c) { return c == '.'; }))
        return std::string();

    std::string address;
    int groups = 0;
    std::string_view rest = text;
    for (;;) {
        const std::size_t dot = rest.find('.');
        const std::string_view group = rest.substr(0, dot);
        if (group.empty() || group.size() > 3 ||
            !std::ranges::all_of(group, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
            return std::nullopt;
        int value = 0;
        for (const char c : group)
            value = value * 10 + (c - '0');
        // A fifth group is refused as soon as it is read, without waiting for the end of the text.
        if (value > 255 || ++groups > 4)
            return std::nullopt;
        address += (groups > 1 ? "." : "") + std::to_string(value);
        if (dot == std::string_view::npos)
            break;
        rest.remove_prefix(dot + 1);
    }
    if (groups != 4)
        return std::nullopt;
    return address;
}

} // namespace zelvo
