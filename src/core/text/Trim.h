// Text without the blanks around it.
#pragma once

#include <string_view>

namespace zelvo {

inline constexpr std::string_view SpacesAndTabs = " \t";

constexpr std::string_view Trim(std::string_view text, std::string_view blanks = SpacesAndTabs) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // A non-blank exists here, so find_last_not_of finds one: "  a b\t" gives "a b"; an empty or
    // all-blank text gives an empty view.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace zelvo
