// An IPv4 address as a masked field of four three-digit groups gives it: the groups may
// carry blanks where no digit was typed ("192.168.1  .10 ").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvo {

// The address with every blank removed and each group written without leading zeros (a
// leading zero would read as octal elsewhere). A field with no digit at all is the empty
// address. Nothing when it is not four groups of one to three digits from 0 to 255.
std::optional<std::string> CompactDottedAddress(std::string_view masked);

} // namespace zelvo
